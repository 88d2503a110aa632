// Window objects over the window table. While attached, the window's
// messages reach the object's WindowProc, whose message maps see them first;
// unhandled ones go to the window's own (class) procedure.
#pragma once

#include "afx/cmdtarget.h"
#include "afx/cstring.h"
#include "afx/types.h"
#include "win/windows.h"

class CDataExchange;
struct CCreateContext;
class CFrameWnd;

typedef CREATESTRUCTA CREATESTRUCT;
typedef CREATESTRUCTA* LPCREATESTRUCT;

class PELK_PLATFORM_API CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }

  // Creation. The object receives every message from WM_NCCREATE on; a
  // failed creation leaves it without a window (PostNcDestroy is not called).
  virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                      UINT id, CCreateContext* context = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                CWnd* parent, UINT id, LPVOID param = nullptr);
  // A window of the stand-in's plain class ("AfxWnd").
  BOOL CreateEx(DWORD exStyle, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual BOOL DestroyWindow();

  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Binds the object to an existing window and routes its messages through
  // the object; FALSE when hwnd is no window or already has an object.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  // The object attached to hwnd, or null.
  static CWnd* FromHandlePermanent(HWND hwnd);
  // The attached object, else a temporary one that lives until the window is
  // destroyed (of the control class that matches the window's class, e.g. a
  // CEdit for an "Edit" window); null for null.
  static CWnd* FromHandle(HWND hwnd);

  LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageA(m_hWnd, msg, wParam, lParam);
  }
  void SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
  void GetWindowText(CString& text) const;
  int GetWindowText(LPSTR buffer, int size) const { return ::GetWindowTextA(m_hWnd, buffer, size); }
  int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }

  BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  int SetDlgCtrlID(int id);
  CWnd* GetDlgItem(int id) const;
  void GetDlgItem(int id, HWND* hwnd) const;
  CWnd* GetParent() const;
  CWnd* GetWindow(UINT relation) const;
  CWnd* GetTopLevelParent() const;
  CFrameWnd* GetParentFrame() const;
  CWnd* GetOwner() const;
  void SetOwner(CWnd* owner);

  DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
  DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

  void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
  void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
  void ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
  void ClientToScreen(LPRECT rect) const;
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void MoveWindow(int x, int y, int cx, int cy, BOOL repaint = TRUE) {
    ::MoveWindow(m_hWnd, x, y, cx, cy, repaint);
  }
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
  }
  // Nothing is drawn; these keep the callers' code as it is.
  void Invalidate(BOOL = TRUE) {}
  void UpdateWindow() {}
  void SetRedraw(BOOL = TRUE) {}
  void CenterWindow(CWnd* = nullptr) {}

  CWnd* SetFocus();
  static CWnd* GetFocus();

  void SetDlgItemText(int id, LPCSTR text) { ::SetWindowTextA(::GetDlgItem(m_hWnd, id), text); }
  int GetDlgItemText(int id, CString& text) const;
  void CheckDlgButton(int id, UINT check) { ::SendMessageA(::GetDlgItem(m_hWnd, id), BM_SETCHECK, check, 0); }
  UINT IsDlgButtonChecked(int id) const {
    return static_cast<UINT>(::SendMessageA(::GetDlgItem(m_hWnd, id), BM_GETCHECK, 0, 0));
  }

  // Data exchange between the controls and the object's members.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

  // Called for a message before it is dispatched; TRUE eats it.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Offers the message to the objects of its target window and then of each
  // parent, up to stop or the top-level window; TRUE when one ate it.
  static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);

  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

  // The window procedure of every attached object.
  static LRESULT CALLBACK_StandardProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static const char* const kWindowClassName;

 protected:
  virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // The window's own processing (its class procedure).
  virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
  // The current message, unchanged, to the window's own processing.
  LRESULT Default();
  LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam) { return DefWindowProc(msg, wParam, lParam); }
  // Makes the object's window from a dialog template (see
  // PelkCreateDialogFromTemplate); as with Create, a failure leaves the object
  // without a window.
  BOOL CreateFromTemplate(const PelkDialogTemplate* dialogTemplate, HWND parent,
                          const PelkDialogOverrides* overrides, LPARAM initParam = 0);
  // Called when the object receives its window (created or subclassed).
  virtual void PreSubclassWindow() {}
  // Called after WM_NCDESTROY, once the object lost its window.
  virtual void PostNcDestroy() {}

  void OnDestroy() { Default(); }
  void OnNcDestroy() { Default(); }
  void OnSetFocus(CWnd*) { Default(); }
  void OnKillFocus(CWnd*) { Default(); }
  void OnChar(UINT, UINT, UINT) { Default(); }
  void OnKeyDown(UINT, UINT, UINT) { Default(); }
  void OnWindowPosChanging(WINDOWPOS*) { Default(); }
  void OnSize(UINT, int, int) { Default(); }
  void OnShowWindow(BOOL, UINT) { Default(); }
  void OnEnable(BOOL) { Default(); }
  int OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }

 private:
  friend struct PelkWindowHooks;
  WNDPROC m_superProc = nullptr;
  bool m_creating = false;
  bool m_temporary = false;
};
