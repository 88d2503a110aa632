// The stand-in's clipboard: text only, in the process. The edit control cuts,
// copies and pastes through it; tests put text on it and read it back.
#pragma once

#include <string>

#include "win/windef.h"

PELK_PLATFORM_API void PelkSetClipboardText(const char* text);
PELK_PLATFORM_API std::string PelkGetClipboardText();
