// The one plug-in object that the benchmarks of a run share, started on first
// use; each benchmark brings the sample settings back before it measures.
#pragma once

#include "plugin_in_process.h"

namespace pelkbench {

PluginInProcess& SharedPlugin();
// Loads the sample settings into the shared object's document, as a new
// project does.
void LoadSampleSettings(PluginInProcess& plugin);

}  // namespace pelkbench
