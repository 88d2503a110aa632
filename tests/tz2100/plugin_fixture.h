// The TZ2100 plug-in object in this process, started on the sample data.
#pragma once

#include "../support/plugin_fixture_base.h"
#include "plugin_tz2100.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

struct Tz2100Chip {
  using Plugin = CPelkVrlCpuTZ2100;
  using Document = CTZ2kDocument;
  using Settings = CTZ2kSettings;
  using Configs = CTZ2kConfigs;
  static constexpr const char* kName = "TZ2100";
  static constexpr const char* kGpioSettings = "TZ2100_gpio.ormel.xml";
};

using Tz2100PluginTest = pelktest::ChipPluginTest<Tz2100Chip>;
using pelktest::ReadFile;
using pelktest::SettingsXml;
