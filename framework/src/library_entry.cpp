// Process attach and detach of a plug-in library: its ELF constructor and
// destructor. A failed initialisation cannot refuse the load here; it is
// recorded, and QRINpStartPlugin then answers -1.
#include "framework/plugin_entry.h"

namespace {

__attribute__((constructor)) void AttachLibrary() {
  const bool ok = GetPluginModuleHandle() != nullptr;
  SetPluginLibraryInitialised(ok);
}

}  // namespace
