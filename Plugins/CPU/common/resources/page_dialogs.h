// The layout of the TZ2100 pages' dialogs, shared by the library and its
// satellites; each language gives its texts.
#pragma once

#include <array>
#include <cstddef>

#include "../pages/page_ids.h"
#include "win/resources.h"

namespace tz2100_dialogs {

struct PageTexts {
  // Interrupt-controller page.
  const char* intcGroup;
  const char* intcNote;
  const char* intcBits;
  const char* intcMask;
  // Timer page.
  const char* timerGroup;
  const char* timerUse;
  const char* timerChannel;
  const char* timerLevel;
  const char* timerClock;
  // UART page.
  const char* uartUse;
  const char* uartId;
  const char* uartLevel;
  const char* uartTxBuffer;
  const char* uartRxBuffer;
  const char* uartXoff;
  const char* uartXon;
  const char* uartRxTrigger;
  const char* uartTxTrigger;
  const char* uartClock;
  const char* uartFifo;
  // GPIO port tab: the column headings left to right.
  const char* gpioFunction;
  const char* gpioDirection;
  const char* gpioPull;
  const char* gpioOutput;
  const char* gpioInputEnable;
  const char* gpioDrive;
  const char* gpioInterrupt;
  // GPIO interrupt dialog.
  const char* intCaption;
  const char* intMask;
  const char* intEvent;
  const char* intSense;
  const char* intBothEdges;
  const char* ok;
  const char* cancel;
};

constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS |
                             UDS_NOTHOUSANDS | UDS_HOTTRACK | WS_VISIBLE;
constexpr DWORD kNumberEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kGroup = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kChildForm = WS_CHILD;
constexpr DWORD kPropertyPage = WS_CHILD | DS_CONTROL;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | DS_MODALFRAME;

constexpr std::array<PelkDialogItem, 8> IntcItems(const PageTexts& t) {
  return {{
      {"Button", -1, t.intcGroup, 7, 7, 404, 256, kGroup, 0},
      {"Static", -1, t.intcNote, 16, 24, 250, 8, kLabel, 0},
      {"Button", IDC_INTC_USE, "Check1", 300, 24, 40, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},
      {"Static", -1, t.intcBits, 16, 44, 100, 8, kLabel, 0},
      {"Edit", IDC_INTC_BITS, "", 120, 42, 60, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_INTC_BITS_SPIN, "", 180, 42, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.intcMask, 16, 64, 100, 8, kLabel, 0},
      {"Edit", IDC_INTC_MASK, "", 120, 62, 60, 14, ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_VISIBLE, 0},
  }};
}

constexpr std::array<PelkDialogItem, 10> TimerItems(const PageTexts& t) {
  return {{
      {"Button", IDC_TIMER_GROUP, t.timerGroup, 7, 7, 404, 256, kGroup, 0},
      {"Button", IDC_TIMER_USE, t.timerUse, 300, 24, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},
      {"Static", -1, t.timerChannel, 16, 26, 80, 8, kLabel, 0},
      {"ComboBox", IDC_TIMER_CHANNEL, "", 100, 24, 90, 80, kDropList, 0},
      {"Static", -1, t.timerLevel, 16, 46, 80, 8, kLabel, 0},
      {"Edit", IDC_TIMER_LEVEL, "", 100, 44, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_TIMER_LEVEL_SPIN, "", 180, 44, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.timerClock, 16, 66, 80, 8, kLabel, 0},
      {"Edit", IDC_TIMER_CLOCK, "", 100, 64, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_TIMER_CLOCK_SPIN, "", 180, 64, 10, 14, kSpinStyle, 0},
  }};
}

constexpr std::array<PelkDialogItem, 28> UartItems(const PageTexts& t) {
  return {{
      {"Button", IDC_UART_GROUP, "UART", 7, 7, 404, 256, kGroup, 0},
      {"Button", IDC_UART_USE, t.uartUse, 16, 22, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0},
      {"Static", -1, t.uartId, 16, 42, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_ID, "", 110, 40, 100, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0},
      {"Static", -1, t.uartLevel, 16, 62, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_LEVEL, "", 110, 60, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_LEVEL_SPIN, "", 190, 60, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.uartTxBuffer, 16, 82, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_TXBUF, "", 110, 80, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_TXBUF_SPIN, "", 190, 80, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.uartRxBuffer, 16, 102, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_RXBUF, "", 110, 100, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_RXBUF_SPIN, "", 190, 100, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.uartXoff, 16, 122, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_XOFF, "", 110, 120, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_XOFF_SPIN, "", 190, 120, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.uartXon, 16, 142, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_XON, "", 110, 140, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_XON_SPIN, "", 190, 140, 10, 14, kSpinStyle, 0},
      {"Static", -1, t.uartClock, 16, 162, 90, 8, kLabel, 0},
      {"Edit", IDC_UART_CLOCK, "", 110, 160, 80, 14, kNumberEdit | WS_BORDER, 0},
      {"msctls_updown32", IDC_UART_CLOCK_SPIN, "", 190, 160, 10, 14, kSpinStyle, 0},
      {"Button", -1, "", 220, 56, 180, 70, kGroup, 0},
      {"Button", IDC_UART_FIFO, t.uartFifo, 228, 66, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0},
      {"Static", -1, t.uartRxTrigger, 228, 84, 90, 8, kLabel, 0},
      {"ComboBox", IDC_UART_RXTRG, "", 320, 82, 60, 80, kDropList, 0},
      {"Static", -1, t.uartTxTrigger, 228, 104, 90, 8, kLabel, 0},
      {"ComboBox", IDC_UART_TXTRG, "", 320, 102, 60, 80, kDropList, 0},
  }};
}

constexpr std::array<PelkDialogItem, 1> GpioViewItems() {
  return {{{"Static", IDC_GPIO_SHEET_FRAME, "", 7, 7, 470, 320, SS_BLACKFRAME | WS_VISIBLE, 0}}};
}

constexpr int kGpioRows = 16;
constexpr int kGpioHeadings = 7;
constexpr std::size_t kGpioPortItemCount = kGpioHeadings + kGpioRows * 8;

// Row p at y = 20 + 16 p; columns in screen order: label, function,
// direction, pull, output, input enable, drive, interrupt button.
constexpr std::array<PelkDialogItem, kGpioPortItemCount> GpioPortItems(const PageTexts& t) {
  std::array<PelkDialogItem, kGpioPortItemCount> items{};
  const char* headings[kGpioHeadings] = {t.gpioFunction,    t.gpioDirection, t.gpioPull,     t.gpioOutput,
                                         t.gpioInputEnable, t.gpioDrive,     t.gpioInterrupt};
  const int headingX[kGpioHeadings] = {30, 150, 205, 280, 335, 390, 445};
  for (int k = 0; k < kGpioHeadings; ++k)
    items[k] = {"Static", -1, headings[k], headingX[k], 6, 54, 8, kLabel, 0};
  std::size_t n = kGpioHeadings;
  for (int p = 0; p < kGpioRows; ++p) {
    const int y = 20 + 16 * p;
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

constexpr std::array<PelkDialogItem, 10> InterruptItems(const PageTexts& t) {
  return {{
      {"Static", -1, t.intMask, 7, 9, 100, 8, kLabel, 0},
      {"ComboBox", IDC_GPIO_IMASK, "", 110, 7, 90, 60, kDropList, 0},
      {"Static", -1, t.intEvent, 7, 27, 100, 8, kLabel, 0},
      {"ComboBox", IDC_GPIO_INTEV, "", 110, 25, 90, 60, kDropList, 0},
      {"Static", -1, t.intSense, 7, 45, 100, 8, kLabel, 0},
      {"ComboBox", IDC_GPIO_INTSE, "", 110, 43, 90, 60, kDropList, 0},
      {"Static", -1, t.intBothEdges, 7, 63, 100, 8, kLabel, 0},
      {"ComboBox", IDC_GPIO_INTBE, "", 110, 61, 90, 60, kDropList, 0},
      {"Button", IDOK, t.ok, 96, 84, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0},
      {"Button", IDCANCEL, t.cancel, 150, 84, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0},
  }};
}

}  // namespace tz2100_dialogs
