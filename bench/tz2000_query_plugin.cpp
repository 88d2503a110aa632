// The TZ2000 plug-in object that the TZ2000 benchmark executable's queries
// go to, started with a new project on its sample settings.
#include "plugin_in_process.h"
#include "plugin_tz2000.h"
#include "query_plugin.h"
#include "tz2k_document.h"

namespace pelkbench {

void PrepareQueryPlugin() {
  static ChipInProcess<tz2000::CPelkVrlCpuTZ2000, tz2000::CTZ2kDocument> plugin("TZ2000");
  plugin.Document().Reset();
  if (!plugin.Document().LoadSettingsFile(ChipSettingsPath("TZ2000").c_str()))
    throw std::runtime_error("cannot load " + ChipSettingsPath("TZ2000"));
}

}  // namespace pelkbench
