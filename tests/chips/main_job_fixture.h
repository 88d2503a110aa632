// A chip library's main job through the stand-in host, on the sample data:
// the library started as the configurator starts it, and host-written project
// files in a folder of the test's own. Chip is a chip struct of a suite
// (tests/tz2100/plugin_fixture.h, ...).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../support/chip_host.h"
#include "../support/temp_dir.h"
#include "../support/text_helpers.h"

namespace pelktest {

// A project as the host writes its own part.
constexpr const char kHostProject[] =
    "<?xml version='1.0' encoding='utf-8'?>\n<PelkProject><Kernel version='1'><Task name='main'/></Kernel>"
    "</PelkProject>\n";

// The command that checks a generated C file compiles cleanly.
inline std::string CompileCommand(const std::string& path) {
  return "cc -std=c99 -Wall -Werror -fsyntax-only -x c '" + path + "' 2>&1";
}

template <typename Chip>
class ChipMainJobTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(host); }

  void Open(pelkhost::PluginHost& h, const std::string& target = "EVB", uint16_t language = 1041) {
    ASSERT_TRUE(StartChipPlugin(h, Chip::kName, target, language));
  }

  // Saves a host-written project file of that name; answers the entry.
  int Save(pelkhost::PluginHost& h, const std::string& name) {
    const std::string path = folder.Write(name, kHostProject);
    return h.Api().SaveProject(path.c_str());
  }

  int QueryInt(const char* key, int index) {
    int32_t value = -1;
    QRINpParamQuery query{key, QRINP_PARAM_INT, index, 0, &value, nullptr};
    EXPECT_EQ(host.Command(QRINP_CMD_GET_PARAM, 2, &query), 1) << key;
    return value;
  }

  std::string QueryText(const char* key, int index) {
    char value[256] = "";
    QRINpParamQuery query{key, QRINP_PARAM_STR, index, 0, value, nullptr};
    EXPECT_EQ(host.Command(QRINP_CMD_GET_PARAM, 2, &query), 1) << key;
    return value;
  }

  pelkhost::PluginHost host;
  TempDir folder;
};

}  // namespace pelktest
