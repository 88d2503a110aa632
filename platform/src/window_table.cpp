// The window table: windows are records keyed by handle, messages are direct
// calls of the window procedure. Handles count up and are never reused.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform_internal.h"
#include "win/windows.h"

namespace pelk {

namespace {

// The name keeps the spelling given at registration, while the map key is folded: lookup ignores
// case and GetClassNameA reports the registered spelling.
struct WindowClass {
  std::string name;
  WNDPROC proc = nullptr;
  UINT style = 0;
};

// Never destroyed, as every process-wide table of the platform: code that
// runs while the process exits (a library's unload handler, the leak check)
// may still reach it.
std::map<std::string, WindowClass>& Classes() {
  static auto* const classes = new std::map<std::string, WindowClass>;
  return *classes;
}

// Entries are never erased, so a Window pointer stays valid memory after destruction, although
// FindWindowRecord no longer returns it. The map's order by handle is also the order of creation.
std::map<uintptr_t, std::unique_ptr<Window>>& Windows() {
  static auto* const windows = new std::map<uintptr_t, std::unique_ptr<Window>>;
  return *windows;
}

uintptr_t& NextHandleValue() {
  // Start well above the range of resource ids and small integers.
  static uintptr_t next = 0x10000;
  return next;
}

WindowHook& CreateHook() {
  static WindowHook hook = nullptr;
  return hook;
}

WindowHook& DestroyedHook() {
  static WindowHook hook = nullptr;
  return hook;
}

// Folds ASCII letters only, whatever the locale; a null name becomes an empty one.
std::string FoldClassName(const char* name) {
  std::string folded(name ? name : "");
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

// Marks each descendant before its WM_DESTROY, so a handler that calls DestroyWindow on it gets
// FALSE instead of starting a second teardown. ChildrenOf returns a copy, which lets handlers
// change the real list during the loop.
void SendDestroy(HWND hwnd) {
  if (Window* w = FindWindowRecord(hwnd)) w->destroying = true;
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  for (HWND child : ChildrenOf(hwnd)) SendDestroy(child);
}

// WM_NCDESTROY goes to the children before their parent; afterwards the
// record stays as a tombstone so that the handle is never handed out again.
void FinishDestroy(HWND hwnd) {
  for (HWND child : ChildrenOf(hwnd)) FinishDestroy(child);
  SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
  Window* w = FindWindowRecord(hwnd);
  if (!w) return;
  // From here on the handle counts as no window: lookups fail and messages are no longer
  // delivered. The control's state goes only now because the window procedure may need it up to
  // WM_NCDESTROY, and the hook runs last, when IsWindow already says FALSE.
  w->destroyed = true;
  w->children.clear();
  w->control.reset();
  if (DestroyedHook()) DestroyedHook()(hwnd);
}

}  // namespace

void SetCreateHook(WindowHook hook) { CreateHook() = hook; }
void SetDestroyedHook(WindowHook hook) { DestroyedHook() = hook; }

// Returns null for unknown handles, null itself and destroyed windows. Look the record up again
// after sending any message, since a handler may have destroyed the window meanwhile.
Window* FindWindowRecord(HWND hwnd) {
  auto& windows = Windows();
  auto it = windows.find(reinterpret_cast<uintptr_t>(hwnd));
  if (it == windows.end() || it->second->destroyed) return nullptr;
  return it->second.get();
}

// A copy, so callers can send messages while walking it; a handle in it may be dead by the time
// its turn comes.
std::vector<HWND> ChildrenOf(HWND parent) {
  Window* w = FindWindowRecord(parent);
  if (!w) return {};
  return w->children;
}

std::vector<HWND> AllWindows() {
  std::vector<HWND> all;
  for (auto& entry : Windows())
    if (!entry.second->destroyed) all.push_back(entry.second->handle);
  return all;
}

// Width of the edge on one side: 1 for a border, 2 for a client edge, 3 for both.
int EdgeWidth(const Window& w) {
  int edge = 0;
  if (w.style & WS_BORDER) edge += 1;
  if (w.exStyle & WS_EX_CLIENTEDGE) edge += 2;
  return edge;
}

void NotifyParentCommand(HWND control, UINT code) {
  Window* w = FindWindowRecord(control);
  if (!w || !w->parent) return;
  // The id fills the low word and the code the high word: id 5 with code 0x300 gives 0x03000005.
  // The id is cut to 16 bits here, unlike in WM_NOTIFY.
  SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(control));
}

// Fills in the header and returns the parent's answer. Without a parent it returns 0 and leaves
// the header untouched.
LRESULT NotifyParent(HWND control, NMHDR* header, UINT code) {
  Window* w = FindWindowRecord(control);
  if (!w || !w->parent) return 0;
  header->hwndFrom = control;
  header->idFrom = static_cast<UINT_PTR>(w->id);
  header->code = code;
  return SendMessageA(w->parent, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(header));
}

}  // namespace pelk

using pelk::FindWindowRecord;
using pelk::Window;

extern "C" {

BOOL PelkRegisterClass(const PELK_WNDCLASSA* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return FALSE;
  pelk::WindowClass cls;
  cls.name = wc->lpszClassName;
  cls.proc = wc->lpfnWndProc;
  cls.style = wc->style;
  // Registering a name again replaces the class for later windows; existing ones keep the
  // procedure copied into their record.
  pelk::Classes()[pelk::FoldClassName(wc->lpszClassName)] = cls;
  return TRUE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  // Comes before the lookup so that the classes it registers can be found. It runs on every
  // creation and must therefore bear repeated calls.
  pelk::RegisterControlClasses();
  auto& classes = pelk::Classes();
  auto cls = classes.find(pelk::FoldClassName(className));
  if (cls == classes.end()) {
    SetLastError(1407);  // ERROR_CANNOT_FIND_WND_CLASS
    return nullptr;
  }
  Window* parentRecord = nullptr;
  if (parent) {
    parentRecord = FindWindowRecord(parent);
    if (!parentRecord) {
      SetLastError(1400);  // ERROR_INVALID_WINDOW_HANDLE
      return nullptr;
    }
  }
  const bool child = (style & WS_CHILD) != 0;
  if (child && !parentRecord) {
    SetLastError(1406);  // ERROR_TLW_WITH_WSCHILD
    return nullptr;
  }

  auto record = std::make_unique<Window>();
  // Handles go up in steps of four: 0x10000, 0x10004 and so on.
  const uintptr_t value = pelk::NextHandleValue();
  pelk::NextHandleValue() += 4;
  HWND hwnd = reinterpret_cast<HWND>(value);
  record->handle = hwnd;
  record->className = cls->second.name;
  record->proc = cls->second.proc;
  record->text = windowName ? windowName : "";
  record->style = style;
  record->exStyle = exStyle;
  // The same argument means two things: with WS_CHILD it is the parent, otherwise the owner.
  // Likewise menuOrId serves as the control id only for a child.
  record->parent = child ? parent : nullptr;
  record->owner = child ? nullptr : parent;
  record->id = child ? static_cast<int>(reinterpret_cast<intptr_t>(menuOrId)) : 0;
  record->instance = instance;
  record->rect = RECT{x, y, x + width, y + height};
  record->createParam = param;
  // The record must be in the table before the creation messages, because SendMessageA finds the
  // procedure through the handle.
  pelk::Windows()[value] = std::move(record);
  // A new child goes to the end, so children stand in order of creation until SetWindowPos
  // reorders them.
  if (child) parentRecord->children.push_back(hwnd);
  if (pelk::CreateHook()) pelk::CreateHook()(hwnd);

  // The creation messages: a window procedure that refuses WM_NCCREATE or
  // answers -1 to WM_CREATE gets no window.
  CREATESTRUCTA cs{param,      instance,  menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
                   windowName, className, exStyle};
  // A refused WM_NCCREATE skips WM_CREATE. Either refusal goes through the ordinary teardown, so
  // the procedure still receives WM_DESTROY and WM_NCDESTROY.
  if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
      SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  // The procedure may have destroyed the window while handling WM_CREATE without answering -1.
  return IsWindow(hwnd) ? hwnd : nullptr;
}

// WM_DESTROY goes to the window, then down to its children; WM_NCDESTROY goes
// to the children first, then to the window. Windows it owns go before it.
BOOL DestroyWindow(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || w->destroying) return FALSE;
  // Set before anything else runs, so a nested call for the same window from one of the handlers
  // returns FALSE.
  w->destroying = true;
  for (HWND other : pelk::AllWindows()) {
    // The list is a snapshot, and destroying one owned window may have taken others with it, so
    // each is looked up again.
    Window* o = FindWindowRecord(other);
    if (o && o->owner == hwnd) DestroyWindow(other);
  }
  pelk::NotifyWindowDestroying(hwnd);
  pelk::SendDestroy(hwnd);
  w = FindWindowRecord(hwnd);
  if (w) {
    // Unlinked after WM_DESTROY but before FinishDestroy, since the parent link can be read only
    // while the record is still found.
    if (Window* parent = FindWindowRecord(w->parent)) {
      auto& siblings = parent->children;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    }
  }
  pelk::FinishDestroy(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) != nullptr ? TRUE : FALSE; }

// Runs the procedure at once on the caller's stack, so handlers may nest. A dead handle or a
// missing procedure yields 0, which cannot be told from a real answer of 0.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, msg, wParam, lParam);
}

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE:
      return TRUE;
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      return TRUE;
    case WM_GETTEXT: {
      if (wParam == 0 || !lParam) return 0;
      char* buffer = reinterpret_cast<char*>(lParam);
      // One byte is kept for the terminating zero: "Hello" with a size of 4 gives "Hel" and the
      // result 3.
      const size_t n = std::min(static_cast<size_t>(wParam) - 1, w->text.size());
      std::memcpy(buffer, w->text.data(), n);
      buffer[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      // The record is normally dead after this call, so w must not be used again.
      DestroyWindow(hwnd);
      return 0;
    default:
      return 0;
  }
}

// An owned top-level window has no parent here; its owner comes from GetWindow with GW_OWNER.
HWND GetParent(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w ? w->parent : nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  // Other flags climb to the top-level window, without going on to its owner.
  if (flags == GA_PARENT) return w->parent;
  while (w->parent) w = FindWindowRecord(w->parent);
  return w->handle;
}

// A window is not its own child; Contains adds that case where it is wanted.
BOOL IsChild(HWND parent, HWND hwnd) {
  for (HWND p = GetParent(hwnd); p; p = GetParent(p))
    if (p == parent) return TRUE;
  return FALSE;
}

LONG GetWindowLongA(HWND hwnd, int index) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE:
      return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(w->exStyle);
    case GWL_ID:
      return w->id;
    default:
      return 0;
  }
}

// Changes the field and nothing else: setting or clearing WS_VISIBLE or WS_DISABLED here sends no
// message and leaves the focus alone, unlike ShowWindow and EnableWindow.
LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  LONG old = GetWindowLongA(hwnd, index);
  switch (index) {
    case GWL_STYLE:
      w->style = static_cast<DWORD>(value);
      break;
    case GWL_EXSTYLE:
      w->exStyle = static_cast<DWORD>(value);
      break;
    case GWL_ID:
      w->id = value;
      break;
    default:
      return 0;
  }
  return old;
}

WNDPROC PelkGetWindowProc(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w ? w->proc : nullptr;
}

// The caller has to keep the returned procedure if the new one is to pass messages on. A null
// procedure is refused, which keeps the old one in place.
WNDPROC PelkSetWindowProc(HWND hwnd, WNDPROC proc) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !proc) return nullptr;
  WNDPROC old = w->proc;
  w->proc = proc;
  return old;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  // A name too long for the buffer is cut; the returned length leaves out the terminating zero.
  const size_t n = std::min(static_cast<size_t>(size) - 1, w->className.size());
  std::memcpy(buffer, w->className.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

HWND GetWindow(HWND hwnd, UINT relation) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  Window* parent = FindWindowRecord(w->parent);
  // Top-level windows have no sibling list here, so each is its own first and last and has no
  // neighbours.
  if (!parent) return relation == GW_HWNDFIRST || relation == GW_HWNDLAST ? hwnd : nullptr;
  const auto& siblings = parent->children;
  auto it = std::find(siblings.begin(), siblings.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return (it == siblings.end() || it + 1 == siblings.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return (it == siblings.begin() || it == siblings.end()) ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

// Searches direct children only; where an id occurs twice, the first in child order wins.
HWND GetDlgItem(HWND dialog, int id) {
  for (HWND child : pelk::ChildrenOf(dialog))
    if (FindWindowRecord(child)->id == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w ? w->id : 0;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  // Sent as a message rather than written to the record, so a procedure with its own WM_SETTEXT
  // handling takes part. Null text becomes empty text.
  return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Leaves a valid empty string when the window is gone or its procedure does not answer
  // WM_GETTEXT.
  buffer[0] = '\0';
  return static_cast<int>(
      SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) { return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

}  // extern "C"
