/*
 * A dialog base on CDialogEx that keeps Enter and Escape from closing the dialog.
 */
#include "framework/gui/dialog.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CQRINpDialog, CDialogEx)

BEGIN_MESSAGE_MAP(CQRINpDialog, CDialogEx)
END_MESSAGE_MAP()

BOOL CQRINpDialog::OnInitDialog() {
  CDialogEx::OnInitDialog();
  return TRUE;
}

BOOL CQRINpDialog::PreTranslateMessage(MSG* msg) {
  // FALSE lets the key reach the focused control; the base class would turn it into IDOK or
  // IDCANCEL.
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) return FALSE;
  return CDialogEx::PreTranslateMessage(msg);
}

}  // namespace GUI
