// Paths of the small modules built for the tests, and a loaded-module guard.
#pragma once

#include <string>

#include "win/windows.h"

inline std::string TestModulePath(const char* file) { return std::string(PELK_TEST_MODULE_DIR) + "/" + file; }

class LoadedModule {
 public:
  explicit LoadedModule(const char* file) : m_module(LoadLibraryA(TestModulePath(file).c_str())) {}
  ~LoadedModule() {
    if (m_module) FreeLibrary(m_module);
  }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;
  HMODULE get() const { return m_module; }

 private:
  HMODULE m_module;
};
