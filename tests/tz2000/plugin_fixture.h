// The TZ2000 plug-in object in this process, started on the sample data, and
// the facts of the chip that the shared cases (tests/chips) check.
#pragma once

#include <string>
#include <vector>

#include "../support/chip_facts.h"
#include "../support/plugin_fixture_base.h"
#include "PelkVrlCpuTZ2000/plugin_tz2000.h"
#include "PelkVrlCpuTZ2000/tz2k_configs.h"
#include "PelkVrlCpuTZ2000/tz2k_document.h"
#include "PelkVrlCpuTZ2000/tz2k_settings.h"

struct Tz2000Chip {
  using Plugin = tz2000::CPelkVrlCpuTZ2000;
  using Document = tz2000::CTZ2kDocument;
  using Settings = tz2000::CTZ2kSettings;
  using Configs = tz2000::CTZ2kConfigs;
  static constexpr const char* kName = "TZ2000";
  // The library's identifier, which the host keeps projects by.
  static constexpr const char* kIdentifier = "{65FD2580-A1DD-4B36-90DE-E5F7EA9857AF}";
  // No GPIO ports, so no GPIO settings file.
  static constexpr const char* kGpioSettings = nullptr;
  // The strings of this library beyond those every chip library has.
  static std::vector<pelktest::StringFact> OwnStrings() { return {}; }
  // What generating the sample project writes.
  static std::vector<std::string> GeneratedFiles() {
    return {"core0/core_config.h",  "core0/core_exceptions.c",
            "core0/tz2000_core.h",  "core0/tz2000_core_boot.c",
            "core1/core_config.h",  "core1/core_exceptions.c",
            "core1/tz2000_core.h",  "core1/tz2000_core_boot.c",
            "intc_config.c",        "tz2000_gic.h",
            "timer_config.c",       "tz2000_timer.h",
            "uart_config.c",        "tz2000_uart.h",
            "tz2000_cpu.h",         "tz2000_regs.h",
            "extra/cfg_manifest.h", "extra/tz2000_sysinit.c",
            "tz2000_evb.h"};
  }
};

using Tz2000PluginTest = pelktest::ChipPluginTest<Tz2000Chip>;
using pelktest::ReadFile;
using pelktest::SettingsXml;
