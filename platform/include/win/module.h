// Module handles of the stand-in: a module handle is the dynamic loader's
// handle of a loaded library (or of the host executable).
#pragma once

#include <string>

#include "win/windef.h"

extern "C" {

// The module that holds the given code or data address, without changing its
// reference count; null when the address belongs to no loaded object.
PELK_PLATFORM_API HMODULE PelkModuleFromAddress(const void* address);
// Whether the handle names a loaded module (a bogus handle is refused, not
// followed).
PELK_PLATFORM_API BOOL PelkIsLoadedModule(HMODULE module);

}  // extern "C"

// The module's full file path (symbolic links resolved); the host executable's
// for a null module; empty when the handle names no loaded module.
PELK_PLATFORM_API std::string PelkModulePath(HMODULE module);

// The dynamic loader's reason for the last LoadLibraryA that failed.
PELK_PLATFORM_API std::string PelkLastLoadError();

// The handle of the module that this translation unit is linked into. Being
// inline and hidden, each library that includes it gets its own copy, so the
// answer names the calling library.
__attribute__((visibility("hidden"))) inline HMODULE PelkThisModule() {
  static const char anchor = 0;
  return PelkModuleFromAddress(&anchor);
}
