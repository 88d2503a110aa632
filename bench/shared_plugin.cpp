#include "shared_plugin.h"

#include <stdexcept>

#include "bench_paths.h"

namespace pelkbench {

PluginInProcess& SharedPlugin() {
  static PluginInProcess plugin;
  return plugin;
}

void LoadSampleSettings(PluginInProcess& plugin) {
  plugin.Document().Reset();
  if (!plugin.Document().LoadSettingsFile(SampleSettingsPath().c_str()))
    throw std::runtime_error("cannot load " + SampleSettingsPath());
}

}  // namespace pelkbench
