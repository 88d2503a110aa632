// What sets the TZ2100's records and answers apart in the chip code that
// both libraries compile.
#pragma once

#include <cstdint>

// A UART channel has an input clock ("CFG_UART_CLK").
#define PELK_UART_HAS_CLOCK 1

// It has GPIO ports ("CFG_GPIO_..." keys).
#define PELK_CHIP_HAS_GPIO 1

// What "CFG_CPUID" answers.
constexpr int32_t kChipId = 2100;
