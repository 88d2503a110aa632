#include "control_window.h"
#include "model/ormel/combo_box.h"

namespace ORMEL {

void CQRINOrmelComboBox::ApplyToControl(CComboBox* combo, bool withData) const {
  const HWND hwnd = ControlHandle(combo);
  if (!hwnd) return;
  ::EnableWindow(hwnd, enable ? TRUE : FALSE);
  ::SendMessageA(hwnd, CB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < items.size(); ++i) {
    ::SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items[i].text.GetString()));
    if (withData) ::SendMessageA(hwnd, CB_SETITEMDATA, i, static_cast<LPARAM>(GetItemData(items[i])));
  }
  // An index beyond the items is still sent: the control then shows none.
  if (::SendMessageA(hwnd, CB_GETCOUNT, 0, 0) > 0)
    ::SendMessageA(hwnd, CB_SETCURSEL, SignedWParam(selectedindex), 0);
}

}  // namespace ORMEL
