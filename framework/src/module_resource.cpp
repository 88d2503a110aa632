/*
 * Holds the plug-in library's one module state and points MFC's resource lookup at that module
 * while a scope object lives. Both scope classes take the handle from the shared state, so it must
 * be filled before one is built. The rest finds and loads the language library lying beside a
 * given library.
 */
#include "framework/module_resource.h"

#include "framework/path_utils.h"
#include "framework/plugin_entry.h"
#include "win/untrusted_input.h"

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

void CQRINpModuleResource::Restore() {
  if (!m_saved) return;
  AfxSetResourceHandle(m_saved);
  // Null marks the handle as put back, so a second call or the destructor does not overwrite a
  // handle set since.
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
  // Folder "/opt/a", name "plug" and language 1033 give "/opt/a/plug.1033.so".
  path.Format("%s/%s.%u.so", folder.GetString(), name.GetString(), static_cast<unsigned>(language));
  return path;
}

HMODULE LoadSatelliteDllFor(const char* libraryPath, uint16_t language) {
  if (!libraryPath || !*libraryPath) return nullptr;
  // The loader opens the file and blocks on a fifo: only a regular file is
  // handed to it.
  const CString path = SatelliteDllPath(libraryPath, language);
  if (!PelkIsRegularFile(path)) return nullptr;
  return AfxLoadLibrary(path);
}

HMODULE LoadSatelliteDll(uint16_t language) {
  const CString path = GetModulePath(GetPluginModuleHandle());
  return LoadSatelliteDllFor(path, language);
}
