// Records shared by the parts of the platform library; not a public header.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win/windows.h"

namespace pelk {

// The state a control keeps beside the window record.
struct ControlState {
  virtual ~ControlState() = default;
};

struct Window {
  HWND handle = nullptr;
  std::string className;
  WNDPROC proc = nullptr;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;  // child windows
  HWND owner = nullptr;   // top-level windows
  int id = 0;
  HINSTANCE instance = nullptr;
  RECT rect{0, 0, 0, 0};  // in the parent's client coordinates (screen for top-level windows)
  void* createParam = nullptr;
  std::vector<HWND> children;  // z-order: creation order
  std::unique_ptr<ControlState> control;
  bool destroying = false;
  bool destroyed = false;
};

// The live record of a window, or null for a handle that names none.
Window* FindWindowRecord(HWND hwnd);
std::vector<HWND> ChildrenOf(HWND parent);
// Every live window, in creation order.
std::vector<HWND> AllWindows();

template <typename T>
T* ControlOf(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w ? dynamic_cast<T*>(w->control.get()) : nullptr;
}

// Called first thing when a window starts to be destroyed (before its
// children), so that state that names it (focus) can let go.
void NotifyWindowDestroying(HWND hwnd);

// Sends WM_COMMAND with the notification code to the control's parent.
void NotifyParentCommand(HWND control, UINT code);
// Fills the header from the control and sends WM_NOTIFY to its parent.
LRESULT NotifyParent(HWND control, NMHDR* header, UINT code);

// Text of a 32-bit value as the controls write it.
std::string FormatInteger(long long value, int base, bool thousands);

// Registers the control classes once.
void RegisterControlClasses();
void RegisterEditClass();
void RegisterButtonClass();
void RegisterStaticClass();
void RegisterComboBoxClass();
void RegisterUpDownClass();
void RegisterListViewClass();
void RegisterTabClass();
void RegisterToolTipClass();
void RegisterDialogClass();

}  // namespace pelk

namespace pelk {

// Hooks of the class layer: the first runs once a window's record exists,
// before WM_NCCREATE (so an object can attach and see every message); the
// second after a window's WM_NCDESTROY (so temporary objects can go).
using WindowHook = void (*)(HWND);
void SetCreateHook(WindowHook hook);
void SetDestroyedHook(WindowHook hook);

// The client area's offset inside the window: its edges.
int EdgeWidth(const Window& w);

}  // namespace pelk
