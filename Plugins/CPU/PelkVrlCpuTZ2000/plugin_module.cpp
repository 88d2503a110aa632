// Names the TZ2000 plug-in class as the library's plug-in object.
#include "framework/plugin_entry.h"
#include "plugin_tz2000.h"

namespace {

PluginFactoryRegistration registration([]() -> CQRINpPluginBase* { return new tz2000::CPelkVrlCpuTZ2000; });

}  // namespace
