// What the TZ2100 library's main job has beyond every chip's (the shared
// cases in tests/chips/main_job_test.cpp): the values its sample generates,
// its GPIO pins, and every key it answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../chips/main_job_fixture.h"
#include "plugin_fixture.h"

using pelktest::Exists;
using pelktest::kHostProject;
using pelktest::ReadFile;

namespace {

// Root directory of the configuration tree, set by a macro at build time. The language test takes
// the chip description and the expected style sheet from it.
const std::string kTree = PELK_TREE_DIR;

using Tz2100MainJob = pelktest::ChipMainJobTest<Tz2100Chip>;

}  // namespace

TEST_F(Tz2100MainJob, TheGeneratedSampleHoldsItsValues) {
  // The calls on Api() do not share one success value: NewProject, OpenProject and Generate give 0
  // here, while SaveProject gives 1.
  ASSERT_EQ(host.Api().NewProject(0), 0);
  const std::string out = folder.path() + "/out";
  ASSERT_EQ(host.Api().Generate(out.c_str()), 0);
  const std::string cpu = ReadFile(out + "/tz2100_cpu.h");
  // find returns npos when the text does not occur, so each of these checks asks for the exact
  // generated line, including its spacing.
  EXPECT_NE(cpu.find("#define TZ2100_CPUID 2100"), std::string::npos);
  EXPECT_NE(cpu.find("#define TZ2100_TARGET \"EVB\""), std::string::npos);
  EXPECT_NE(cpu.find("#define TZ2100_CORE1_NAME \"Core1\""), std::string::npos);
  const std::string core1 = ReadFile(out + "/core1/core_config.h");
  EXPECT_NE(core1.find("#define TZ2100_THIS_CORE_ID 1"), std::string::npos);
  const std::string uart = ReadFile(out + "/uart_config.c");
  // The ID and the address are searched as one text. The address must therefore stand right behind
  // DID_UART3 and not merely somewhere in the file.
  EXPECT_NE(uart.find("\"DID_UART3\", 0xE0004000u"), std::string::npos);
  EXPECT_NE(uart.find("static uint8_t uart0_tx_buffer[1024];"), std::string::npos);
}

TEST_F(Tz2100MainJob, TheInitialProjectHoldsItsGpioPins) {
  char buffer[512] = "";
  // The command writes the initial project into the buffer, and the same text is then handed to
  // OpenProjectWithChip. The size is passed along so that the answer can be kept within the 512
  // bytes.
  ASSERT_EQ(host.Command(QRINP_CMD_GET_INIT_PROJECT, sizeof buffer, buffer), 1);
  ASSERT_EQ(host.Api().OpenProjectWithChip(buffer), 0);
  // The second argument packs two numbers into one: 2 above the low eight bits and 4 within them,
  // which makes 516. Both queries ask about the same pin.
  EXPECT_EQ(QueryInt("CFG_GPIO_PDR", (2 << 8) | 4), 2);
  EXPECT_EQ(QueryInt("CFG_GPIO_PIN_BIT_INDEX", (2 << 8) | 4), 5);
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
  // 48 number keys and 9 text keys make 57. A key added to either list needs this total raised as
  // well, which guards against one being dropped unnoticed.
  EXPECT_EQ(sizeof intKeys / sizeof intKeys[0] + sizeof textKeys / sizeof textKeys[0], 57u);
  // Creating the project may have sent messages of its own. They are cleared here because the
  // check below takes an empty list as proof.
  host.ClearMessages();
  // The answers are ignored in these two loops; what matters is only that the library handles each
  // key itself and does not pass it on.
  for (const char* key : intKeys) QueryInt(key, 1);
  for (const char* key : textKeys) QueryText(key, 1);
  // None of them reached the host.
  EXPECT_TRUE(host.Messages().empty());
  // Two sample answers, one number and one text, show that the keys are answered with real values
  // and not merely swallowed.
  EXPECT_EQ(QueryInt("CFG_UART_CLK", 3), 48000000);
  EXPECT_EQ(QueryText("CFG_INTC_INIT", 0), "tz2100_intc_init");
}

// 1033 is the Windows language identifier for English (United States). It decides both the wording
// of the check messages and which style sheet is written when the project is saved.
TEST(Tz2100Language, EnglishHostGetsTheSatellitesTextsAndStyleSheet) {
  // Declared before the host, so it is destroyed after it and the files outlive the plugin that
  // uses them.
  pelktest::TempDir folder;
  pelkhost::PluginHost host;
  // The description named by its whole path.
  pelkhost::StartOptions options = pelktest::ChipStartOptions("TZ2100", "-", 1033);
  options.descriptionFile = kTree + "/cfg/Vorel/PelkVrlCpuTZ2100.xml";
  ASSERT_TRUE(pelktest::StartChipPlugin(host, options));
  // The project holds two errors in UART0. Its ID is empty, and its level 225 lies between 16 and
  // 240 but is not a multiple of 16, since 14 * 16 is 224.
  const std::string project = folder.Write(
      "bad.pkx",
      "<?xml version='1.0' encoding='utf-8'?><PelkProject><CPU><chip/><MPCore><Core/><Core/></MPCore>"
      "<Timer enable='false'/><UART name='UART0' enable='true'><CFG_UARTID></CFG_UARTID>"
      "<CFG_UART_IPL>225</CFG_UART_IPL></UART></CPU></PelkProject>");
  ASSERT_EQ(host.Api().OpenProject(project.c_str()), 0);
  // Clears what opening the project may have logged, so the lines gathered below come from Check
  // alone.
  host.ClearMessages();
  EXPECT_FALSE(host.Api().Check());
  std::vector<std::string> lines;
  for (const pelkhost::HostMessage& line : host.LogLines()) {
    EXPECT_EQ(line.logKind, QRINP_LOG_ERROR);
    lines.push_back(line.logText);
  }
  // The order is part of the expectation: the level is reported before the ID, although the ID
  // comes first in the project file.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"UART0 : Set the interrupt level between 16 and 240 in steps of 16.",
                                      "UART0 : The device ID is empty."}));

  const std::string saved = folder.Write("en.xml", kHostProject);
  ASSERT_EQ(host.Api().SaveProject(saved.c_str()), 1);
  // Saving also writes PelkProject.xsl next to the project. Its content must equal the 1033 sheet
  // of the tree exactly.
  EXPECT_EQ(ReadFile(folder.path() + "/PelkProject.xsl"),
            ReadFile(kTree + "/cfg/Vorel/Cpu/TZ2100/PelkProject.1033.xsl"));

  // Without a target nothing of the board is copied.
  host.ClearMessages();
  const std::string out = folder.path() + "/out";
  ASSERT_EQ(host.Api().Generate(out.c_str()), 0);
  EXPECT_FALSE(Exists(out + "/tz2100_evb.h"));
  // front() below needs at least one line; on an empty container its behavior is undefined, so the
  // test stops here if nothing was logged.
  ASSERT_FALSE(host.LogLines().empty());
  EXPECT_NE(host.LogLines().front().logText.find(" :succeeded"), std::string::npos);
  host.Unload();
}
