// Record defaults taken from the control descriptions of a control map, for
// the chip settings of either library: a field changes only when its control
// is present and of the expected kind.
#pragma once

#include <cstdint>

#include "model/ormel/ui_container.h"

namespace tz2k {

void TakeCheck(const ORMEL::CQRINOrmelUIContainer& map, const char* name, bool& field);
void TakePos(const ORMEL::CQRINOrmelUIContainer& map, const char* name, int32_t& field);
// The spin box's 32-bit position widened with its sign, as a clock.
void TakeClock(const ORMEL::CQRINOrmelUIContainer& map, const char* name, uint64_t& field);
// The data of the combo box's selected item, when there is one.
void TakeItemData(const ORMEL::CQRINOrmelUIContainer& map, const char* name, int32_t& field);

}  // namespace tz2k
