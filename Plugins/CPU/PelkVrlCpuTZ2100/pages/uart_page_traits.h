// What the UART page shows of a TZ2100 channel: its input clock too.
#pragma once

constexpr bool kUartPageHasClock = true;
