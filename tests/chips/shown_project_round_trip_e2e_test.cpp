// A project opened in pelk-host, every page shown and applied with nothing
// edited, and saved: the CPU element comes back exactly as it was opened, for
// the sample project and for one with edge values, and (for the chip with
// GPIO ports) with its GPIO settings file present or missing. Run for each chip (chips_under_test.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "../support/text_helpers.h"
#include "chips_under_test.h"
#include "host/cli.h"

namespace {

using pelktest::CpuElement;

const std::string kTree = PELK_TREE_DIR;

struct CliResult {
  int status;
  std::string out;
};

CliResult PelkHost(const std::string& chip, const std::string& config, std::vector<std::string> args) {
  args.insert(args.begin(), {"--plugin", kTree + "/plugins/PelkVrlCpu" + chip + ".so", "--config", config});
  std::ostringstream out, err;
  const int status = pelkhost::RunCommandLine(args, out, err);
  return CliResult{status, out.str() + err.str()};
}

// Each (from, to) replaced once in the text; false when one is missing.
bool Replace(std::string& text, const std::vector<std::pair<std::string, std::string>>& edits) {
  for (const auto& edit : edits) {
    const size_t at = text.find(edit.first);
    if (at == std::string::npos) {
      ADD_FAILURE() << "not found: " << edit.first;
      return false;
    }
    text.replace(at, edit.first.size(), edit.second);
  }
  return true;
}

// The sample project with values at the edges of what the pages show: the
// controller, timer and a channel not used, the largest clocks, a negative
// level, a long handler name, the last channel, non-default list choices and
// GPIO pins whose register fields each hold values of their own.
std::string WithEdgeValues(const std::string& chip, std::string project) {
  const std::string longName(300, 'h');
  const std::string unusedPin =
      R"(pdr="0" pcr="0" podr="0" ien="0" cds="0" imask="0" intev="0" intse="0" intbe="0">1_0x00000000_255_255<)";
  std::vector<std::pair<std::string, std::string>> edits = {
      {"<CFG_LOWPOWER_SLEEP>true<", "<CFG_LOWPOWER_SLEEP>false<"},
      {"hdr=\"\"", "hdr=\"" + longName + "\""},
      {"<INTC enable=\"true\">", "<INTC enable=\"false\">"},
      {"<CFG_INTC_PRI_BITS>4<", "<CFG_INTC_PRI_BITS>8<"},
      {"<Timer enable=\"true\">", "<Timer enable=\"false\">"},
      {"<UART name=\"UART0\" enable=\"true\">", "<UART name=\"UART0\" enable=\"false\">"},
      {"<CFG_UARTID>DID_UART1<", "<CFG_UARTID>DID-console_9<"},
      {"<CFG_UART_IPL>224<", "<CFG_UART_IPL>16<"},
      {"<CFG_UART_IPL>224<", "<CFG_UART_IPL>-16<"},
      {"<CFG_UART_TXBUFSZ>1024<", "<CFG_UART_TXBUFSZ>65535<"},
      {"<CFG_UART_XON>128<", "<CFG_UART_XON>-5<"},
      {"<CFG_UART_FIFO>true<", "<CFG_UART_FIFO>false<"},
      {"<CFG_UART_RTRG>14<", "<CFG_UART_RTRG>1<"},
      {"<CFG_UART_TTRG>2<", "<CFG_UART_TTRG>0<"},
  };
  if (chip == "TZ2100") {
    edits.insert(
        edits.end(),
        {{"<CFG_TIM_CH>0<", "<CFG_TIM_CH>3<"},
         {"<CFG_TIM_CLK>24000000<", "<CFG_TIM_CLK>18446744073709551615<"},
         {"<CFG_UART_CLK>24000000<", "<CFG_UART_CLK>4318967296<"},
         {"<CFG_UART_CLK>24000000<", "<CFG_UART_CLK>18446744073709551615<"},
         // The first three pins (GPIO): the values of each register field over
         // the three differ from those of every other field, so that one
         // shown or stored in another's place comes back changed.
         {unusedPin,
          R"(pdr="2" pcr="2" podr="1" ien="0" cds="3" imask="0" intev="1" intse="1" intbe="0">0_0x00000001_0_0<)"},
         {unusedPin,
          R"(pdr="0" pcr="1" podr="0" ien="1" cds="2" imask="0" intev="1" intse="0" intbe="1">0_0x00000002_0_0<)"},
         {unusedPin,
          R"(pdr="2" pcr="0" podr="0" ien="0" cds="1" imask="1" intev="0" intse="1" intbe="1">0_0x00000004_0_0<)"}});
  } else {
    edits.insert(edits.end(), {{"<CFG_TIM_IPL>240<", "<CFG_TIM_IPL>16<"},
                               {"<CFG_TIM_CLK>200000000<", "<CFG_TIM_CLK>18446744073709551615<"}});
  }
  EXPECT_TRUE(Replace(project, edits));
  return project;
}

// Each case runs for each chip (ChipFilesUnderTest), by its library file.
class ShownProjectRoundTrip : public ::testing::TestWithParam<ChipFiles> {
 protected:
  void SetUp() override {
    chip = GetParam().name;
    hasGpio = GetParam().gpioSettings != nullptr;
    config = kTree + "/cfg";
    ASSERT_EQ(PelkHost(chip, config, {"new", "save", folder.File("sample.pkx")}).status, 0);
    sample = pelktest::ReadFile(folder.File("sample.pkx"));
    ASSERT_FALSE(CpuElement(sample).empty());
  }

  // The configuration folder of the tree without the GPIO settings file.
  void WithoutGpioSettings() {
    const std::string copy = folder.File("cfg");
    std::filesystem::copy(kTree + "/cfg", copy, std::filesystem::copy_options::recursive);
    const std::string gpio = hasGpio ? GetParam().gpioSettings : "";
    ASSERT_TRUE(std::filesystem::remove(copy + "/Vorel/Cpu/" + chip + "/" + gpio));
    config = copy;
  }

  // Opens the project, shows and applies every page, saves; answers the
  // saved CPU element.
  std::string ShowEveryPageAndSave(const std::string& project) {
    const std::string opened = folder.Write("opened.pkx", project);
    const CliResult list = PelkHost(chip, config, {"new", "pages"});
    const size_t at = list.out.find("pages: ");
    EXPECT_NE(at, std::string::npos) << list.out;
    const int count = at == std::string::npos ? 0 : std::stoi(list.out.substr(at + 7));
    EXPECT_EQ(count, hasGpio ? 9 : 8);
    std::vector<std::string> args{"open", opened};
    for (int i = 0; i < count; ++i) args.insert(args.end(), {"show", std::to_string(i), "apply"});
    args.insert(args.end(), {"save", folder.File("saved.pkx")});
    const CliResult run = PelkHost(chip, config, args);
    EXPECT_EQ(run.status, 0) << run.out;
    for (int i = 0; i < count; ++i)
      EXPECT_NE(run.out.find("show " + std::to_string(i) + ": 1\n"), std::string::npos) << run.out;
    return CpuElement(pelktest::ReadFile(folder.File("saved.pkx")));
  }

  pelktest::TempDir folder;
  std::string chip;
  bool hasGpio = false;
  std::string config;
  std::string sample;
};

TEST_P(ShownProjectRoundTrip, TheSampleComesBackAsItWasOpened) {
  EXPECT_EQ(ShowEveryPageAndSave(sample), CpuElement(sample));
}

TEST_P(ShownProjectRoundTrip, AProjectWithEdgeValuesComesBackAsItWasOpened) {
  const std::string edged = WithEdgeValues(chip, sample);
  ASSERT_NE(CpuElement(edged), CpuElement(sample));
  EXPECT_EQ(ShowEveryPageAndSave(edged), CpuElement(edged));
}

INSTANTIATE_TEST_SUITE_P(Chip, ShownProjectRoundTrip, ::testing::ValuesIn(ChipFilesUnderTest()),
                         [](const ::testing::TestParamInfo<ChipFiles>& info) { return info.param.name; });

// The cases of the chips with GPIO ports.
class ShownGpioProjectRoundTrip : public ShownProjectRoundTrip {};

TEST_P(ShownGpioProjectRoundTrip, WithoutTheGpioSettingsFileEveryValueComesBackAsItWasOpened) {
  WithoutGpioSettings();
  for (const std::string& project : {sample, WithEdgeValues(chip, sample)})
    EXPECT_EQ(ShowEveryPageAndSave(project), CpuElement(project));
}

std::vector<ChipFiles> ChipFilesWithGpio() {
  std::vector<ChipFiles> chips;
  for (const ChipFiles& files : ChipFilesUnderTest())
    if (files.gpioSettings) chips.push_back(files);
  return chips;
}

// Only the chips with GPIO ports have these cases.
INSTANTIATE_TEST_SUITE_P(Chip, ShownGpioProjectRoundTrip, ::testing::ValuesIn(ChipFilesWithGpio()),
                         [](const ::testing::TestParamInfo<ChipFiles>& info) { return info.param.name; });

}  // namespace
