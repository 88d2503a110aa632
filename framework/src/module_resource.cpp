/*
 * Keeps the library's module state and switches MFC's resource lookups to it. The two guard
 * classes save the current resource handle on construction and put it back on destruction, so
 * nested guards must unwind in reverse order. Language libraries are looked for beside the main
 * one, under a name built from its path.
 */
#include "framework/module_resource.h"

#include "framework/path_utils.h"
#include "framework/plugin_entry.h"

AFX_EXTENSION_MODULE& GetPluginExtensionModule() {
  static AFX_EXTENSION_MODULE state;
  return state;
}

void SetPluginResourceModule(HMODULE module) {
  AFX_EXTENSION_MODULE& state = GetPluginExtensionModule();
  state.hModule = module;
  state.hResource = module;
}

CQRINpModuleResource::CQRINpModuleResource() : m_saved(AfxGetResourceHandle()) {
  AfxSetResourceHandle(GetPluginExtensionModule().hModule);
}

CQRINpModuleResource::~CQRINpModuleResource() {
  if (m_saved) Restore();
}

// May be called before the destructor; clearing m_saved makes the later call do nothing.
void CQRINpModuleResource::Restore() {
  if (!m_saved) return;
  AfxSetResourceHandle(m_saved);
  m_saved = nullptr;
}

CQRINpStaticModuleResource::CQRINpStaticModuleResource() : m_saved(AfxGetResourceHandle()) {
  AfxSetResourceHandle(GetPluginExtensionModule().hModule);
}

CQRINpStaticModuleResource::~CQRINpStaticModuleResource() { AfxSetResourceHandle(m_saved); }

CString SatelliteDllPath(const char* libraryPath, uint16_t language) {
  const CString folder = GetParentDirectory(libraryPath);
  const CString name = RemoveExtension(GetFileName(libraryPath));
  CString path;
  // For "/opt/app/tool.so" and language 1033 this gives "/opt/app/tool.1033.so".
  path.Format("%s/%s.%u.so", folder.GetString(), name.GetString(), static_cast<unsigned>(language));
  return path;
}

HMODULE LoadSatelliteDllFor(const char* libraryPath, uint16_t language) {
  if (!libraryPath || !*libraryPath) return nullptr;
  return AfxLoadLibrary(SatelliteDllPath(libraryPath, language));
}

HMODULE LoadSatelliteDll(uint16_t language) {
  const CString path = GetModulePath(GetPluginModuleHandle());
  return LoadSatelliteDllFor(path, language);
}
