/*
 * Holds the process's one plug-in object, built on the first call, and resets its document before
 * each sample load.
 */
#include "shared_plugin.h"

#include <stdexcept>

#include "bench_paths.h"
#include "query_plugin.h"

namespace pelkbench {

PluginInProcess& SharedPlugin() {
  static PluginInProcess plugin("TZ2100");
  return plugin;
}

void LoadSampleSettings(PluginInProcess& plugin) {
  plugin.Document().Reset();
  if (!plugin.Document().LoadSettingsFile(SampleSettingsPath().c_str()))
    throw std::runtime_error("cannot load " + SampleSettingsPath());
}

// Each call reloads the sample; only the first also starts the plug-in.
void PrepareQueryPlugin() { LoadSampleSettings(SharedPlugin()); }

}  // namespace pelkbench
