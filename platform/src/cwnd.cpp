// Window objects: the permanent and temporary handle maps, creation through
// the window table's hook, dispatch through the message maps, and the
// pre-translate walk.
#include "afx/cwnd.h"

#include <map>
#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "platform_internal.h"

namespace {

// Never destroyed, as every process-wide table of the platform: code that
// runs while the process exits (a library's unload handler, the leak check)
// may still reach it.
std::map<HWND, CWnd*>& PermanentMap() {
  // Holds objects that Attach has bound to a window. The map does not own them; Detach removes the
  // entry.
  static auto* const map = new std::map<HWND, CWnd*>;
  return *map;
}

// Holds the objects FromHandle makes on demand. The map owns them, and PelkWindowHooks::Destroyed
// deletes them.
std::map<HWND, CWnd*>& TemporaryMap() {
  static auto* const map = new std::map<HWND, CWnd*>;
  return *map;
}

// The object whose window is being created; the first window created after it
// is set belongs to it.
CWnd*& PendingObject() {
  static CWnd* pending = nullptr;
  return pending;
}

// The message each object is handling now, for Default().
MSG& CurrentMessage() {
  static MSG msg{};
  return msg;
}

// A temporary object of the control class that matches the window's class,
// so that the usual cast of GetDlgItem's answer to CEdit*, CButton* ... names
// an object of that type.
CWnd* MakeTemporary(HWND hwnd) {
  // A class name that matches nothing below gives a plain CWnd, so the caller always gets an
  // object.
  char name[64] = "";
  ::GetClassNameA(hwnd, name, sizeof name);
  const std::string cls(name);
  if (cls == WC_EDITA) return new CEdit;
  if (cls == WC_BUTTONA) return new CButton;
  if (cls == WC_STATICA) return new CStatic;
  if (cls == WC_COMBOBOXA) return new CComboBox;
  if (cls == UPDOWN_CLASSA) return new CSpinButtonCtrl;
  if (cls == WC_LISTVIEWA) return new CMFCListCtrl;
  if (cls == WC_TABCONTROLA) return new CTabCtrl;
  if (cls == TOOLTIPS_CLASSA) return new CToolTipCtrl;
  if (cls == WC_HEADERA) return new CHeaderCtrl;
  return new CWnd;
}

bool RegisterStandardClass() {
  // Registration runs once, at the first call; later calls return that first result.
  static const bool registered = [] {
    PELK_WNDCLASSA wc{0, &DefWindowProcA, CWnd::kWindowClassName};
    return PelkRegisterClass(&wc) == TRUE;
  }();
  return registered;
}

}  // namespace

// Links the window table to the objects. CreateEx leaves its object in PendingObject, Created
// attaches it while the creation call is still running, and Destroyed deletes the temporary object
// of a window that is gone.
struct PelkWindowHooks {
  static void Created(HWND hwnd) {
    CWnd* object = PendingObject();
    if (!object) return;
    // Cleared before PreSubclassWindow runs, since an override may create windows of its own,
    // which must not claim the same object.
    PendingObject() = nullptr;
    object->Attach(hwnd);
    object->PreSubclassWindow();
  }
  static void Destroyed(HWND hwnd) {
    auto& temporaries = TemporaryMap();
    auto it = temporaries.find(hwnd);
    if (it == temporaries.end()) return;
    CWnd* temporary = it->second;
    // The entry is removed before the deletion, so no lookup can return an object that is being
    // deleted.
    temporaries.erase(it);
    temporary->m_hWnd = nullptr;
    delete temporary;
  }
  static void Install() {
    static const bool installed = [] {
      pelk::SetCreateHook(&PelkWindowHooks::Created);
      pelk::SetDestroyedHook(&PelkWindowHooks::Destroyed);
      return true;
    }();
    (void)installed;
  }
  static bool Creating(const CWnd& wnd) { return wnd.m_creating; }
};

namespace {

// A static initializer, so the hooks are installed along with this file's other statics and the
// program need not call anything.
const bool kHooksInstalled = (PelkWindowHooks::Install(), true);

}  // namespace

const char* const CWnd::kWindowClassName = "AfxWnd";

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::~CWnd() {
  // A temporary object only refers to a window that belongs to someone else, so its end must not
  // touch the window.
  if (m_temporary) return;
  HWND hwnd = m_hWnd;
  if (hwnd) {
    // Detaching first restores the previous window procedure. Otherwise the destruction messages
    // would be dispatched to an object whose derived parts are already gone.
    Detach();
    if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  auto& map = PermanentMap();
  auto it = map.find(hwnd);
  return it == map.end() ? nullptr : it->second;
}

// Prefers the permanent object, then a known temporary one, and makes a temporary one last. A
// temporary result must not be stored: it is deleted when the window is destroyed or when a
// permanent object is attached to it.
CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd || !::IsWindow(hwnd)) return nullptr;
  if (CWnd* permanent = FromHandlePermanent(hwnd)) return permanent;
  auto& temporaries = TemporaryMap();
  auto it = temporaries.find(hwnd);
  if (it != temporaries.end()) return it->second;
  CWnd* temporary = MakeTemporary(hwnd);
  temporary->m_hWnd = hwnd;
  temporary->m_temporary = true;
  temporaries[hwnd] = temporary;
  return temporary;
}

BOOL CWnd::Attach(HWND hwnd) {
  // Keeps handles and permanent objects one to one: an object that has a window, or a window that
  // has an object, is refused.
  if (!hwnd || m_hWnd || !::IsWindow(hwnd) || FromHandlePermanent(hwnd)) return FALSE;
  // A temporary object for the window gives way to the permanent one.
  PelkWindowHooks::Destroyed(hwnd);
  m_hWnd = hwnd;
  PermanentMap()[hwnd] = this;
  m_superProc = PelkSetWindowProc(hwnd, &CWnd::CALLBACK_StandardProc);
  // If the window already used this procedure, passing messages on to it would call it again
  // without end, so the default handler takes its place.
  if (m_superProc == &CWnd::CALLBACK_StandardProc) m_superProc = &DefWindowProcA;
  return TRUE;
}

// Releases the window without destroying it and returns its handle, or null if there was none.
HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (hwnd) {
    PermanentMap().erase(hwnd);
    // The previous procedure is put back only while the window exists, as the handle may already
    // be dead.
    if (::IsWindow(hwnd) && m_superProc) PelkSetWindowProc(hwnd, m_superProc);
  }
  m_hWnd = nullptr;
  m_superProc = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  // Called after Attach, so an override can already use m_hWnd and send messages to the window.
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
  return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
  if (m_hWnd) return FALSE;
  CREATESTRUCT cs{param,
                  nullptr,
                  reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)),
                  parent ? parent->m_hWnd : nullptr,
                  static_cast<int>(rect.bottom - rect.top),
                  static_cast<int>(rect.right - rect.left),
                  static_cast<int>(rect.top),
                  static_cast<int>(rect.left),
                  static_cast<LONG>(style),
                  windowName,
                  className,
                  exStyle};
  // An override may change any field of cs or refuse the window; the creation call below therefore
  // reads its arguments from cs and not from the parameters.
  if (!PreCreateWindow(cs)) return FALSE;
  if (!cs.lpszClass) {
    RegisterStandardClass();
    cs.lpszClass = kWindowClassName;
  }
  // While this is set, CALLBACK_StandardProc does not call PostNcDestroy. An override that deletes
  // the object there would otherwise pull it away under this function when creation fails midway.
  m_creating = true;
  PendingObject() = this;
  HWND hwnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                                cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  // The object is still pending if creation failed before the hook ran. Left there, it would be
  // attached to the next unrelated window.
  if (PendingObject() == this) PendingObject() = nullptr;
  m_creating = false;
  if (!hwnd) {
    // Here the hook had attached the object before creation failed, so the dead handle is removed
    // from the map.
    if (m_hWnd) Detach();
    return FALSE;
  }
  // A handle alone is not enough: success means that the hook attached this object to that very
  // window.
  return m_hWnd == hwnd ? TRUE : FALSE;
}

// Follows the same steps as CreateEx: the object is pending during the call, so the first window
// the template creates, not a later one, is attached to it.
BOOL CWnd::CreateFromTemplate(const PelkDialogTemplate* dialogTemplate, HWND parent,
                              const PelkDialogOverrides* overrides, LPARAM initParam) {
  if (m_hWnd || !dialogTemplate) return FALSE;
  m_creating = true;
  PendingObject() = this;
  HWND hwnd = ::PelkCreateDialogFromTemplate(dialogTemplate, parent, initParam, overrides);
  if (PendingObject() == this) PendingObject() = nullptr;
  m_creating = false;
  if (!hwnd) {
    if (m_hWnd) Detach();
    return FALSE;
  }
  return m_hWnd == hwnd ? TRUE : FALSE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  RegisterStandardClass();
  return CreateEx(exStyle, kWindowClassName, windowName, style, rect, parent, id, nullptr);
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context) {
  // WS_CHILD is added whatever the caller passes, and context travels as the creation parameter.
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

void CWnd::GetWindowText(CString& text) const {
  const int length = ::GetWindowTextLengthA(m_hWnd);
  char* buffer = text.GetBuffer(length + 1);
  // Terminated in advance, so a failed read gives an empty string when ReleaseBuffer measures it.
  buffer[0] = '\0';
  ::GetWindowTextA(m_hWnd, buffer, length + 1);
  text.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  CWnd* item = GetDlgItem(id);
  if (!item) {
    text.Empty();
    return 0;
  }
  item->GetWindowText(text);
  return text.GetLength();
}

int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongA(m_hWnd, GWL_ID, id)); }

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

void CWnd::GetDlgItem(int id, HWND* hwnd) const {
  if (hwnd) *hwnd = ::GetDlgItem(m_hWnd, id);
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }

CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }

CWnd* CWnd::GetOwner() const {
  HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
  // A window without an owner answers with its parent instead.
  return FromHandle(owner ? owner : ::GetParent(m_hWnd));
}

void CWnd::SetOwner(CWnd* owner) {
  // Writes the window record directly; a null owner clears the field, and an unknown handle is
  // ignored.
  if (pelk::Window* w = pelk::FindWindowRecord(m_hWnd)) w->owner = owner ? owner->m_hWnd : nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const {
  // The search starts at the parent, so a frame does not find itself. Permanent objects are
  // enough, because MakeTemporary never makes a frame.
  for (HWND hwnd = ::GetParent(m_hWnd); hwnd; hwnd = ::GetParent(hwnd)) {
    CWnd* object = FromHandlePermanent(hwnd);
    if (object && object->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(object);
  }
  return nullptr;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  const DWORD style = GetStyle();
  // Bits are removed before others are added, so a bit in both sets ends up set. Style 6 with
  // remove 2 and add 1 becomes 5.
  const DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
  // Nonzero flags ask for a SetWindowPos that neither moves, resizes, reorders nor activates, so
  // only the effect of the flags remains. With 0 just the style value changes.
  if (flags)
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  const DWORD style = GetExStyle();
  const DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(changed));
  if (flags)
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

void CWnd::ScreenToClient(LPRECT rect) const {
  // The two corners are converted separately and then put together again.
  POINT a{rect->left, rect->top};
  POINT b{rect->right, rect->bottom};
  ::ScreenToClient(m_hWnd, &a);
  ::ScreenToClient(m_hWnd, &b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(LPRECT rect) const {
  POINT a{rect->left, rect->top};
  POINT b{rect->right, rect->bottom};
  ::ClientToScreen(m_hWnd, &a);
  ::ClientToScreen(m_hWnd, &b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  // CUserException has its own handler ahead of the general one, which would otherwise catch it
  // and report it a second time. Both handlers release the exception and return FALSE.
  try {
    DoDataExchange(&dx);
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  } catch (CException* e) {
    // As the toolkit does: a failure other than a refused value is reported.
    e->ReportError(MB_ICONEXCLAMATION);
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Offers the message to the permanent objects from its target window up through the parents, and
// ends with the first that accepts it. stop itself is still asked; if it is not among the parents,
// the walk runs to the top.
BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
  for (HWND hwnd = msg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
    CWnd* object = FromHandlePermanent(hwnd);
    if (object && object->PreTranslateMessage(msg)) return TRUE;
    if (hwnd == stop) break;
  }
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
  // The low word is the command or control id, the high word the notification code.
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  *result = 0;
  AFX_NOTIFY notify{result, header};
  // The code is packed with WM_NOTIFY in the high word, which tells a notification from a command
  // with the same number.
  return OnCmdMsg(static_cast<UINT>(header->idFrom), MAKELONG(header->code, WM_NOTIFY), &notify, nullptr);
}

// Commands and notifications go to their own virtual methods, other messages to the message map.
// FALSE means unhandled, and WindowProc then falls back to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (msg == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 1;
    return TRUE;
  }
  if (msg == WM_NOTIFY) return OnNotify(wParam, lParam, result);
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(msg);
  if (!entry) return FALSE;
  *result = entry->pfnThunk(this, 0, wParam, lParam, nullptr);
  return TRUE;
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(msg, wParam, lParam, &result)) result = DefWindowProc(msg, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // For an attached control this is the procedure it had before, so messages the object does not
  // handle still get the control's own behaviour.
  WNDPROC proc = m_superProc ? m_superProc : &DefWindowProcA;
  return proc(m_hWnd, msg, wParam, lParam);
}

LRESULT CWnd::Default() {
  // Repeats the message as it arrived; arguments that a handler changed for itself have no effect
  // here.
  const MSG& current = CurrentMessage();
  return DefWindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CWnd::CALLBACK_StandardProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  CWnd* object = FromHandlePermanent(hwnd);
  if (!object) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // Messages nest: a handler that sends another one comes back through here and overwrites the
  // record. Restoring it lets Default() in the outer handler still see its own message.
  const MSG saved = CurrentMessage();
  CurrentMessage() = MSG{hwnd, msg, wParam, lParam, 0, {0, 0}};
  LRESULT result = 0;
  try {
    result = object->WindowProc(msg, wParam, lParam);
  } catch (...) {
    // Restored on the way out of an exception too, or an outer handler that catches it would be
    // left with the wrong message.
    CurrentMessage() = saved;
    throw;
  }
  CurrentMessage() = saved;
  // The handler may have detached or deleted the object, so the map is asked again and only
  // pointers are compared. PostNcDestroy comes last because an override may delete the object, and
  // nothing touches it afterwards.
  if (msg == WM_NCDESTROY && FromHandlePermanent(hwnd) == object) {
    object->Detach();
    if (!PelkWindowHooks::Creating(*object)) object->PostNcDestroy();
  }
  return result;
}
