// What sets the TZ2000's records and answers apart in the chip code that
// both libraries compile.
#pragma once

#include <cstdint>

// A UART channel has no clock setting.
#define PELK_UART_HAS_CLOCK 0

// It has no GPIO ports: the "CFG_GPIO_..." keys go to the host.
#define PELK_CHIP_HAS_GPIO 0

// What "CFG_CPUID" answers: the Cortex-A9 layer's identifier, which the
// described library gives (its layer is asked before the chip document), so
// that TZ2000 generation scripts written for it read what they expect.
constexpr int32_t kChipId = 72100;
