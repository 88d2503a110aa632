// Dialogs and data exchange. DoModal never blocks: a hook (the user driver)
// runs inside it with the live dialog and ends it; without a hook, or when
// the hook ends nothing, DoModal answers IDCANCEL.
#pragma once

#include <functional>

#include "afx/cwnd.h"
#include "afx/exceptions.h"

class PELK_PLATFORM_API CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  // The control's window; raises CNotSupportedException for a missing id.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
  [[noreturn]] void Fail();
};

// Binds the control object to the dialog's control id (once).
PELK_PLATFORM_API void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
PELK_PLATFORM_API void DDX_Text(CDataExchange* pDX, int id, CString& value);
PELK_PLATFORM_API void DDX_Check(CDataExchange* pDX, int id, int& value);

class CDialog;
// Runs inside DoModal after OnInitDialog with the live dialog.
using PelkModalDialogHook = std::function<void(CDialog& dialog)>;
// Installs the hook; answers the previous one.
PELK_PLATFORM_API PelkModalDialogHook PelkSetModalDialogHook(PelkModalDialogHook hook);

class PELK_PLATFORM_API CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr)
      : m_nIDHelp(templateId), m_pParentWnd(parent) {}

  // The template is found through the resource search; -1 when there is none.
  virtual INT_PTR DoModal();
  // A modeless dialog (a child when the template or parent asks for one).
  using CWnd::Create;  // the window-class form stays callable
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  void EndDialog(int result);
  BOOL IsModal() const { return m_bModal; }
  int GetModalResult() const { return m_nModalResult; }
  UINT GetTemplateId() const { return m_nIDHelp; }

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  // Enter, Escape and Tab as a dialog handles them.
  BOOL PreTranslateMessage(MSG* msg) override;

  LRESULT HandleInitDialog(WPARAM, LPARAM);

 protected:
  UINT m_nIDHelp;
  CWnd* m_pParentWnd;
  bool m_bModal = false;
  int m_nModalResult = -1;

  DECLARE_MESSAGE_MAP()
};

class PELK_PLATFORM_API CDialogEx : public CDialog {
  DECLARE_DYNAMIC(CDialogEx)

 public:
  explicit CDialogEx(UINT templateId = 0, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  void SetBackgroundColor(DWORD, BOOL = TRUE) {}
};

// The dialog keyboard handling: Tab moves to the next tab stop, Enter
// presses the focused push button or the default button, Escape presses
// IDCANCEL. TRUE when the message was such a key.
PELK_PLATFORM_API BOOL PelkIsDialogMessage(HWND dialog, MSG* msg);
