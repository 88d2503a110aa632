// Process attach and detach of a plug-in library: its ELF constructor and
// destructor. A failed initialisation cannot refuse the load here; it is
// recorded, and QRINpStartPlugin then answers -1.
#include "framework/module_resource.h"
#include "framework/plugin_entry.h"

namespace {

__attribute__((constructor)) void AttachLibrary() {
  const HMODULE module = GetPluginModuleHandle();
  const bool ok = module != nullptr && AfxInitExtensionModule(GetPluginExtensionModule(), module);
  SetPluginLibraryInitialised(ok);
}

__attribute__((destructor)) void DetachLibrary() {
  AfxTermExtensionModule(GetPluginExtensionModule(), FALSE);
}

}  // namespace
