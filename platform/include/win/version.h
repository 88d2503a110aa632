// Version information. A library carries its version block in the ELF
// section ".pelk_version"; it is read from the file by path without loading
// the library. Queries name "\StringFileInfo\<block>\<key>", for example
// "\StringFileInfo\041104b0\ProductName".
#pragma once

#include "win/windef.h"

// One string of the block: PELK_VERSION_STRING("041104b0", "ProductName", "Pelk").
#define PELK_VERSION_STRING(block, key, value) "StringFileInfo\\" block "\\" key "\0" value "\0"
// Puts the block into the library file; use once per library:
//   PELK_VERSION_INFO(PELK_VERSION_STRING(...) PELK_VERSION_STRING(...))
#define PELK_VERSION_INFO(strings)                                                 \
  extern "C" __attribute__((section(".pelk_version"), used, visibility("hidden"))) \
  const char pelkVersionInfo[] = "PELKVER1\0" strings

extern "C" {

// The size of the file's version block; 0 when the file has none.
PELK_PLATFORM_API DWORD GetFileVersionInfoSizeA(LPCSTR fileName, DWORD* handle);
PELK_PLATFORM_API BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD handle, DWORD size, LPVOID data);
// Finds a string of the block that GetFileVersionInfoA wrote (it begins with
// its own size, and no query reads beyond it); *value points into the block
// and *length counts its characters with the terminator.
PELK_PLATFORM_API BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* value, UINT* length);

}  // extern "C"
