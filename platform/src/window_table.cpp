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

struct WindowClass {
  std::string name;
  WNDPROC proc = nullptr;
  UINT style = 0;
};

std::map<std::string, WindowClass>& Classes() {
  static std::map<std::string, WindowClass> classes;
  return classes;
}

std::map<uintptr_t, std::unique_ptr<Window>>& Windows() {
  static std::map<uintptr_t, std::unique_ptr<Window>> windows;
  return windows;
}

uintptr_t& NextHandleValue() {
  // Start well above the range of resource ids and small integers.
  static uintptr_t next = 0x10000;
  return next;
}

std::string FoldClassName(const char* name) {
  std::string folded(name ? name : "");
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

}  // namespace

Window* FindWindowRecord(HWND hwnd) {
  auto& windows = Windows();
  auto it = windows.find(reinterpret_cast<uintptr_t>(hwnd));
  if (it == windows.end() || it->second->destroyed) return nullptr;
  return it->second.get();
}

std::vector<HWND> ChildrenOf(HWND parent) {
  Window* w = FindWindowRecord(parent);
  if (!w) return {};
  return w->children;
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
  pelk::Classes()[pelk::FoldClassName(wc->lpszClassName)] = cls;
  return TRUE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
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

  auto record = std::make_unique<Window>();
  const uintptr_t value = pelk::NextHandleValue();
  pelk::NextHandleValue() += 4;
  HWND hwnd = reinterpret_cast<HWND>(value);
  record->handle = hwnd;
  record->className = cls->second.name;
  record->proc = cls->second.proc;
  record->text = windowName ? windowName : "";
  record->style = style;
  record->exStyle = exStyle;
  record->parent = parent;
  record->id = (style & WS_CHILD) ? static_cast<int>(reinterpret_cast<intptr_t>(menuOrId)) : 0;
  record->instance = instance;
  record->rect = RECT{x, y, x + width, y + height};
  record->createParam = param;
  Window* raw = record.get();
  pelk::Windows()[value] = std::move(record);
  if (parentRecord) parentRecord->children.push_back(hwnd);

  // The creation messages: a window procedure that refuses WM_NCCREATE or
  // answers -1 to WM_CREATE gets no window.
  CREATESTRUCTA cs{param,      instance,  menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
                   windowName, className, exStyle};
  if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
      SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  (void)raw;
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || w->destroying) return FALSE;
  w->destroying = true;
  pelk::NotifyWindowDestroying(hwnd);
  // Children first, last created first.
  std::vector<HWND> children = w->children;
  for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyWindow(*it);
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
  w = FindWindowRecord(hwnd);
  if (!w) return TRUE;
  if (Window* parent = FindWindowRecord(w->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
  }
  // The record stays as a tombstone so that the handle value is never handed
  // out again and a stale handle is reliably not a window.
  w->destroyed = true;
  w->children.clear();
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) != nullptr ? TRUE : FALSE; }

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
      const size_t n = std::min(static_cast<size_t>(wParam) - 1, w->text.size());
      std::memcpy(buffer, w->text.data(), n);
      buffer[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    default:
      return 0;
  }
}

HWND GetParent(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w ? w->parent : nullptr;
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
  const size_t n = std::min(static_cast<size_t>(size) - 1, w->className.size());
  std::memcpy(buffer, w->className.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

}  // extern "C"
