// The stand-in's clipboard: text only, in the process.
#pragma once

#include <string>

#include "win/windows.h"

PELK_PLATFORM_API void PelkSetClipboardText(const char* text);
PELK_PLATFORM_API std::string PelkGetClipboardText();
