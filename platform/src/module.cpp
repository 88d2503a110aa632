// Modules over the dynamic loader: LoadLibraryA opens a library by path with
// RTLD_NOW | RTLD_LOCAL, and module paths come from the loader's link map,
// resolved with realpath, without fixed-size buffers.
#include "win/module.h"

#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "win/windows.h"

namespace {

std::string& LastLoadError() {
  static std::string text;
  return text;
}

DWORD& LastError() {
  static DWORD error = 0;
  return error;
}

std::string RealPath(const char* path) {
  if (!path || !*path) return {};
  char* resolved = realpath(path, nullptr);
  if (!resolved) return path;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

std::string ModulePathOf(HMODULE module) {
  if (!module) return RealPath("/proc/self/exe");
  if (!PelkIsLoadedModule(module)) return {};
  struct link_map* map = nullptr;
  if (dlinfo(reinterpret_cast<void*>(module), RTLD_DI_LINKMAP, &map) != 0 || !map) return {};
  if (!map->l_name || !*map->l_name) return RealPath("/proc/self/exe");
  return RealPath(map->l_name);
}

}  // namespace

extern "C" {

DWORD GetLastError(void) { return LastError(); }

void SetLastError(DWORD error) { LastError() = error; }

HMODULE LoadLibraryA(LPCSTR fileName) {
  if (!fileName || !*fileName) {
    SetLastError(87);  // ERROR_INVALID_PARAMETER
    return nullptr;
  }
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    LastLoadError() = reason ? reason : "unknown reason";
    SetLastError(126);  // ERROR_MOD_NOT_FOUND
    return nullptr;
  }
  return reinterpret_cast<HMODULE>(handle);
}

BOOL FreeLibrary(HMODULE module) {
  if (!PelkIsLoadedModule(module)) return FALSE;
  return dlclose(reinterpret_cast<void*>(module)) == 0 ? TRUE : FALSE;
}

void* GetProcAddress(HMODULE module, LPCSTR name) {
  if (!name || !PelkIsLoadedModule(module)) return nullptr;
  return dlsym(reinterpret_cast<void*>(module), name);
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  const std::string path = ModulePathOf(module);
  if (path.empty() || !buffer || size == 0) {
    SetLastError(path.empty() ? 126 : 122);  // not found / insufficient buffer
    return 0;
  }
  const size_t n = path.size() < size ? path.size() : size - 1;
  std::memcpy(buffer, path.data(), n);
  buffer[n] = '\0';
  if (n < path.size()) SetLastError(122);  // ERROR_INSUFFICIENT_BUFFER: cut like the original
  return static_cast<DWORD>(n);
}

BOOL PelkIsLoadedModule(HMODULE module) {
  if (!module) return FALSE;
  // The loader's list of objects, from the main program on.
  auto* map = static_cast<struct link_map*>(dlopen(nullptr, RTLD_NOW));
  if (map) dlclose(map);
  for (; map; map = map->l_next)
    if (reinterpret_cast<HMODULE>(map) == module) return TRUE;
  return FALSE;
}

HMODULE PelkModuleFromAddress(const void* address) {
  Dl_info info;
  struct link_map* map = nullptr;
  if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map) return nullptr;
  // glibc's link map entry is the handle that dlopen answers for the object.
  return reinterpret_cast<HMODULE>(map);
}

}  // extern "C"

std::string PelkModulePath(HMODULE module) { return ModulePathOf(module); }

std::string PelkLastLoadError() { return LastLoadError(); }
