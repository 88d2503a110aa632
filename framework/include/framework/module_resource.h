// The plug-in's resource module and the two guards that make it the current
// resource source while a dialog or a string is loaded.
#pragma once

#include <cstdint>

#include "afx/afxdll.h"
#include "afx/cstring.h"
#include "win/windows.h"

// The library's extension-module record. Its module and resource handles are
// the resource module: the library itself after load, a satellite library
// while one is loaded.
AFX_EXTENSION_MODULE& GetPluginExtensionModule();

// Makes the resource module's handles those of the given library (a loaded
// satellite, or the library's own module to go back).
void SetPluginResourceModule(HMODULE module);

// Saves the current resource handle and makes the resource module current;
// the handle goes back at Restore or, when not restored, at destruction.
class CQRINpModuleResource {
 public:
  CQRINpModuleResource();
  virtual ~CQRINpModuleResource();
  CQRINpModuleResource(const CQRINpModuleResource&) = delete;
  CQRINpModuleResource& operator=(const CQRINpModuleResource&) = delete;

  void Restore();

 private:
  HMODULE m_saved;
};

// As CQRINpModuleResource, but always restores at destruction.
class CQRINpStaticModuleResource {
 public:
  CQRINpStaticModuleResource();
  virtual ~CQRINpStaticModuleResource();
  CQRINpStaticModuleResource(const CQRINpStaticModuleResource&) = delete;
  CQRINpStaticModuleResource& operator=(const CQRINpStaticModuleResource&) = delete;

 private:
  HMODULE m_saved;
};

// The satellite library "<folder>/<name>.<language>.so" beside the plug-in
// library, loaded; null when it cannot be loaded or is no regular file.
HMODULE LoadSatelliteDll(uint16_t language);
// The same for a given library path (the plug-in library's own in use).
HMODULE LoadSatelliteDllFor(const char* libraryPath, uint16_t language);
// The satellite's path for a library path and language.
CString SatelliteDllPath(const char* libraryPath, uint16_t language);
