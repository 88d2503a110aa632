// The layout of the TZ2000 pages' dialogs, shared by the library and its
// satellite; each language gives its texts. The interrupt-controller page
// and the core pages keep the layouts they have in every Cortex-A9 library.
#pragma once

#include <array>

#include "../../common/resources/page_dialogs.h"
#include "../pages/ptimer_page_ids.h"
#include "cpubase/core_page_dialogs.h"
#include "win/resources.h"

namespace tz2000_dialogs {

using tz2100_dialogs::kDropList;
using tz2100_dialogs::kGroup;
using tz2100_dialogs::kLabel;
using tz2100_dialogs::kNumberEdit;
using tz2100_dialogs::kSpinStyle;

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

// The TZ2100's UART page without its clock edit, up-down and label.
constexpr std::array<PelkDialogItem, 25> Tz2000UartItems(const tz2100_dialogs::PageTexts& t) {
  const auto all = tz2100_dialogs::UartItems(t);
  std::array<PelkDialogItem, 25> items{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The clock's label is the one right before its edit; its text is not
    // compared, since a constant expression cannot compare distinct literals.
    const bool label = all[i].id == -1 && i + 1 < all.size() && all[i + 1].id == IDC_UART_CLOCK;
    const bool clock = all[i].id == IDC_UART_CLOCK || all[i].id == IDC_UART_CLOCK_SPIN || label;
    if (!clock) items[n++] = all[i];
  }
  return items;
}

}  // namespace tz2000_dialogs
