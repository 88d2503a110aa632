// The TZ2100 plug-in library loaded by the stand-in host and started with a
// new project, exactly as "pelk-host new" does: the generation resolves its
// scripts against the library's own folder.
#pragma once

#include "host/plugin_host.h"

namespace pelkbench {

// Loaded and started on first use; throws when that fails.
pelkhost::PluginHost& LoadedPlugin();

// Generates into dir; false when the plug-in logged a failed file.
bool GenerateThroughHost(pelkhost::PluginHost& host, const std::string& dir);

}  // namespace pelkbench
