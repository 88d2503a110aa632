// What the stand-in records of message boxes and beeps, and the hook that
// answers a box in place of a person.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win/windef.h"
#include "win/winuser.h"

struct PelkMessageBoxRecord {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

// Answers the box; without a hook a box answers its default button.
using PelkMessageBoxHook = std::function<int(const PelkMessageBoxRecord&)>;

PELK_PLATFORM_API PelkMessageBoxHook PelkSetMessageBoxHook(PelkMessageBoxHook hook);
PELK_PLATFORM_API int PelkDefaultMessageBoxAnswer(UINT type);
PELK_PLATFORM_API const std::vector<PelkMessageBoxRecord>& PelkMessageBoxes();
PELK_PLATFORM_API void PelkClearMessageBoxes();
PELK_PLATFORM_API unsigned PelkBeepCount();
