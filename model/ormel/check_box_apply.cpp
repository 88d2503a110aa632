/*
 * Passes the enabled and checked states to the button's window, or does nothing without a window
 * handle.
 */
#include "control_window.h"
#include "model/ormel/check_box.h"

namespace ORMEL {

void CQRINOrmelCheckBox::ApplyToControl(CButton* button) const {
  const HWND hwnd = ControlHandle(button);
  if (!hwnd) return;
  ::EnableWindow(hwnd, enable ? TRUE : FALSE);
  ::SendMessageA(hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace ORMEL
