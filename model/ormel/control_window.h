// What the apply operations do to a page's control window.
#pragma once

#include "afx/afxwin.h"
#include "win/windows.h"

namespace ORMEL {

inline HWND ControlHandle(const CWnd* control) { return control ? control->GetSafeHwnd() : nullptr; }

// Messages carry signed numbers sign-extended, as the control reads them
// back as int.
inline WPARAM SignedWParam(int value) { return static_cast<WPARAM>(static_cast<INT_PTR>(value)); }

}  // namespace ORMEL
