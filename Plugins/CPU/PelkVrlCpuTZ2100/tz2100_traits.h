// What sets the TZ2100 apart in the chip code that both libraries share.
#pragma once

#include "../common/chip_traits.h"

namespace tz2100 {

// "CFG_CPUID" answers 2100; a UART channel has an input clock; the chip has
// GPIO ports.
inline constexpr ChipTraits kChipTraits{2100, true, true};

}  // namespace tz2100
