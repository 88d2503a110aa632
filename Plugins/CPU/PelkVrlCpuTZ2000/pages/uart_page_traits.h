// What the UART page shows of a TZ2000 channel: it has no clock setting.
#pragma once

constexpr bool kUartPageHasClock = false;
