/*
 * Overwrites a record's field with the value of a named control, looked up in a control map and
 * tested for its kind. If either step fails the field keeps what the caller put there, so the
 * defaults must be set beforehand.
 */
#include "control_values.h"

#include "framework/number_text.h"
#include "model/ormel/check_box.h"
#include "model/ormel/combo_box.h"
#include "model/ormel/spin_box.h"

namespace tz2k {

namespace {

const ORMEL::CQRINOrmelSpinBox* SpinBoxIn(const ORMEL::CQRINOrmelUIContainer& map, const char* name) {
  ORMEL::CQRINOrmelElement* element = map.Find(name);
  return element ? element->AsSpinBox() : nullptr;
}

}  // namespace

void TakeCheck(const ORMEL::CQRINOrmelUIContainer& map, const char* name, bool& field) {
  ORMEL::CQRINOrmelElement* element = map.Find(name);
  if (const ORMEL::CQRINOrmelCheckBox* check = element ? element->AsCheckBox() : nullptr)
    field = check->checked;
}

void TakePos(const ORMEL::CQRINOrmelUIContainer& map, const char* name, int32_t& field) {
  if (const auto* spin = SpinBoxIn(map, name)) field = spin->pos;
}

void TakeClock(const ORMEL::CQRINOrmelUIContainer& map, const char* name, uint64_t& field) {
  // Going through int64_t makes the sign extension explicit: 24000000 stays as it is, while -1
  // becomes 18446744073709551615.
  if (const auto* spin = SpinBoxIn(map, name)) field = static_cast<uint64_t>(static_cast<int64_t>(spin->pos));
}

void TakeItemData(const ORMEL::CQRINOrmelUIContainer& map, const char* name, int32_t& field) {
  ORMEL::CQRINOrmelElement* element = map.Find(name);
  const ORMEL::CQRINOrmelComboBox* combo = element ? element->AsComboBox() : nullptr;
  // The negative test must precede the cast to size_t below, where -1 would turn into a huge
  // index.
  if (!combo || combo->selectedindex < 0 || combo->selectedindex >= static_cast<int>(combo->items.size()))
    return;
  field = NumberTextToInt32(combo->items[static_cast<size_t>(combo->selectedindex)].data);
}

}  // namespace tz2k
