// What sets the TZ2000 apart in the chip code that both libraries share.
#pragma once

#include "../common/chip_traits.h"

namespace tz2000 {

// "CFG_CPUID" answers the Cortex-A9 layer's identifier, 72100, which the
// described library gives (its layer is asked before the chip document), so
// that TZ2000 generation scripts written for it read what they expect. A UART
// channel has no clock setting, and the chip has no GPIO ports: the
// "CFG_GPIO_..." keys go to the host.
inline constexpr ChipTraits kChipTraits{72100, false, false};

}  // namespace tz2000
