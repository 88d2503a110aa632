/*
 * Dialog for the handler name of one exception record. The caller sets the record before DoModal
 * and fetches it after IDOK; the configuration itself is not touched here. Number and type are
 * only shown, and OK changes nothing but the handler name.
 */
#include "cpubase/core_page_exc_edit.h"

#include "cpubase/core_page_ids.h"

const char* const CCortexARExcEdit::kHandlerChars =
    "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

CCortexARExcEdit::CCortexARExcEdit(CQRINpDocument*, CWnd* parent) : GUI::CQRINpDialog(IDD_EXC_EDIT, parent) {}

CCortexARExcEdit::~CCortexARExcEdit() = default;

void CCortexARExcEdit::DoDataExchange(CDataExchange* pDX) {
  GUI::CQRINpDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXC_NUMBER, m_number);
  DDX_Control(pDX, IDC_EXC_TYPE, m_type);
  DDX_Control(pDX, IDC_EXC_HANDLER, m_handler);
}

BOOL CCortexARExcEdit::OnInitDialog() {
  GUI::CQRINpDialog::OnInitDialog();
  SetupNameEdit();
  InitControls();
  LoadFromConfigs();
  return TRUE;
}

void CCortexARExcEdit::SetupNameEdit() { m_handler.SetAllowedChars(kHandlerChars); }

void CCortexARExcEdit::LoadFromConfigs() {
  CString number;
  number.Format("%u", m_record.no);
  m_number.SetWindowText(number);
  m_type.SetWindowText(m_record.type);
  m_handler.SetWindowText(m_record.hdr);
  UpdateControlStates();
}

void CCortexARExcEdit::SaveToConfigs() {
  CString name;
  m_handler.GetWindowText(name);
  // Trim drops blanks at both ends, so a name of blanks alone is stored as empty.
  m_record.hdr = name.Trim();
}

void CCortexARExcEdit::OnOK() {
  // The name is read before the base class ends the dialog, while the edit control still has its
  // text.
  SaveToConfigs();
  GUI::CQRINpDialog::OnOK();
}
