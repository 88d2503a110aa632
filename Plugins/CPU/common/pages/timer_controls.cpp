#include "timer_controls.h"

#include <cinttypes>

#include "framework/number_text.h"
#include "page_controls.h"

namespace chip_pages {

void TimerControls::ApplyDescriptions(const ORMEL::CQRINOrmelUIContainer* map, bool& updating) const {
  if (const auto* description = FindCheckBox(map, useName)) description->ApplyToControl(&use);
  if (const auto* description = FindSpinBox(map, levelName)) {
    updating = true;
    description->ApplyToControl(&levelSpin, &level);
    updating = false;
  }
  if (const auto* description = FindSpinBox(map, clockName)) description->ApplyToControl(&clockSpin, &clock);
}

void TimerControls::ShowValues(bool enable, int32_t levelValue, uint64_t clockValue, bool& updating) const {
  use.SetCheck(enable ? BST_CHECKED : BST_UNCHECKED);
  CString text;
  text.Format("%d", levelValue);
  // An edit sends EN_CHANGE before SetWindowText returns, so the flag must go up before the write
  // and down only after it.
  updating = true;
  level.SetWindowText(text);
  updating = false;
  text.Format("%" PRIu64, clockValue);
  clock.SetWindowText(text);
}

bool TimerControls::UpdateStates(const ORMEL::CQRINOrmelUIContainer* map) const {
  bool used = false;
  if (const auto* description = FindCheckBox(map, useName)) {
    use.EnableWindow(description->enable);
    // A checked box whose description is disabled still counts as not used.
    used = description->enable && use.GetCheck() == BST_CHECKED;
  }
  if (!used) {
    EnablePair(level, levelSpin, false);
    EnablePair(clock, clockSpin, false);
    return false;
  }
  if (const auto* description = FindSpinBox(map, levelName))
    EnablePair(level, levelSpin, description->enable);
  if (const auto* description = FindSpinBox(map, clockName))
    EnablePair(clock, clockSpin, description->enable);
  return true;
}

uint32_t TimerControls::TypedLevel() const { return GetUnsignedValue(level); }

uint64_t TimerControls::TypedClock() const { return EditTextToUInt64(GetTrimmedText(clock)); }

void TimerControls::ValidateLevel(const ORMEL::CQRINOrmelUIContainer* map) const {
  if (const auto* description = FindSpinBox(map, levelName)) description->ValidateEdit(&level);
}

bool TimerControls::IsLevelToStore(const ORMEL::CQRINOrmelUIContainer* map, bool updating,
                                   uint32_t& value) const {
  // The caller gets the typed number even when the answer is false, so only the result says
  // whether to store it.
  value = TypedLevel();
  const auto* description = FindSpinBox(map, levelName);
  return description && IsInSpinRange(*description, value) && !updating;
}

}  // namespace chip_pages
