// What the TZ2000 library's main job has beyond every chip's (the shared
// cases in tests/chips/main_job_test.cpp): what its sample saves and
// generates, a project with two UARTs, a TZ2100 project, and the keys it
// answers and those it leaves to the host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../chips/main_job_fixture.h"
#include "plugin_fixture.h"

using pelktest::CompileCommand;
using pelktest::CpuPart;
using pelktest::Exists;
using pelktest::kHostProject;
using pelktest::ReadFile;

namespace {

// Root of the source tree, set by the build. The cases find the initial projects, the chip
// description and the style sheets below it.
const std::string kTree = PELK_TREE_DIR;

using Tz2000MainJob = pelktest::ChipMainJobTest<Tz2000Chip>;

}  // namespace

// Follows the sample's values along both ways out of the library: the CPU element of the saved
// project and the generated sources.
TEST_F(Tz2000MainJob, TheSampleSavesAndGeneratesItsValues) {
  ASSERT_EQ(host.Api().NewProject(0), 0);
  ASSERT_EQ(Save(host, "project.pkx"), 1);
  const std::string cpuPart = CpuPart(folder.path() + "/project.pkx");
  // These three must be absent from the CPU element alone, which is why CpuPart cuts it out of the
  // saved file first.
  EXPECT_EQ(cpuPart.find("<IO"), std::string::npos);
  EXPECT_EQ(cpuPart.find("CFG_TIM_CH"), std::string::npos);
  EXPECT_EQ(cpuPart.find("CFG_UART_CLK"), std::string::npos);
  EXPECT_NE(cpuPart.find("<CFG_TIM_CLK>200000000</CFG_TIM_CLK>"), std::string::npos);

  const std::string out = folder.path() + "/out";
  ASSERT_EQ(host.Api().Generate(out.c_str()), 0);
  const std::string cpu = ReadFile(out + "/tz2000_cpu.h");
  EXPECT_NE(cpu.find("#define TZ2000_CPUID 72100"), std::string::npos);
  EXPECT_NE(cpu.find("#define TZ2000_TARGET \"EVB\""), std::string::npos);
  EXPECT_NE(cpu.find("#define TZ2000_CORE1_NAME \"Core1\""), std::string::npos);
  const std::string timer = ReadFile(out + "/timer_config.c");
  EXPECT_NE(timer.find("200000000u, /* input clock (Hz) */"), std::string::npos);
  // 200000000 Hz / 1000 Hz = 200000 clocks for each tick, and the reload value is one less:
  // 199999.
  EXPECT_NE(timer.find("199999u    /* reload value for a 1000 Hz tick */"), std::string::npos);
  EXPECT_NE(timer.find("void tz2000_ptimer_init(void)"), std::string::npos);
  const std::string intc = ReadFile(out + "/intc_config.c");
  // 0xF0 is the level 240 written in hexadecimal.
  EXPECT_NE(intc.find("{TZ2000_PTIMER_IRQ, 0xF0u}, /* private timer */"), std::string::npos);
  const std::string uart = ReadFile(out + "/uart_config.c");
  EXPECT_NE(uart.find("\"DID_UART3\", 0xE0004000u"), std::string::npos);
  EXPECT_NE(uart.find("static uint8_t uart0_tx_buffer[1024];"), std::string::npos);
}

TEST_F(Tz2000MainJob, ATwoUartProjectIsCheckedAndGeneratedWithItsTwoChannels) {
  // The settings name four channels; the project holds two, the first unused
  // (and not checked) and the second used with a level and XON level that
  // break the rules.
  const std::string project = folder.Write(
      "two.pkx",
      "<?xml version='1.0' encoding='utf-8'?><PelkProject><Kernel/><CPU fileversion='300'><chip/><MPCore>"
      "<Core id='Core0'/><Core id='Core1'/></MPCore><UART name='UART0' enable='false'>"
      "<CFG_UARTID></CFG_UARTID></UART><UART name='UART1' enable='true'><CFG_UARTID>DID_B</CFG_UARTID>"
      "<CFG_UART_IPL>8</CFG_UART_IPL><CFG_UART_TXBUFSZ>512</CFG_UART_TXBUFSZ>"
      "<CFG_UART_XON>768</CFG_UART_XON></UART></CPU></PelkProject>");
  ASSERT_EQ(host.Api().OpenProject(project.c_str()), 0);
  // The count follows the UART elements of the opened project, not the four channels of the
  // settings.
  ASSERT_EQ(QueryInt("CFG_UART_COUNT", 0), 2);

  host.ClearMessages();
  // UART0 has an empty identifier too but is disabled, so both expected lines belong to UART1.
  EXPECT_FALSE(host.Api().Check());
  std::vector<std::string> lines;
  for (const pelkhost::HostMessage& line : host.LogLines()) lines.push_back(line.logText);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "UART1 : 割込みレベルは16 - 240の範囲内でかつ16刻みで設定してください。",
                       "UART1 : 受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。"}));

  host.ClearMessages();
  const std::string out = folder.path() + "/out";
  // Generation succeeds although the check has just failed, and the level 8 goes into the table
  // unchanged.
  ASSERT_EQ(host.Api().Generate(out.c_str()), 0);
  // Each matching log line adds 1, so a UART list that ran once per channel would give 2.
  int uartTables = 0;
  for (const pelkhost::HostMessage& line : host.LogLines())
    uartTables += line.logText == out + "/uart_config.c :成功";
  EXPECT_EQ(uartTables, 1);
  const std::string uart = ReadFile(out + "/uart_config.c");
  EXPECT_NE(uart.find("#define TZ2000_UART_CHANNELS 2\n"), std::string::npos);
  // An unused channel keeps its row, with 0 for its use and an empty identifier, so that a
  // channel's number stays its index in the table. Only its buffers are left out, as checked
  // below.
  EXPECT_NE(uart.find("{/* UART0 */\n     0, \"\", 0xE0001000u,"), std::string::npos) << uart;
  EXPECT_NE(uart.find("{/* UART1 */\n     1, \"DID_B\", 0xE0002000u,\n     8u, 512u, 1024u, 768u, 768u,"),
            std::string::npos)
      << uart;
  EXPECT_EQ(uart.find("/* UART2 */"), std::string::npos);
  EXPECT_EQ(uart.find("uart0_tx_buffer"), std::string::npos);
  EXPECT_NE(uart.find("static uint8_t uart1_tx_buffer[512];"), std::string::npos);
  // The status is 0 only when the compiler could be run and accepted the generated file.
  EXPECT_EQ(std::system(CompileCommand(out + "/uart_config.c").c_str()), 0);
}

TEST_F(Tz2000MainJob, TheInitialProjectHoldsItsTimerLevel) {
  char buffer[512] = "";
  // The command writes a text into the caller's buffer, whose size goes along as the first
  // argument. That text is then handed to OpenProjectWithChip as it stands.
  ASSERT_EQ(host.Command(QRINP_CMD_GET_INIT_PROJECT, sizeof buffer, buffer), 1);
  ASSERT_EQ(host.Api().OpenProjectWithChip(buffer), 0);
  EXPECT_EQ(QueryInt("CFG_TIM_IPL", 0), 240);
}

TEST_F(Tz2000MainJob, AProjectOfTheTz2100KeepsOnlyWhatTheTz2000Has) {
  const std::string tz2100 = kTree + "/plugins/init/TZ2100_EVB.pkx";
  // Checked on its own, so that a missing file is reported as such and not as a failed open.
  ASSERT_TRUE(Exists(tz2100));
  ASSERT_EQ(host.Api().OpenProject(tz2100.c_str()), 0);
  // 224 and 24000000 differ from the 240 of the initial project and the 200000000 of the sample,
  // so they can only have been read from the TZ2100 project.
  EXPECT_EQ(QueryInt("CFG_TIM_IPL", 0), 224);
  EXPECT_EQ(QueryInt("CFG_TIM_CLK", 0), 24000000);
  EXPECT_EQ(QueryInt("CFG_UART_COUNT", 0), 4);
  // Saving is what drops the TZ2100's own elements: the file written here must no longer hold
  // them.
  ASSERT_EQ(Save(host, "converted.pkx"), 1);
  const std::string cpu = CpuPart(folder.path() + "/converted.pkx");
  EXPECT_EQ(cpu.find("<IO"), std::string::npos);
  EXPECT_EQ(cpu.find("CFG_TIM_CH"), std::string::npos);
  EXPECT_EQ(cpu.find("CFG_UART_CLK"), std::string::npos);
}

TEST_F(Tz2000MainJob, FortyKeysAnswerAndTheTz2100OnesReachTheHost) {
  ASSERT_EQ(host.Api().NewProject(0), 0);
  const char* intKeys[] = {
      "CFG_INTNOMIN",        "CFG_INTNOMAX",   "CFG_INTNOINC",          "CFG_IMASK_MIN",
      "CFG_IMASK_MAX",       "CFG_IMASK_INC",  "CFG_LOWPOWER_SLEEP",    "CFG_CPUID",
      "CFG_CPU_CORE_COUNT",  "CFG_CPU_COREID", "CFG_INTC_PBIT",         "CFG_INTC_PM",
      "CFG_INTC_PMAX",       "CFG_INTC_PS",    "CFG_INTC_PMIN",         "CFG_TIM_USE",
      "CFG_TIM_IPL",         "CFG_TIM_CLK",    "CFG_PERIPH_UART",       "CFG_UART_COUNT",
      "CFG_PERIPH_UART_USE", "CFG_UART_USE",   "CFG_UART_IPL",          "CFG_UART_TXBUFSZ",
      "CFG_UART_RXBUFSZ",    "CFG_UART_XOFF",  "CFG_UART_XON",          "CFG_UART_RTRG",
      "CFG_UART_TTRG",       "CFG_UART_FIFO",  "CFG_PERIPH_NETBUF_SIZE"};
  const char* textKeys[] = {"CFG_CPU_TARGET", "CFG_CPU_CORE",  "CFG_CPU_CORE_DIR",
                            "CFG_INTC_INIT",  "CFG_TIM_INIT",  "CFG_PERIPH_UARTID",
                            "CFG_UARTID",     "CFG_UART_INIT", "CFG_UART_REG"};
  // 31 number keys and 9 text keys. The sum guards the two lists against a key lost or added
  // unnoticed.
  EXPECT_EQ(sizeof intKeys / sizeof intKeys[0] + sizeof textKeys / sizeof textKeys[0], 40u);
  // The library passes a key it does not know on to the host as a message. Clearing what
  // NewProject sent makes an empty list afterwards mean that the library answered all 40 keys
  // itself.
  host.ClearMessages();
  for (const char* key : intKeys) QueryInt(key, 1);
  for (const char* key : textKeys) QueryText(key, 1);
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(QueryText("CFG_TIM_INIT", 0), "tz2000_ptimer_init");
  EXPECT_EQ(QueryInt("CFG_CPUID", 0), 72100);

  for (const char* key : {"CFG_TIM_CH", "CFG_UART_CLK", "CFG_GPIO_COUNT", "CFG_GPIO_PDR"}) {
    // Cleared for each key, so the one message counted below belongs to this key.
    host.ClearMessages();
    int32_t value = -1;
    QRINpParamQuery query{key, QRINP_PARAM_INT, 0, 0, &value, nullptr};
    host.Command(QRINP_CMD_GET_PARAM, 2, &query);
    ASSERT_EQ(host.Messages().size(), 1u) << key;
    EXPECT_EQ(host.Messages()[0].code, static_cast<UINT>(QRINP_MSG_GET_PARAM));
    EXPECT_EQ(host.Messages()[0].queryName, key);
  }
}

TEST(Tz2000Language, EnglishHostGetsTheSatellitesTextsAndStyleSheet) {
  // Declared before the host and therefore destroyed after it, so the folder outlasts the host
  // that works in it.
  pelktest::TempDir folder;
  pelkhost::PluginHost host;
  // The description named by its whole path.
  pelkhost::StartOptions options = pelktest::ChipStartOptions("TZ2000", "-", 1033);
  options.descriptionFile = kTree + "/cfg/Vorel/PelkVrlCpuTZ2000.xml";
  ASSERT_TRUE(pelktest::StartChipPlugin(host, options));
  // Three violations on purpose: the timer's 248 is above 240, UART0's 225 = 14 * 16 + 1 is off
  // the step, and its identifier is empty.
  const std::string project = folder.Write(
      "bad.pkx",
      "<?xml version='1.0' encoding='utf-8'?><PelkProject><CPU><chip/><MPCore><Core/><Core/></MPCore>"
      "<Timer><CFG_TIM_IPL>248</CFG_TIM_IPL></Timer><UART name='UART0' enable='true'>"
      "<CFG_UARTID></CFG_UARTID><CFG_UART_IPL>225</CFG_UART_IPL></UART></CPU></PelkProject>");
  ASSERT_EQ(host.Api().OpenProject(project.c_str()), 0);
  host.ClearMessages();
  EXPECT_FALSE(host.Api().Check());
  std::vector<std::string> lines;
  for (const pelkhost::HostMessage& line : host.LogLines()) {
    EXPECT_EQ(line.logKind, QRINP_LOG_ERROR);
    lines.push_back(line.logText);
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Timer : Set the interrupt level between 16 and 240 in steps of 16.",
                                      "UART0 : Set the interrupt level between 16 and 240 in steps of 16.",
                                      "UART0 : The device ID is empty."}));

  const std::string saved = folder.Write("en.xml", kHostProject);
  // Saving also puts the style sheet beside the project. It has the same name in each language, so
  // only its content, compared with the 1033 file, shows which one was taken.
  ASSERT_EQ(host.Api().SaveProject(saved.c_str()), 1);
  EXPECT_EQ(ReadFile(folder.path() + "/PelkProject.xsl"),
            ReadFile(kTree + "/cfg/Vorel/Cpu/TZ2000/PelkProject.1033.xsl"));

  // Without a target nothing of the board is copied.
  host.ClearMessages();
  const std::string out = folder.path() + "/out";
  ASSERT_EQ(host.Api().Generate(out.c_str()), 0);
  EXPECT_FALSE(Exists(out + "/tz2000_evb.h"));
  ASSERT_FALSE(host.LogLines().empty());
  // The log's success word follows the host's language as well; the case with two UARTs expects
  // the Japanese one.
  EXPECT_NE(host.LogLines().front().logText.find(" :succeeded"), std::string::npos);
  host.Unload();
}
