// The TZ2000 plug-in object in this process, started on the sample data.
#pragma once

#include "../support/plugin_fixture_base.h"
#include "plugin_tz2000.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

struct Tz2000Chip {
  using Plugin = CPelkVrlCpuTZ2000;
  using Document = CTZ2kDocument;
  using Settings = CTZ2kSettings;
  using Configs = CTZ2kConfigs;
  static constexpr const char* kName = "TZ2000";
  static constexpr const char* kGpioSettings = nullptr;
};

using Tz2000PluginTest = pelktest::ChipPluginTest<Tz2000Chip>;
using pelktest::ReadFile;
using pelktest::SettingsXml;
