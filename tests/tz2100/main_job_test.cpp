// The TZ2100 library's main job through the stand-in host, on the sample
// data: new project, save in both flavours, check, generate, and the
// generated sources compile.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../support/chip_host.h"
#include "../support/temp_dir.h"
#include "../support/tree_helpers.h"

using pelktest::ReadFile;
using pelktest::TreeFromXml;
using pelktest::XmlFromTree;

namespace {

const std::string kTree = PELK_TREE_DIR;
const char* const kHostProject =
    "<?xml version='1.0' encoding='utf-8'?>\n<PelkProject><Kernel version='1'><Task name='main'/></Kernel>"
    "</PelkProject>\n";

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

std::string CpuPart(const std::string& path) {
  return XmlFromTree(TreeFromXml(ReadFile(path)).get_child("PelkProject.CPU"));
}

class Tz2100MainJob : public ::testing::Test {
 protected:
  void SetUp() override { Open(host); }

  void Open(pelkhost::PluginHost& h) { ASSERT_TRUE(pelktest::StartChipPlugin(h, "TZ2100")); }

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
  pelktest::TempDir folder;
};

}  // namespace

TEST_F(Tz2100MainJob, NewSaveCheckGenerateAndCompile) {
  ASSERT_EQ(host.Api().NewProject(0), 0);
  ASSERT_EQ(Save(host, "project.pkx"), 1);
  ASSERT_EQ(Save(host, "project.xml"), 1);
  EXPECT_TRUE(Exists(folder.path() + "/PelkProject.xsl"));
  EXPECT_EQ(CpuPart(folder.path() + "/project.pkx"), CpuPart(folder.path() + "/project.xml"));

  host.ClearMessages();
  EXPECT_TRUE(host.Api().Check());
  EXPECT_TRUE(host.LogLines().empty());

  const std::string out = folder.path() + "/out";
  ASSERT_EQ(host.Api().Generate(out.c_str()), 0);
  int results = 0;
  for (const pelkhost::HostMessage& line : host.LogLines()) {
    EXPECT_EQ(line.logKind, QRINP_LOG_RESULT) << line.logText;
    EXPECT_NE(line.logText.find(" :成功"), std::string::npos) << line.logText;
    ++results;
  }
  const char* files[] = {"core0/core_config.h",    "core0/core_exceptions.c",
                         "core0/tz2100_core.h",    "core0/tz2100_core_boot.c",
                         "core1/core_config.h",    "core1/core_exceptions.c",
                         "core1/tz2100_core.h",    "core1/tz2100_core_boot.c",
                         "intc_config.c",          "tz2100_gic.h",
                         "timer_config.c",         "tz2100_timer.h",
                         "uart_config.c",          "tz2100_uart.h",
                         "tz2100_cpu.h",           "gpio_config.c",
                         "tz2100_regs.h",          "extra/cfg_manifest.h",
                         "extra/tz2100_sysinit.c", "tz2100_evb.h"};
  EXPECT_EQ(results, static_cast<int>(sizeof files / sizeof files[0]));
  for (const char* file : files) {
    const std::string path = out + "/" + file;
    ASSERT_TRUE(Exists(path)) << file;
    const std::string command = "cc -std=c99 -Wall -Werror -fsyntax-only -x c '" + path + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << file;
  }
  const std::string cpu = ReadFile(out + "/tz2100_cpu.h");
  EXPECT_NE(cpu.find("#define TZ2100_CPUID 2100"), std::string::npos);
  EXPECT_NE(cpu.find("#define TZ2100_TARGET \"EVB\""), std::string::npos);
  EXPECT_NE(cpu.find("#define TZ2100_CORE1_NAME \"Core1\""), std::string::npos);
  const std::string core1 = ReadFile(out + "/core1/core_config.h");
  EXPECT_NE(core1.find("#define TZ2100_THIS_CORE_ID 1"), std::string::npos);
  const std::string uart = ReadFile(out + "/uart_config.c");
  EXPECT_NE(uart.find("\"DID_UART3\", 0xE0004000u"), std::string::npos);
  EXPECT_NE(uart.find("static uint8_t uart0_tx_buffer[1024];"), std::string::npos);
}

TEST_F(Tz2100MainJob, SavedProjectLoadsBackToTheSameValues) {
  ASSERT_EQ(host.Api().NewProject(0), 0);
  ASSERT_EQ(Save(host, "first.pkx"), 1);

  pelkhost::PluginHost second;
  Open(second);
  const std::string first = folder.path() + "/first.pkx";
  ASSERT_EQ(second.Api().OpenProject(first.c_str()), 0);
  ASSERT_EQ(Save(second, "second.pkx"), 1);
  EXPECT_EQ(CpuPart(first), CpuPart(folder.path() + "/second.pkx"));
  second.Unload();
}

TEST_F(Tz2100MainJob, InitialProjectOpensWithItsChip) {
  char buffer[512] = "";
  ASSERT_EQ(host.Command(QRINP_CMD_GET_INIT_PROJECT, sizeof buffer, buffer), 1);
  const std::string init = buffer;
  EXPECT_NE(init.find("init/TZ2100_EVB.pkx"), std::string::npos);
  ASSERT_EQ(host.Api().OpenProjectWithChip(init.c_str()), 0);
  EXPECT_EQ(QueryInt("CFG_GPIO_PDR", (2 << 8) | 4), 2);
  EXPECT_EQ(QueryInt("CFG_GPIO_PIN_BIT_INDEX", (2 << 8) | 4), 5);
  EXPECT_EQ(QueryInt("CFG_UART_USE", 0), 1);
  EXPECT_EQ(QueryText("CFG_CPU_TARGET", 0), "EVB");
  host.ClearMessages();
  EXPECT_TRUE(host.Api().Check());
}

TEST_F(Tz2100MainJob, EveryKeyAnswersThroughTheHostCommand) {
  ASSERT_EQ(host.Api().NewProject(0), 0);
  const char* intKeys[] = {"CFG_INTNOMIN",
                           "CFG_INTNOMAX",
                           "CFG_INTNOINC",
                           "CFG_IMASK_MIN",
                           "CFG_IMASK_MAX",
                           "CFG_IMASK_INC",
                           "CFG_LOWPOWER_SLEEP",
                           "CFG_CPUID",
                           "CFG_CPU_CORE_COUNT",
                           "CFG_CPU_COREID",
                           "CFG_INTC_PBIT",
                           "CFG_INTC_PM",
                           "CFG_INTC_PMAX",
                           "CFG_INTC_PS",
                           "CFG_INTC_PMIN",
                           "CFG_TIM_USE",
                           "CFG_TIM_CH",
                           "CFG_TIM_IPL",
                           "CFG_TIM_CLK",
                           "CFG_PERIPH_UART",
                           "CFG_UART_COUNT",
                           "CFG_PERIPH_UART_USE",
                           "CFG_UART_USE",
                           "CFG_UART_IPL",
                           "CFG_UART_TXBUFSZ",
                           "CFG_UART_RXBUFSZ",
                           "CFG_UART_XOFF",
                           "CFG_UART_XON",
                           "CFG_UART_CLK",
                           "CFG_UART_RTRG",
                           "CFG_UART_TTRG",
                           "CFG_UART_FIFO",
                           "CFG_GPIO_COUNT",
                           "CFG_GPIO_PIN_IS_NONE",
                           "CFG_GPIO_PIN_BIT_INDEX",
                           "CFG_GPIO_PIN_BIT",
                           "CFG_GPIO_PIN_SHARE_INDEX",
                           "CFG_GPIO_PIN_REG_INDEX",
                           "CFG_GPIO_PDR",
                           "CFG_GPIO_PCR",
                           "CFG_GPIO_PODR",
                           "CFG_GPIO_IEN",
                           "CFG_GPIO_CDS",
                           "CFG_GPIO_IMASK",
                           "CFG_GPIO_INTEV",
                           "CFG_GPIO_INTSE",
                           "CFG_GPIO_INTBE",
                           "CFG_PERIPH_NETBUF_SIZE"};
  const char* textKeys[] = {"CFG_CPU_TARGET", "CFG_CPU_CORE",  "CFG_CPU_CORE_DIR",
                            "CFG_INTC_INIT",  "CFG_TIM_INIT",  "CFG_PERIPH_UARTID",
                            "CFG_UARTID",     "CFG_UART_INIT", "CFG_UART_REG"};
  EXPECT_EQ(sizeof intKeys / sizeof intKeys[0] + sizeof textKeys / sizeof textKeys[0], 57u);
  host.ClearMessages();
  for (const char* key : intKeys) QueryInt(key, 1);
  for (const char* key : textKeys) QueryText(key, 1);
  // None of them reached the host.
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(QueryInt("CFG_UART_CLK", 3), 48000000);
  EXPECT_EQ(QueryText("CFG_INTC_INIT", 0), "tz2100_intc_init");
}

TEST(Tz2100Language, EnglishHostGetsTheSatellitesTextsAndStyleSheet) {
  pelktest::TempDir folder;
  pelkhost::PluginHost host;
  // The description named by its whole path.
  pelkhost::StartOptions options = pelktest::ChipStartOptions("TZ2100", "-", 1033);
  options.descriptionFile = kTree + "/cfg/Vorel/PelkVrlCpuTZ2100.xml";
  ASSERT_TRUE(pelktest::StartChipPlugin(host, options));
  const std::string project = folder.Write(
      "bad.pkx",
      "<?xml version='1.0' encoding='utf-8'?><PelkProject><CPU><chip/><MPCore><Core/><Core/></MPCore>"
      "<Timer enable='false'/><UART name='UART0' enable='true'><CFG_UARTID></CFG_UARTID>"
      "<CFG_UART_IPL>225</CFG_UART_IPL></UART></CPU></PelkProject>");
  ASSERT_EQ(host.Api().OpenProject(project.c_str()), 0);
  host.ClearMessages();
  EXPECT_FALSE(host.Api().Check());
  std::vector<std::string> lines;
  for (const pelkhost::HostMessage& line : host.LogLines()) {
    EXPECT_EQ(line.logKind, QRINP_LOG_ERROR);
    lines.push_back(line.logText);
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{"UART0 : Set the interrupt level between 16 and 240 in steps of 16.",
                                      "UART0 : The device ID is empty."}));

  const std::string saved = folder.Write("en.xml", kHostProject);
  ASSERT_EQ(host.Api().SaveProject(saved.c_str()), 1);
  EXPECT_EQ(ReadFile(folder.path() + "/PelkProject.xsl"),
            ReadFile(kTree + "/cfg/Vorel/Cpu/TZ2100/PelkProject.1033.xsl"));

  // Without a target nothing of the board is copied.
  host.ClearMessages();
  const std::string out = folder.path() + "/out";
  ASSERT_EQ(host.Api().Generate(out.c_str()), 0);
  EXPECT_FALSE(Exists(out + "/tz2100_evb.h"));
  ASSERT_FALSE(host.LogLines().empty());
  EXPECT_NE(host.LogLines().front().logText.find(" :succeeded"), std::string::npos);
  host.Unload();
}
