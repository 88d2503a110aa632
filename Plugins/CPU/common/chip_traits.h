// What sets one chip apart in the chip code that both libraries share. Each
// chip layer gives one constexpr value of it (tz2100_traits.h,
// tz2000_traits.h); the shared code takes that value from the chip's
// document or as an argument, and the chip's dialog files read the same
// value, so that the records, the answers and the pages cannot disagree.
#pragma once

#include <cstdint>

struct ChipTraits {
  // What "CFG_CPUID" answers.
  int32_t chipId;
  // A UART channel has an input clock: "CFG_UART_CLK" in the project file and
  // the answers, "IDC_ED_CLK" in the channel's control map, and the clock row
  // of the UART page. Without it the record's clock keeps its reset value and
  // is never read, written, answered or shown.
  bool uartHasClock;
  // The chip has GPIO ports and answers the "CFG_GPIO_..." keys itself;
  // without them those keys go on to the extra key and then to the host.
  bool hasGpio;
};
