// The TZ2100 plug-in object in this process, started on the sample data, and
// the facts of the chip that the shared cases (tests/chips) check.
#pragma once

#include <string>
#include <vector>

#include "../support/chip_facts.h"
#include "../support/plugin_fixture_base.h"
#include "PelkVrlCpuTZ2100/plugin_tz2100.h"
#include "PelkVrlCpuTZ2100/tz2k_configs.h"
#include "PelkVrlCpuTZ2100/tz2k_document.h"
#include "PelkVrlCpuTZ2100/tz2k_settings.h"

struct Tz2100Chip {
  using Plugin = tz2100::CPelkVrlCpuTZ2100;
  using Document = tz2100::CTZ2kDocument;
  using Settings = tz2100::CTZ2kSettings;
  using Configs = tz2100::CTZ2kConfigs;
  static constexpr const char* kName = "TZ2100";
  // The library's identifier, which the host keeps projects by.
  static constexpr const char* kIdentifier = "{3A669B5B-A6BA-48ED-86DE-FCF3276F69EE}";
  // Its GPIO settings file beside the chip's settings, or null.
  static constexpr const char* kGpioSettings = "TZ2100_gpio.ormel.xml";
  // The strings of this library beyond those every chip library has.
  static std::vector<pelktest::StringFact> OwnStrings() { return {{9002, "GPIO Port"}}; }
  // What generating the sample project writes.
  static std::vector<std::string> GeneratedFiles() {
    return {"core0/core_config.h",    "core0/core_exceptions.c",
            "core0/tz2100_core.h",    "core0/tz2100_core_boot.c",
            "core1/core_config.h",    "core1/core_exceptions.c",
            "core1/tz2100_core.h",    "core1/tz2100_core_boot.c",
            "intc_config.c",          "tz2100_gic.h",
            "timer_config.c",         "tz2100_timer.h",
            "uart_config.c",          "tz2100_uart.h",
            "tz2100_cpu.h",           "gpio_config.c",
            "tz2100_regs.h",          "extra/cfg_manifest.h",
            "extra/tz2100_sysinit.c", "tz2100_evb.h"};
  }
};

using Tz2100PluginTest = pelktest::ChipPluginTest<Tz2100Chip>;
using pelktest::ReadFile;
using pelktest::SettingsXml;
