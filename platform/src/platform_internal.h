// Records shared by the parts of the platform library; not a public header.
#pragma once

#include <string>
#include <vector>

#include "win/windows.h"

namespace pelk {

struct Window {
  HWND handle = nullptr;
  std::string className;
  WNDPROC proc = nullptr;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;
  int id = 0;
  HINSTANCE instance = nullptr;
  RECT rect{0, 0, 0, 0};
  void* createParam = nullptr;
  std::vector<HWND> children;  // z-order: creation order
  bool destroying = false;
  bool destroyed = false;
};

// The live record of a window, or null for a handle that names none.
Window* FindWindowRecord(HWND hwnd);
std::vector<HWND> ChildrenOf(HWND parent);

// Called first thing when a window starts to be destroyed (before its
// children), so that state that names it (focus, capture) can let go.
void NotifyWindowDestroying(HWND hwnd);

}  // namespace pelk
