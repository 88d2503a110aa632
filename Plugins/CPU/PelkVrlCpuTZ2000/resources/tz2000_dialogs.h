// The layout of the TZ2000's own page dialog (the private timer), shared by
// the library and its satellite; each language gives its texts. The
// interrupt-controller, UART and core pages have the layouts both libraries
// share.
#pragma once

#include <array>

#include "../../common/resources/page_dialogs.h"
#include "../pages/ptimer_page_ids.h"
#include "../tz2000_traits.h"
#include "cpubase/core_page_dialogs.h"
#include "win/resources.h"
#include "win/winuser.h"

namespace tz2000_dialogs {

using namespace chip_dialogs;

struct PTimerTexts {
  const char* group;
  const char* note;
  const char* level;
  const char* clock;
  const char* hertz;
};

// The use check box is created hidden: the settings or the project decide.
constexpr std::array<PelkDialogItem, 10> PTimerItems(const PTimerTexts& t) {
  return {{
      {"Button", -1, t.group, 7, 7, 404, 256, kGroup, 0},
      {"Static", -1, t.note, 16, 24, 189, 8, kLabel, 0},
      {"Button", IDC_PTIMER_USE, "Check1", 260, 27, 38, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},
      {"Static", -1, t.level, 16, 42, 61, 8, kLabel, 0},
      {"Edit", IDC_PTIMER_LEVEL, "", 82, 40, 85, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_PTIMER_LEVEL_SPIN, "", 167, 39, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.clock, 16, 67, 61, 8, kLabel, 0},
      {"Edit", IDC_PTIMER_CLOCK, "", 82, 65, 85, 14, kNumberEdit | WS_BORDER | WS_DISABLED, 0},
      {"msctls_updown32", IDC_PTIMER_CLOCK_SPIN, "", 167, 64, 10, 14, kSpinStyle | WS_DISABLED, 0},
      {"Static", -1, t.hertz, 171, 71, 13, 8, kLabel, 0},
  }};
}

}  // namespace tz2000_dialogs
