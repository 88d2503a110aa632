// Answers, checks and generation that both chip libraries give alike, on a
// project whose UART records are not the settings' channels. Compiled into
// each chip's test suite (chip_pages_fixture.h names the chip).
#include <gtest/gtest.h>

#include <string>

#include "chip_pages_fixture.h"

namespace {

// A std::string, so that + can join it to the literals in the settings texts below.
const std::string kChip = kChipUnderTest;

using ChipAnswers = ChipPagesTest;

// A project with two cores and the given UART elements, placed inside CPU after MPCore.
std::string ProjectWithUarts(const std::string& uarts) {
  return "<?xml version='1.0' encoding='utf-8'?><PelkProject><Kernel/><CPU fileversion='300'><chip/>"
         "<MPCore><Core id='Core0'/><Core id='Core1'/></MPCore>" +
         uarts + "</CPU></PelkProject>";
}

// The configuration names a single core, at index 0. Index 1 is just past it, -1 lies below the
// range and 1 << 20 far beyond; in the last case even index 0 names nothing. Each query must still
// count as answered, with 0 or the empty text.
TEST_F(ChipAnswers, CoreKeysForAnIndexNamingNoCoreAnswerZeroAndTheEmptyText) {
  const struct {
    const char* chipContent;
    const char* configurations;
    int index;
  } cases[] = {
      {"", "<Category name='MPCore'><Category name='Core0' CoreName='Alpha' CoreID='5'/></Category>", 1},
      {"", "<Category name='MPCore'><Category name='Core0' CoreName='Alpha' CoreID='5'/></Category>", -1},
      {"", "<Category name='MPCore'><Category name='Core0' CoreName='Alpha' CoreID='5'/></Category>",
       1 << 20},
      {"<peripheral uart='1'/>", "", 0},  // no MPCore at all
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(LoadSettingsText(
        SettingsXml("<chip name='" + kChip + "'>" + c.chipContent + "</chip>", c.configurations)));
    // Cleared in each round so that the check for no messages covers just the two queries below.
    host.ClearMessages();
    EXPECT_EQ(QueryInt("CFG_CPU_COREID", c.index), 0) << c.index;
    EXPECT_EQ(lastAnswer, 1) << c.index;
    EXPECT_EQ(QueryText("CFG_CPU_CORE", c.index), "") << c.index;
    EXPECT_EQ(lastAnswer, 1) << c.index;
    // Answered here: the host is not asked.
    EXPECT_TRUE(host.Messages().empty()) << c.index;
  }
  // The core that exists still answers its own values.
  EXPECT_TRUE(LoadSettingsText(SettingsXml("<chip name='" + kChip + "'/>", cases[0].configurations)));
  // Without this, a library that answered zero and the empty text for every index would pass the
  // cases above.
  EXPECT_EQ(QueryInt("CFG_CPU_COREID", 0), 5);
  EXPECT_EQ(QueryText("CFG_CPU_CORE", 0), "Alpha");
}

// The expected registers lie 0x1000 apart, starting at 0xE0001000 for channel 0, so channel 3
// gives 0xE0004000. Channels 1 and 3 must answer although the project holds a record for UART0
// alone.
TEST_F(ChipAnswers, UartRegisterComesFromTheSettingsChannelWhateverTheRecords) {
  ASSERT_TRUE(LoadSampleSettings());
  ASSERT_TRUE(Document().LoadProject(
      folder.Write("one.pkx", ProjectWithUarts("<UART name='UART0' enable='true'/>")).c_str()));
  // The rest of the test depends on this: with a single record, indexes 1 and 3 have none to draw
  // on.
  ASSERT_EQ(Configs().uarts.size(), 1u);
  const struct {
    int index;
    const char* reg;
  } cases[] = {{0, "0xE0001000"}, {1, "0xE0002000"}, {3, "0xE0004000"}};
  for (const auto& c : cases) {
    host.ClearMessages();
    EXPECT_EQ(QueryText("CFG_UART_REG", c.index), c.reg) << c.index;
    EXPECT_EQ(lastAnswer, 1) << c.index;
    EXPECT_TRUE(host.Messages().empty()) << c.index;
  }
  // A record key of a channel without a record is the host's.
  host.ClearMessages();
  // The returned value does not matter here; the single message shows that the question was passed
  // on.
  QueryInt("CFG_UART_IPL", 1);
  EXPECT_EQ(host.Messages().size(), 1u);
}

TEST_F(ChipAnswers, KeysThatNearlyMatchGoToTheHost) {
  ASSERT_TRUE(LoadSampleSettings());
  // Prefixes of keys, keys with a letter more, less or changed (some sharing
  // the characters a lookup may look at first), and other letter cases.
  const char* const keys[] = {"",
                              "C",
                              "CFG_",
                              "CFG_CPU",
                              "CFG_CP",
                              "CFG_INTC",
                              "CFG_INTC_",
                              "CFG_TIM",
                              "CFG_TIM_",
                              "CFG_GPIO",
                              "CFG_GPIO_",
                              "CFG_UART",
                              "CFG_UART_",
                              "CFG_PERIPH_UAR",
                              "CFG_PERIPH_UART_US",
                              "CFG_PERIPH_UART_USEX",
                              "CFG_UART_IP",
                              "CFG_UART_IPLX",
                              "CFG_UART_XPL",
                              "CFG_UART_IRL",
                              "CFG_UART_ipl",
                              "CFG_UARTIPL",
                              "CFG_UARTI",
                              "CFG_UART_TXBUFSY",
                              "CFG_UART_RXBUFSZZ",
                              "CFG_UART_R",
                              "CFG_UART_COUN",
                              "CFG_UART_CL",
                              "CFG_UARTIDX",
                              "CFG_PERIPH_UARTI",
                              "CFG_PERIPH_UARTIDX",
                              "CFG_PERIPH_UART_USE_",
                              "CFG_INTNOMI",
                              "CFG_LOWPOWER_SLEEPX"};
  // Each key must reach the host exactly once and stay unanswered. Expecting -12345 rather than 0
  // keeps an unanswered query distinct from a real answer of zero.
  for (const char* key : keys) {
    host.ClearMessages();
    EXPECT_EQ(QueryInt(key, 0), -12345) << '"' << key << '"';
    EXPECT_EQ(lastAnswer, 0) << '"' << key << '"';
    EXPECT_EQ(host.Messages().size(), 1u) << '"' << key << '"';
  }
}

// Log texts that name the UART driver's output.
int UartDriverRuns(const std::vector<std::string>& texts) {
  // Counts texts, not occurrences: a text adds 1 however often it holds the pattern. The slash and
  // the " :" keep out longer names such as "uart.c.lua".
  int runs = 0;
  for (const std::string& text : texts) runs += text.find("/uart.c :") != std::string::npos;
  return runs;
}

// Goes from four UART records made by the settings to a project with two UARTs not enabled, then
// to one whose second UART is enabled but has an empty ID. Check and Generate must follow the
// project's records after each load, so the order of the steps matters.
TEST_F(ChipAnswers, ATwoUartProjectIsWhatTheChecksAndTheGenerationSee) {
  ASSERT_TRUE(LoadSettingsText(SettingsXml(
      "<chip name='" + kChip + "'><peripheral uart='4'/></chip>",
      "<Category "
      "name='UART'><Driver><ScriptFiles><file>uart.c.lua</file></ScriptFiles></Driver></Category>")));
  ASSERT_EQ(Configs().uarts.size(), 4u);
  // A used, faulty record of the settings' defaults: the project replaces it.
  Configs().uarts[3].enable = true;
  // An empty ID on an enabled record is the fault that the last Check below reports. If this
  // record outlived the project load, the first Check, which expects success, would fail.
  Configs().uarts[3].id = "";
  const std::string out = folder.path() + "/out";

  ASSERT_TRUE(Document().LoadProject(
      folder.Write("unused.pkx", ProjectWithUarts("<UART name='UART0'/><UART name='UART1'/>")).c_str()));
  // Down from four to two: the project's records replace the earlier ones instead of being merged
  // into them, so index 3 is gone.
  ASSERT_EQ(Configs().uarts.size(), 2u);
  // Emptied before every Check and Generate, so that Texts() holds the output of one run.
  ClearCollected();
  EXPECT_TRUE(Document().Check(&Collect));
  EXPECT_TRUE(Texts().empty());
  ClearCollected();
  Document().Generate(out.c_str(), &Collect);
  // The settings list a UART script, but with no UART enabled it must not run.
  EXPECT_EQ(UartDriverRuns(Texts()), 0);

  ASSERT_TRUE(Document().LoadProject(
      folder
          .Write("used.pkx", ProjectWithUarts("<UART name='UART0'/><UART name='UART1' enable='true'>"
                                              "<CFG_UARTID></CFG_UARTID></UART>"))
          .c_str()));
  ClearCollected();
  EXPECT_FALSE(Document().Check(&Collect));
  // The message says that the device ID is blank. Comparing the whole list also proves that UART0,
  // which is not enabled, is not reported.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"UART1 : デバイスIDが空白です。"}));
  ClearCollected();
  Document().Generate(out.c_str(), &Collect);
  // One run, although the project has two UART records. Generate is called after a failed Check
  // and still produces the driver, so the two do not depend on each other here.
  EXPECT_EQ(UartDriverRuns(Texts()), 1);
}

}  // namespace
