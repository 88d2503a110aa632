// The one plug-in object that the benchmarks of a run share, started on first
// use; each benchmark brings the sample settings back before it measures.
#pragma once

#include "plugin_in_process.h"
#include "plugin_tz2100.h"
#include "tz2k_document.h"

namespace pelkbench {

using PluginInProcess = ChipInProcess<tz2100::CPelkVrlCpuTZ2100, tz2100::CTZ2kDocument>;

PluginInProcess& SharedPlugin();
// Loads the sample settings into the shared object's document, as a new
// project does.
void LoadSampleSettings(PluginInProcess& plugin);

}  // namespace pelkbench
