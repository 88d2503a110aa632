/*
 * Carries a spin box's settings into its up-down control and the edit beside it, and later
 * corrects what was typed there. The two windows are set up independently, so either may be
 * absent.
 */
#include <vector>

#include "control_window.h"
#include "model/ormel/spin_box.h"

namespace ORMEL {

void CQRINOrmelSpinBox::ApplyToControl(CSpinButtonCtrl* upDown, CEdit* edit) const {
  const HWND spin = ControlHandle(upDown);
  const HWND buddy = ControlHandle(edit);
  if (spin) {
    ::SendMessageA(spin, UDM_SETRANGE32, SignedWParam(lower), static_cast<LPARAM>(upper));
    // The message wants a UDACCEL array; SendMessage returns only once it is handled, so a local
    // table lives long enough.
    std::vector<UDACCEL> table;
    table.reserve(accels.size());
    for (const Accel& accel : accels) table.push_back(UDACCEL{accel.sec, accel.inc});
    ::SendMessageA(spin, UDM_SETACCEL, table.size(), reinterpret_cast<LPARAM>(table.data()));
    ::SendMessageA(spin, UDM_SETBASE, SignedWParam(base), 0);
    ::SendMessageA(spin, UDM_SETPOS32, 0, static_cast<LPARAM>(pos));
    ::EnableWindow(spin, enable ? TRUE : FALSE);
  }
  if (buddy) {
    // Always decimal, whatever the base; a negative position prints as its
    // 32-bit unsigned value.
    CString text;
    // A position of -1 shows as 4294967295, whose ten digits just fit the text limit below.
    text.Format("%u", static_cast<uint32_t>(pos));
    ::SetWindowTextA(buddy, text);
    ::SendMessageA(buddy, EM_LIMITTEXT, 10, 0);
    ::EnableWindow(buddy, enable ? TRUE : FALSE);
  }
}

void CQRINOrmelSpinBox::ValidateEdit(CEdit* edit) const {
  const HWND hwnd = ControlHandle(edit);
  if (!hwnd || !::IsWindow(hwnd)) return;
  CString text;
  edit->GetWindowText(text);
  CString number;
  // With range 0 to 100 and step 5, "12" becomes 15.
  number.Format("%u", NormalizeNumber(text));
  ::SetWindowTextA(hwnd, number);
}

}  // namespace ORMEL
