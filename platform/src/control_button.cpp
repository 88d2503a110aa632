// Buttons: push buttons, check boxes (auto or not), radio buttons and group
// boxes. BM_SETCHECK raises nothing; a click (mouse, BM_CLICK) focuses the
// button, toggles an auto check box and then raises BN_CLICKED.
#include "platform_internal.h"
#include "win/windows.h"

namespace pelk {

namespace {

// The window procedure creates this on the first message a button receives, so Click can cast
// w->control without testing it.
struct ButtonState : ControlState {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
};

DWORD Kind(const Window& w) { return w.style & BS_TYPEMASK; }

// The check changes before the parent is told, so a BN_CLICKED handler that sends BM_GETCHECK
// reads the new value.
void Click(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || Kind(*w) == BS_GROUPBOX || (w->style & WS_DISABLED)) return;
  auto& state = static_cast<ButtonState&>(*w->control);
  switch (Kind(*w)) {
    case BS_AUTOCHECKBOX:
      state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
      break;
    case BS_AUTO3STATE:
      // Cycles unchecked, checked, indeterminate: 0, 1, 2, then (2 + 1) % 3 is 0 again.
      state.check = (state.check + 1) % 3;
      break;
    case BS_AUTORADIOBUTTON:
      state.check = BST_CHECKED;
      break;
    default:
      break;
  }
  // Comes last, so nothing here touches the record if the parent's handler destroys the button.
  NotifyParentCommand(hwnd, BN_CLICKED);
}

LRESULT CALLBACK_ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  if (!w->control) w->control = std::make_unique<ButtonState>();
  auto& state = static_cast<ButtonState&>(*w->control);
  switch (msg) {
    case BM_GETCHECK:
      return state.check;
    case BM_SETCHECK:
      // Values above BST_INDETERMINATE (2) count as checked: 5 is stored as 1.
      state.check = static_cast<UINT>(wParam) > BST_INDETERMINATE ? BST_CHECKED : static_cast<UINT>(wParam);
      return 0;
    case BM_GETSTATE:
      // The check fills the low two bits and the pushed bit sits above them, so checked and pushed
      // gives 5.
      return state.check | (state.pushed ? 0x0004 : 0);
    case BM_SETSTATE:
      state.pushed = wParam != 0;
      return 0;
    case BM_SETSTYLE:
      // Only the low 16 bits are replaced; the WS_ bits above them, such as WS_DISABLED, survive.
      w->style = (w->style & ~static_cast<DWORD>(0xFFFF)) | (static_cast<DWORD>(wParam) & 0xFFFF);
      return 0;
    case BM_CLICK:
      if (Kind(*w) == BS_GROUPBOX || (w->style & WS_DISABLED)) return 0;
      // Both messages are needed: the release counts as a click only if the press has set pushed.
      SendMessageA(hwnd, WM_LBUTTONDOWN, 0, 0);
      SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
      if (Kind(*w) == BS_GROUPBOX) return 0;
      SetFocus(hwnd);
      // Focus handlers may have destroyed the button, so the record is looked up again before
      // state is written.
      if (FindWindowRecord(hwnd)) state.pushed = true;
      return 0;
    case WM_LBUTTONUP:
      // A release without a press, or after WM_KILLFOCUS has cleared pushed, is no click.
      if (!state.pushed) return 0;
      state.pushed = false;
      Click(hwnd);
      return 0;
    case WM_KILLFOCUS:
      state.pushed = false;
      return 0;
    case WM_GETDLGCODE:
      return Kind(*w) == BS_DEFPUSHBUTTON ? 0x0010 : (Kind(*w) == BS_PUSHBUTTON ? 0x0020 : 0);
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

LRESULT CALLBACK_StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

void RegisterButtonClass() {
  PELK_WNDCLASSA wc{0, &CALLBACK_ButtonProc, WC_BUTTONA};
  PelkRegisterClass(&wc);
}

void RegisterStaticClass() {
  PELK_WNDCLASSA wc{0, &CALLBACK_StaticProc, WC_STATICA};
  PelkRegisterClass(&wc);
}

}  // namespace pelk
