// System layer: modules (libraries loaded by path) and the last error.
#pragma once

#include "win/windef.h"

extern "C" {

// Modules: libraries loaded by path; a module handle is the address the
// dynamic loader answers for the library.
PELK_PLATFORM_API HMODULE LoadLibraryA(LPCSTR fileName);
PELK_PLATFORM_API BOOL FreeLibrary(HMODULE module);
PELK_PLATFORM_API void* GetProcAddress(HMODULE module, LPCSTR name);
// Copies the module's full path (at most size - 1 bytes and a terminator);
// answers the path's length, or 0 when the module has no path. A null module
// names the host executable.
PELK_PLATFORM_API DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
PELK_PLATFORM_API DWORD GetLastError(void);
PELK_PLATFORM_API void SetLastError(DWORD error);

}  // extern "C"
