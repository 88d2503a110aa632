// The layout of the dialogs of the TZ2100's own pages (timer, GPIO view,
// GPIO port tab and GPIO interrupt dialog), shared by the library and its
// satellite; each language gives its texts.
#pragma once

#include <array>
#include <cstddef>

#include "../../common/resources/page_dialogs.h"
#include "../pages/timer_gpio_page_ids.h"
#include "../tz2100_traits.h"
#include "win/resources.h"
#include "win/winuser.h"

namespace tz2100_dialogs {

using namespace chip_dialogs;

// Holds pointers only, which TimerItems passes on unchanged, so the texts must live as long as the
// items; string literals do.
struct TimerTexts {
  const char* group;
  const char* use;
  const char* channel;
  const char* level;
  const char* clock;
};

// The numbers in an item are x, y, width and height in dialog units. Array order is also tab
// order. A label sits 2 units below the top of its control (26 against 24) to line up with the
// text inside, and each up-down control follows its edit field directly, starting at that field's
// right edge (100 + 80 = 180). If an item is removed, lower the size of 10 as well, or an empty
// item remains at the end.
constexpr std::array<PelkDialogItem, 10> TimerItems(const TimerTexts& t) {
  return {{
      {"Button", IDC_TIMER_GROUP, t.group, 7, 7, 404, 256, kGroup, 0},
      {"Button", IDC_TIMER_USE, t.use, 300, 24, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},
      {"Static", -1, t.channel, 16, 26, 80, 8, kLabel, 0},
      {"ComboBox", IDC_TIMER_CHANNEL, "", 100, 24, 90, 80, kDropList, 0},
      {"Static", -1, t.level, 16, 46, 80, 8, kLabel, 0},
      {"Edit", IDC_TIMER_LEVEL, "", 100, 44, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_TIMER_LEVEL_SPIN, "", 180, 44, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.clock, 16, 66, 80, 8, kLabel, 0},
      {"Edit", IDC_TIMER_CLOCK, "", 100, 64, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_TIMER_CLOCK_SPIN, "", 180, 64, 10, 14, kSpinStyle, 0},
  }};
}

// The GPIO port tab: the column headings left to right.
struct GpioTexts {
  const char* function;
  const char* direction;
  const char* pull;
  const char* output;
  const char* inputEnable;
  const char* drive;
  const char* interrupt;
};

// The caption is not used by InterruptItems; it goes into the dialog's template as the window
// title.
struct InterruptTexts {
  const char* caption;
  const char* mask;
  const char* event;
  const char* sense;
  const char* bothEdges;
  const char* ok;
  const char* cancel;
};

// A single frame, leaving a margin of 7 units on each side of the 484 x 334 dialog: 7 + 470 + 7 =
// 484 and 7 + 320 + 7 = 334.
constexpr std::array<PelkDialogItem, 1> GpioViewItems() {
  return {{{"Static", IDC_GPIO_SHEET_FRAME, "", 7, 7, 470, 320, SS_BLACKFRAME | WS_VISIBLE, 0}}};
}

constexpr int kGpioRows = 16;
constexpr int kGpioHeadings = 7;
// One item per heading plus eight controls in each row: 7 + 16 * 8 = 135. A new column changes the
// 8 here together with the loop in GpioPortItems.
constexpr std::size_t kGpioPortItemCount = kGpioHeadings + kGpioRows * 8;

// Row p at y = 20 + 16 p; columns in screen order: label, function,
// direction, pull, output, input enable, drive, interrupt button.
constexpr std::array<PelkDialogItem, kGpioPortItemCount> GpioPortItems(const GpioTexts& t) {
  std::array<PelkDialogItem, kGpioPortItemCount> items{};
  const char* headings[kGpioHeadings] = {t.function,    t.direction, t.pull,     t.output,
                                         t.inputEnable, t.drive,     t.interrupt};
  // These are the x positions of the controls below, so a moved column must change in both places.
  // The label column has no heading. The closest columns are 55 apart, which leaves room for the
  // heading width of 54.
  const int headingX[kGpioHeadings] = {30, 150, 205, 280, 335, 390, 445};
  for (int k = 0; k < kGpioHeadings; ++k)
    items[k] = {"Static", -1, headings[k], headingX[k], 6, 54, 8, kLabel, 0};
  std::size_t n = kGpioHeadings;
  for (int p = 0; p < kGpioRows; ++p) {
    // The first row is at y = 20 and the last at 20 + 16 * 15 = 260, so its 14 high button ends at
    // 274, inside the page height of 280.
    const int y = 20 + 16 * p;
    // Control ids are a base plus the row, so each base needs 16 consecutive free ids; row 3's
    // function box is IDC_GPIO_FUNC0 + 3.
    items[n++] = {"Static", IDC_GPIO_LABEL0 + p, p == 0 ? "00" : "P0_0", 7, y + 2, 20, 8, kLabel, 0};
    items[n++] = {"ComboBox", IDC_GPIO_FUNC0 + p, "", 30, y, 115, 100, kDropList, 0};
    items[n++] = {"ComboBox", IDC_GPIO_DIR0 + p, "", 150, y, 50, 60, kDropList, 0};
    items[n++] = {"ComboBox", IDC_GPIO_PULL0 + p, "", 205, y, 70, 60, kDropList, 0};
    items[n++] = {"ComboBox", IDC_GPIO_OUTPUT0 + p, "", 280, y, 50, 60, kDropList, 0};
    items[n++] = {"ComboBox", IDC_GPIO_IEN0 + p, "", 335, y, 50, 60, kDropList, 0};
    items[n++] = {"ComboBox", IDC_GPIO_DRIVE0 + p, "", 390, y, 50, 60, kDropList, 0};
    items[n++] = {"Button", IDC_GPIO_INT0 + p, "...", 445, y, 20, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE,
                  0};
  }
  return items;
}

// Rows are 18 units apart. The buttons use the standard ids IDOK and IDCANCEL, which lets the
// dialog manager map Enter and Escape to them.
constexpr std::array<PelkDialogItem, 10> InterruptItems(const InterruptTexts& t) {
  return {{
      {"Static", -1, t.mask, 7, 9, 100, 8, kLabel, 0},
      {"ComboBox", IDC_GPIO_IMASK, "", 110, 7, 90, 60, kDropList, 0},
      {"Static", -1, t.event, 7, 27, 100, 8, kLabel, 0},
      {"ComboBox", IDC_GPIO_INTEV, "", 110, 25, 90, 60, kDropList, 0},
      {"Static", -1, t.sense, 7, 45, 100, 8, kLabel, 0},
      {"ComboBox", IDC_GPIO_INTSE, "", 110, 43, 90, 60, kDropList, 0},
      {"Static", -1, t.bothEdges, 7, 63, 100, 8, kLabel, 0},
      {"ComboBox", IDC_GPIO_INTBE, "", 110, 61, 90, 60, kDropList, 0},
      {"Button", IDOK, t.ok, 96, 84, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0},
      {"Button", IDCANCEL, t.cancel, 150, 84, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0},
  }};
}

}  // namespace tz2100_dialogs
