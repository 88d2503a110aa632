#include "support/host_folders.h"

#include "framework/plugin_entry.h"
#include "framework/plugin_interfaces.h"
#include "null_plugin.h"

namespace pelkfuzz {

namespace {

// Only the folders matter to the path macros; every operation does nothing.
class FoldersOnlyPlugin : public pelktest::NullPlugin, public CQRINpApp {};

}  // namespace

void InstallHostFolders(const char* rootDir, const char* configDir) {
  static FoldersOnlyPlugin plugin;
  plugin.m_rootDir = rootDir;
  plugin.m_configDir = configDir;
  thePlugin = &plugin;
}

}  // namespace pelkfuzz
