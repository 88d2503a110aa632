// The layout of the dialogs of the pages both chip libraries have (the
// interrupt controller and the UART channel), shared by each library and its
// satellites; each language gives its texts.
#pragma once

#include <array>
#include <cstddef>

#include "../pages/page_ids.h"
#include "win/resources.h"
#include "win/winuser.h"

namespace chip_dialogs {

// UDS_AUTOBUDDY pairs an up-down with the window created just before it, so in the item lists each
// one must directly follow its edit. UDS_SETBUDDYINT writes the position into that edit, and
// UDS_NOTHOUSANDS keeps separators out of the digits.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS |
                             UDS_NOTHOUSANDS | UDS_HOTTRACK | WS_VISIBLE;
// ES_NUMBER stops other characters only while typing; pasted text can still contain them.
constexpr DWORD kNumberEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP | WS_VISIBLE;
// With CBS_DROPDOWNLIST the user can pick a listed item but not type a value.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kGroup = BS_GROUPBOX | WS_VISIBLE;
// MFC form views expect a child template without WS_VISIBLE, as the framework shows the window
// itself.
constexpr DWORD kChildForm = WS_CHILD;
// DS_CONTROL lets the dialog act as part of its parent, so the Tab key moves into and out of its
// controls.
constexpr DWORD kPropertyPage = WS_CHILD | DS_CONTROL;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | DS_MODALFRAME;

struct IntcTexts {
  const char* group;
  const char* note;
  const char* bits;
  const char* mask;
};

// Each item gives class, identifier, text, x, y, width, height and style; -1 marks items that the
// code need not find. The use box lacks WS_VISIBLE and so starts hidden. The mask edit is
// read-only and has no tab stop, as it only displays a value.
constexpr std::array<PelkDialogItem, 8> IntcItems(const IntcTexts& t) {
  return {{
      {"Button", -1, t.group, 7, 7, 404, 256, kGroup, 0},
      {"Static", -1, t.note, 16, 24, 250, 8, kLabel, 0},
      {"Button", IDC_INTC_USE, "Check1", 300, 24, 40, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},
      {"Static", -1, t.bits, 16, 44, 100, 8, kLabel, 0},
      {"Edit", IDC_INTC_BITS, "", 120, 42, 60, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_INTC_BITS_SPIN, "", 180, 42, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.mask, 16, 64, 100, 8, kLabel, 0},
      {"Edit", IDC_INTC_MASK, "", 120, 62, 60, 14, ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_VISIBLE, 0},
  }};
}

struct UartTexts {
  const char* use;
  const char* id;
  const char* level;
  const char* txBuffer;
  const char* rxBuffer;
  const char* xoff;
  const char* xon;
  const char* rxTrigger;
  const char* txTrigger;
  const char* clock;  // unused where the channels have no clock
  const char* fifo;
};

// These counts fix the size of the result: 19 + 6 = 25 items without a clock and 19 + 3 + 6 = 28
// with one. When a row is added its count must grow too: an extra row does not compile, while a
// count set too high leaves blank items.
constexpr std::size_t kUartHeadItemCount = 19;
constexpr std::size_t kUartClockItemCount = 3;
constexpr std::size_t kUartTailItemCount = 6;

// The UART page: its clock label, edit and up-down (after the XON level, in
// front of the FIFO group) only where the chip's channels have a clock (each
// chip's dialog files pass its ChipTraits::uartHasClock).
template <bool kWithClock>
constexpr std::array<PelkDialogItem,
                     kUartHeadItemCount + (kWithClock ? kUartClockItemCount : 0) + kUartTailItemCount>
UartItems(const UartTexts& t) {
  // Number rows lie 20 units apart, with the label 2 units below the top of its edit. Each up-down
  // starts at x 190, where the edit ends (110 + 80).
  const PelkDialogItem head[kUartHeadItemCount] = {
      {"Button", IDC_UART_GROUP, "UART", 7, 7, 404, 256, kGroup, 0},
      {"Button", IDC_UART_USE, t.use, 16, 22, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0},
      {"Static", -1, t.id, 16, 42, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_ID, "", 110, 40, 100, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0},
      {"Static", -1, t.level, 16, 62, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_LEVEL, "", 110, 60, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_LEVEL_SPIN, "", 190, 60, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.txBuffer, 16, 82, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_TXBUF, "", 110, 80, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_TXBUF_SPIN, "", 190, 80, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.rxBuffer, 16, 102, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_RXBUF, "", 110, 100, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_RXBUF_SPIN, "", 190, 100, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.xoff, 16, 122, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_XOFF, "", 110, 120, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_XOFF_SPIN, "", 190, 120, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.xon, 16, 142, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_XON, "", 110, 140, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_XON_SPIN, "", 190, 140, 10, 14, kSpinStyle, 0},
  };
  // Continues the column one step below the XON row, at y 160. The array exists in both variants
  // but is copied only when kWithClock is set.
  const PelkDialogItem clock[kUartClockItemCount] = {
      {"Static", -1, t.clock, 16, 162, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_CLOCK, "", 110, 160, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_CLOCK_SPIN, "", 190, 160, 10, 14, kSpinStyle, 0},
  };
  // The FIFO group stands in a second column from x 220, so its place does not depend on the clock
  // row. The combo boxes' height of 80 includes the opened list.
  const PelkDialogItem tail[kUartTailItemCount] = {
      {"Button", -1, "", 220, 56, 180, 70, kGroup, 0},
      {"Button", IDC_UART_FIFO, t.fifo, 228, 66, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0},
      {"Static", -1, t.rxTrigger, 228, 84, 90, 8, kLabel, 0},
      {"ComboBox", IDC_UART_RXTRG, "", 320, 82, 60, 80, kDropList, 0},
      {"Static", -1, t.txTrigger, 228, 104, 90, 8, kLabel, 0},
      {"ComboBox", IDC_UART_TXTRG, "", 320, 102, 60, 80, kDropList, 0},
  };
  // Before C++20 a constexpr function may not leave a local variable uninitialised, hence the
  // braces.
  std::array<PelkDialogItem, kUartHeadItemCount + (kWithClock ? kUartClockItemCount : 0) + kUartTailItemCount>
      items{};
  // One running index joins the parts without gaps, so the tail starts at 19 or, after the clock
  // items, at 22. The order matters because it is also the tab order.
  std::size_t n = 0;
  for (const PelkDialogItem& item : head) items[n++] = item;
  if (kWithClock)
    for (const PelkDialogItem& item : clock) items[n++] = item;
  for (const PelkDialogItem& item : tail) items[n++] = item;
  return items;
}

}  // namespace chip_dialogs
