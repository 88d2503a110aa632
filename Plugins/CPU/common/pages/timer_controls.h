// The controls both libraries' timer pages have (the TZ2100's cyclic timer,
// the Cortex-A9 private timer): the use check box, which the dialogs create
// hidden, the interrupt level edit with its up-down and the input clock edit
// with its up-down, each with the name of its control description.
#pragma once

#include <cstdint>

#include "afx/afxwin.h"
#include "model/ormel/ui_container.h"

namespace chip_pages {

struct TimerControls {
  CButton& use;
  CEdit& level;
  CSpinButtonCtrl& levelSpin;
  CEdit& clock;
  CSpinButtonCtrl& clockSpin;
  const char* useName;
  const char* levelName;
  const char* clockName;

  // Applies the use, level and clock descriptions; updating is set while
  // the level's text is written.
  void ApplyDescriptions(const ORMEL::CQRINOrmelUIContainer* map, bool& updating) const;
  // Shows a record: the use flag, the level as "%d" (updating set) and all
  // 64 bits of the clock.
  void ShowValues(bool enable, int32_t level, uint64_t clock, bool& updating) const;
  // Enables the use box as its description says; without that description,
  // or with the box off, the timer is not used and the level and clock are
  // disabled; used, they follow their descriptions. Answers whether used.
  bool UpdateStates(const ORMEL::CQRINOrmelUIContainer* map) const;
  // The typed level (unsigned, 0 when it does not convert) and clock.
  uint32_t TypedLevel() const;
  uint64_t TypedClock() const;
  // The level's description normalises its text (on leaving the edit).
  void ValidateLevel(const ORMEL::CQRINOrmelUIContainer* map) const;
  // Whether the level as typed is to be stored at once: its description
  // exists, the number lies in its range and the page is not writing it.
  bool IsLevelToStore(const ORMEL::CQRINOrmelUIContainer* map, bool updating, uint32_t& value) const;
};

}  // namespace chip_pages
