// Visibility, enabling, geometry, focus and keyboard state. Hiding, disabling
// or destroying the window that holds the focus, or one containing it, takes
// the focus away (WM_KILLFOCUS); nothing else moves the focus by itself.
#include <algorithm>
#include <map>

#include "platform_internal.h"
#include "win/windows.h"

namespace pelk {

namespace {

// May still name a window that is gone; GetFocus clears such a handle when it is next asked.
HWND& Focus() {
  static HWND focus = nullptr;
  return focus;
}

// A key never set reads as up, since looking it up inserts false.
std::map<int, bool>& KeysDown() {
  static std::map<int, bool> keys;
  return keys;
}

// A null inner window is never contained, so DropFocusInside does nothing while no window has the
// focus.
bool Contains(HWND outer, HWND inner) { return inner && (inner == outer || IsChild(outer, inner)); }

void DropFocusInside(HWND hwnd) {
  if (Contains(hwnd, Focus())) SetFocus(nullptr);
}

// Screen position of the client area's origin.
POINT ClientOrigin(HWND hwnd) {
  // Adds up position and edge on each level. A window at (100, 50) with edge 1 holding a child at
  // (10, 20) with edge 2 gives the child the origin (113, 73).
  POINT origin{0, 0};
  for (Window* w = FindWindowRecord(hwnd); w; w = FindWindowRecord(w->parent)) {
    const int edge = EdgeWidth(*w);
    origin.x += w->rect.left + edge;
    origin.y += w->rect.top + edge;
  }
  return origin;
}

}  // namespace

// DestroyWindow calls this before WM_DESTROY goes out, while the parent links still work and the
// focused window can still receive WM_KILLFOCUS.
void NotifyWindowDestroying(HWND hwnd) { DropFocusInside(hwnd); }

}  // namespace pelk

using pelk::FindWindowRecord;
using pelk::Window;

extern "C" {

// The result is the earlier visibility, not success. Only the window's own flag counts; a request
// that changes nothing sends no message.
BOOL ShowWindow(HWND hwnd, int command) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  const bool show = command != SW_HIDE;
  if (show == static_cast<bool>(wasVisible)) return wasVisible;
  if (!show) pelk::DropFocusInside(hwnd);
  // The WM_KILLFOCUS handler may have destroyed the window, so the record is looked up anew.
  w = FindWindowRecord(hwnd);
  if (!w) return wasVisible;
  if (show)
    w->style |= WS_VISIBLE;
  else
    w->style &= ~static_cast<DWORD>(WS_VISIBLE);
  SendMessageA(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  return wasVisible;
}

// Every window up the parent chain must be visible too, unlike in ShowWindow's result.
BOOL IsWindowVisible(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  for (; w; w = FindWindowRecord(w->parent))
    if (!(w->style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  // The two values describe opposite states, so a difference means nothing is to be done: enable
  // TRUE with wasDisabled FALSE is a window already enabled.
  if (static_cast<bool>(enable) != static_cast<bool>(wasDisabled)) return wasDisabled;
  if (!enable) pelk::DropFocusInside(hwnd);
  w = FindWindowRecord(hwnd);
  if (!w) return wasDisabled;
  if (enable)
    w->style &= ~static_cast<DWORD>(WS_DISABLED);
  else
    w->style |= WS_DISABLED;
  SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !rect) return FALSE;
  // A child's rect is relative to its parent's client area, a top-level window's is already in
  // screen coordinates. The window's own edge does not enter into it.
  const POINT origin = w->parent ? pelk::ClientOrigin(w->parent) : POINT{0, 0};
  *rect = RECT{w->rect.left + origin.x, w->rect.top + origin.y, w->rect.right + origin.x,
               w->rect.bottom + origin.y};
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !rect) return FALSE;
  const int edge = pelk::EdgeWidth(*w);
  // The edge goes off on both sides: a width of 100 with edge 3 leaves 94. The result is held at
  // zero for windows smaller than their edges.
  const LONG width = w->rect.right - w->rect.left - 2 * edge;
  const LONG height = w->rect.bottom - w->rect.top - 2 * edge;
  *rect = RECT{0, 0, width > 0 ? width : 0, height > 0 ? height : 0};
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  if (!FindWindowRecord(hwnd) || !point) return FALSE;
  const POINT origin = pelk::ClientOrigin(hwnd);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  if (!FindWindowRecord(hwnd) || !point) return FALSE;
  const POINT origin = pelk::ClientOrigin(hwnd);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
  if (flags & SWP_NOMOVE) {
    pos.x = w->rect.left;
    pos.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    pos.cx = w->rect.right - w->rect.left;
    pos.cy = w->rect.bottom - w->rect.top;
  }
  // The window procedure may change the proposed position and size through the pointer, so the
  // rect and the resize test below use pos, not the arguments. It may also destroy the window,
  // hence the new lookup.
  SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  const bool resized = pos.cx != w->rect.right - w->rect.left || pos.cy != w->rect.bottom - w->rect.top;
  w->rect = RECT{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
  if (!(flags & SWP_NOZORDER)) {
    if (Window* parent = FindWindowRecord(w->parent)) {
      // The front of the list is the top of the order. The window is taken out before insertAfter
      // is sought: moving a behind c turns [a, b, c] into [b, c] and then [b, c, a]. An
      // insertAfter that is no sibling puts it in front, except HWND_BOTTOM.
      auto& siblings = parent->children;
      siblings.erase(std::find(siblings.begin(), siblings.end(), hwnd));
      auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
      if (insertAfter == HWND_TOP || after == siblings.end())
        siblings.insert(insertAfter == HWND_BOTTOM ? siblings.end() : siblings.begin(), hwnd);
      else
        siblings.insert(after + 1, hwnd);
    }
  }
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (resized) SendMessageA(hwnd, WM_SIZE, 0, MAKELPARAM(pos.cx, pos.cy));
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL) {
  return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL MapDialogRect(HWND, LPRECT rect) {
  if (!rect) return FALSE;
  // Multiplying before dividing keeps the fraction until the end: 50 gives 300 / 4 = 75, and a
  // height of 14 gives 182 / 8 = 22.
  rect->left = rect->left * 6 / 4;
  rect->right = rect->right * 6 / 4;
  rect->top = rect->top * 13 / 8;
  rect->bottom = rect->bottom * 13 / 8;
  return TRUE;
}

HWND SetFocus(HWND hwnd) {
  if (hwnd && !FindWindowRecord(hwnd)) return nullptr;
  HWND old = pelk::Focus();
  if (old == hwnd) return old;
  // Stored before any message goes out, so a WM_KILLFOCUS handler already sees the new focus. If
  // that handler moves the focus again, WM_SETFOCUS for this window is left out.
  pelk::Focus() = hwnd;
  if (old) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (hwnd && pelk::Focus() == hwnd) SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus(void) {
  HWND focus = pelk::Focus();
  if (focus && !FindWindowRecord(focus)) pelk::Focus() = nullptr;
  return pelk::Focus();
}

// The top bit makes the short negative, so callers test for a value below zero, as Paste does.
short GetKeyState(int key) { return pelk::KeysDown()[key] ? static_cast<short>(0x8000) : 0; }

void PelkSetKeyDown(int key, BOOL down) { pelk::KeysDown()[key] = down != FALSE; }

}  // extern "C"
