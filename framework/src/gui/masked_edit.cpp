/*
 * Edit control that checks typed characters against an allowed set and carries its own tooltip.
 * OnChar passes printable characters to FilterChar and leaves control keys and non-ASCII bytes to
 * the default handling. SetTooltip needs an existing window and creates the tip on first use;
 * PreTranslateMessage feeds it mouse messages, OnUpdateToolTips rebuilds it, and both OnDestroy
 * and the destructor release it.
 */
#include "framework/gui/masked_edit.h"

#include <cstring>

namespace {

// Printable in the multibyte sense, for the byte's value widened with its
// sign: bytes of 0x80 and above count as not printable.
bool IsPrintable(int value) { return value >= 0x20 && value < 0x7F; }

// ES_UPPERCASE wins when both case styles are set; letters outside ASCII pass unchanged.
char Fold(char ch, DWORD style) {
  if ((style & ES_UPPERCASE) && ch >= 'a' && ch <= 'z') return static_cast<char>(ch - 'a' + 'A');
  if (!(style & ES_UPPERCASE) && (style & ES_LOWERCASE) && ch >= 'A' && ch <= 'Z')
    return static_cast<char>(ch - 'A' + 'a');
  return ch;
}

}  // namespace

BEGIN_MESSAGE_MAP(CKOVMaskedEdit, CEdit)
ON_WM_CHAR()
ON_WM_DESTROY()
ON_REGISTERED_MESSAGE(AFX_WM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

CKOVMaskedEdit::~CKOVMaskedEdit() { CTooltipManager::DeleteToolTip(m_tooltip); }

// Null or an empty string lifts the filter, since FilterChar accepts everything while the set is
// empty.
void CKOVMaskedEdit::SetAllowedChars(const char* chars) { m_allowedChars = chars ? chars : ""; }

void CKOVMaskedEdit::OnChar(UINT nChar, UINT, UINT) {
  const char ch = static_cast<char>(nChar);
  const int widened = static_cast<signed char>(ch);
  if (IsPrintable(widened) && !(GetKeyState(VK_CONTROL) & 0x8000))
    FilterChar(ch);
  else
    Default();
}

void CKOVMaskedEdit::FilterChar(char ch) {
  // The lookup uses the folded character, so with ES_UPPERCASE a typed 'b' matches an allowed "B",
  // while lower-case letters in the allowed set match nothing.
  const char folded = Fold(ch, GetStyle());
  if (m_allowedChars.IsEmpty() || m_allowedChars.Find(folded) >= 0) {
    // The control applies its case style itself when it inserts the character.
    Default();
    return;
  }
  MessageBeep(0xFFFFFFFF);
}

void CKOVMaskedEdit::SetTooltip(const char* text) {
  if (!m_hWnd) AfxThrowInvalidArgException();
  if (!text) {
    if (m_tooltip && m_tooltip->m_hWnd) m_tooltip->Activate(FALSE);
    return;
  }
  if (m_tooltip && m_tooltip->m_hWnd) {
    m_tooltip->UpdateTipText(text, this);
  } else if (CTooltipManager::CreateToolTip(m_tooltip, this, AFX_TOOLTIP_TYPE_EDIT)) {
    m_tooltip->AddTool(this, text);
  }
  if (m_tooltip && m_tooltip->m_hWnd) m_tooltip->Activate(TRUE);
}

BOOL CKOVMaskedEdit::PreTranslateMessage(MSG* msg) {
  if (m_tooltip && m_tooltip->m_hWnd &&
      (msg->message == WM_MOUSEMOVE || msg->message == WM_LBUTTONDOWN || msg->message == WM_LBUTTONUP))
    m_tooltip->RelayEvent(msg);
  return CEdit::PreTranslateMessage(msg);
}

void CKOVMaskedEdit::OnDestroy() {
  CTooltipManager::DeleteToolTip(m_tooltip);
  CEdit::OnDestroy();
}

LRESULT CKOVMaskedEdit::OnUpdateToolTips(WPARAM types, LPARAM) {
  if (m_tooltip && m_tooltip->m_hWnd && (types & AFX_TOOLTIP_TYPE_EDIT)) {
    // The text is read first because CreateToolTip replaces the old tip, and the text would go
    // with it.
    CString text;
    m_tooltip->GetText(text, this);
    if (CTooltipManager::CreateToolTip(m_tooltip, this, AFX_TOOLTIP_TYPE_EDIT))
      m_tooltip->AddTool(this, text);
  }
  return 0;
}
