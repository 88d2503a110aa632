// Dialogs, data exchange and the dialog keyboard handling.
#include "afx/dialog.h"

#include <vector>

#include "afx/afxwin.h"
#include "platform_internal.h"
#include "win/resources.h"

// Runs template-based dialogs, modal or modeless, exchanges values with their controls and turns
// keys into focus moves and commands. PreTranslateMessage passes key messages to
// PelkIsDialogMessage, which sends Enter and Escape on as WM_COMMAND; the message map routes IDOK
// and IDCANCEL to OnOK and OnCancel. Both finish through EndDialog, which only records a result
// and hides the window. DoModal reads that result, with -1 standing for undecided, and its cleanup
// destroys the window.
IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

namespace {

PelkModalDialogHook& ModalHook() {
  static PelkModalDialogHook hook;
  return hook;
}

bool IsPushButton(HWND hwnd) {
  pelk::Window* w = pelk::FindWindowRecord(hwnd);
  if (!w || w->className != WC_BUTTONA) return false;
  const DWORD kind = w->style & BS_TYPEMASK;
  return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

bool Reachable(HWND hwnd) { return ::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd); }

// The dialog's controls in tab order, entering child dialogs and control
// parents.
void CollectTabStops(HWND parent, std::vector<HWND>& stops) {
  for (HWND child : pelk::ChildrenOf(parent)) {
    pelk::Window* w = pelk::FindWindowRecord(child);
    // Skipping a hidden or disabled container here also skips everything inside it.
    if (!w || !Reachable(child)) continue;
    // A container contributes its children at its own place in the order and is never a stop
    // itself, even with WS_TABSTOP.
    if ((w->exStyle & WS_EX_CONTROLPARENT) || w->className == WC_DIALOG_PELK) {
      CollectTabStops(child, stops);
      continue;
    }
    if (w->style & WS_TABSTOP) stops.push_back(child);
  }
}

// A disabled button blocks its command with a beep. A missing button does not: the command goes
// out with a null control handle, so Escape works in a dialog that has no cancel button.
void PressCommand(HWND dialog, int id) {
  HWND button = ::GetDlgItem(dialog, id);
  if (button && !::IsWindowEnabled(button)) {
    MessageBeep(0);
    return;
  }
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

}  // namespace

// The swap leaves the previous hook in the parameter, so the caller gets it back and can restore
// it later.
PelkModalDialogHook PelkSetModalDialogHook(PelkModalDialogHook hook) {
  std::swap(ModalHook(), hook);
  return hook;
}

BOOL PelkIsDialogMessage(HWND dialog, MSG* msg) {
  if (!msg || !(msg->hwnd == dialog || ::IsChild(dialog, msg->hwnd))) return FALSE;
  if (msg->message == WM_CHAR)
    return (msg->wParam == '\r' || msg->wParam == 0x1B || msg->wParam == '\t') ? TRUE : FALSE;
  if (msg->message != WM_KEYDOWN) return FALSE;
  pelk::Window* target = pelk::FindWindowRecord(msg->hwnd);
  switch (msg->wParam) {
    case VK_TAB: {
      std::vector<HWND> stops;
      CollectTabStops(dialog, stops);
      if (stops.empty()) return TRUE;
      const bool back = GetKeyState(VK_SHIFT) < 0;
      // One past the last index means that the focus is on none of the stops.
      size_t at = stops.size();
      for (size_t i = 0; i < stops.size(); ++i)
        if (stops[i] == ::GetFocus()) at = i;
      // The move wraps at both ends. With 3 stops and the focus on index 0, going back gives (0 +
      // 3 - 1) % 3 = 2; adding the size first keeps the unsigned value from dropping below zero.
      size_t next = 0;
      if (at == stops.size())
        next = back ? stops.size() - 1 : 0;
      else
        next = back ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
      ::SetFocus(stops[next]);
      return TRUE;
    }
    case VK_RETURN:
      // A multiline edit that asks for Enter keeps the key, so the default button is not pressed.
      if (target && target->className == WC_EDITA && (target->style & ES_MULTILINE) &&
          (target->style & ES_WANTRETURN))
        return FALSE;
      // A focused push button directly in this dialog takes precedence over the default button.
      if (IsPushButton(msg->hwnd) && ::GetParent(msg->hwnd) == dialog)
        PressCommand(dialog, ::GetDlgCtrlID(msg->hwnd));
      else
        PressCommand(dialog, PelkDefaultButtonId(dialog));
      return TRUE;
    case VK_ESCAPE:
      PressCommand(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

// Throws instead of returning null, so the exchange functions use the handle unchecked.
HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!control) AfxThrowNotSupportedException();
  return control;
}

void CDataExchange::Fail() { AfxThrowUserException(); }

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  // An exchange can run many times, but a control is attached only the first time.
  if (control.m_hWnd) return;
  HWND hwnd = pDX->PrepareCtrl(id);
  if (!control.SubclassWindow(hwnd)) AfxThrowNotSupportedException();
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    CWnd* wnd = CWnd::FromHandle(control);
    wnd->GetWindowText(value);
  } else {
    ::SetWindowTextA(control, value);
  }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
  else
    ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_WM_INITDIALOG_PELK()
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed exchange leaves the dialog open and its result undecided.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  // The window must outlive this call, since it can run inside one of the dialog's own message
  // handlers.
  m_nModalResult = result;
  if (m_hWnd) ShowWindow(SW_HIDE);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) return PelkIsDialogMessage(m_hWnd, msg);
  return FALSE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDHelp = templateId;
  if (parent) m_pParentWnd = parent;
  const PelkDialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_nIDHelp);
  if (!dialogTemplate) return FALSE;
  m_bModal = false;
  m_nModalResult = -1;
  return CreateFromTemplate(dialogTemplate, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, nullptr);
}

INT_PTR CDialog::DoModal() {
  const PelkDialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_nIDHelp);
  if (!dialogTemplate || m_hWnd) return -1;
  // The owner is the parent's top-level window; it is disabled while the
  // dialog runs.
  HWND owner = m_pParentWnd && m_pParentWnd->m_hWnd ? ::GetAncestor(m_pParentWnd->m_hWnd, GA_ROOT) : nullptr;
  // An owner that was already disabled, say by an outer modal dialog, must stay disabled
  // afterwards, so only a change made here is undone.
  const bool reenable = owner && ::IsWindowEnabled(owner);
  if (reenable) ::EnableWindow(owner, FALSE);
  // Undoes the modal state on every exit, including a failed creation or an exception from the
  // hook. The return value is copied before this destructor runs.
  struct Restore {
    CDialog* dialog;
    HWND owner;
    bool reenable;
    ~Restore() {
      if (reenable && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
      if (dialog->m_hWnd) dialog->DestroyWindow();
      dialog->m_bModal = false;
    }
  } restore{this, owner, reenable};
  m_bModal = true;
  // Reset before creation, because OnInitDialog may already call EndDialog; the hook is then
  // skipped.
  m_nModalResult = -1;
  PelkDialogOverrides overrides{WS_CHILD, WS_VISIBLE, 0, FALSE, RECT{0, 0, 0, 0}, 0};
  if (!CreateFromTemplate(dialogTemplate, owner, &overrides)) return -1;
  if (m_nModalResult == -1 && ModalHook()) {
    PelkModalDialogHook hook = ModalHook();
    hook(*this);
  }
  // With no hook, or one that returns without ending the dialog, the result counts as a cancel.
  if (m_nModalResult == -1) m_nModalResult = IDCANCEL;
  return m_nModalResult;
}
