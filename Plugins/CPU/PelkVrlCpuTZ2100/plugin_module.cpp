// Names the TZ2100 plug-in class as the library's plug-in object.
#include "framework/plugin_entry.h"
#include "plugin_tz2100.h"

namespace {

PluginFactoryRegistration registration([]() -> CQRINpPluginBase* { return new tz2100::CPelkVrlCpuTZ2100; });

}  // namespace
