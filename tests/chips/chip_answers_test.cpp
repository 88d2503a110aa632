// Answers, checks and generation that both chip libraries give alike, on a
// project whose UART records are not the settings' channels. Run for each chip (chips_under_test.h).
#include <gtest/gtest.h>

#include <string>

#include "chips_under_test.h"
#include "param_answer.h"

namespace {

// The base class depends on the template parameter, so the cases below must reach its members
// through this->.
template <typename Chip>
class ChipAnswers : public ChipPagesTestOf<Chip> {};
TYPED_TEST_SUITE(ChipAnswers, ChipsUnderTest, ChipNames);

// Wraps the given UART elements in the CPU part of a project with two cores and an empty Kernel.
// The records a loaded project ends up with are therefore exactly those the caller writes, however
// many channels the settings describe.
std::string ProjectWithUarts(const std::string& uarts) {
  return "<?xml version='1.0' encoding='utf-8'?><PelkProject><Kernel/><CPU fileversion='300'><chip/>"
         "<MPCore><Core id='Core0'/><Core id='Core1'/></MPCore>" +
         uarts + "</CPU></PelkProject>";
}

// An index that names no core still counts as answered, with 0 and the empty text. The indexes are
// one past the only core, a negative one, a very large one, and 0 where the settings have no
// MPCore.
TYPED_TEST(ChipAnswers, CoreKeysForAnIndexNamingNoCoreAnswerZeroAndTheEmptyText) {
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
    ASSERT_TRUE(this->LoadSettingsText(
        SettingsXml("<chip name='" + std::string(TypeParam::kName) + "'>" + c.chipContent + "</chip>",
                    c.configurations)));
    // Loading may leave messages behind; clearing them makes the emptiness check below cover just
    // the two queries.
    this->host.ClearMessages();
    EXPECT_EQ(this->QueryInt("CFG_CPU_COREID", c.index), 0) << c.index;
    // The value 0 alone would not prove an answer; lastAnswer tells an answered 0 from a key that
    // was passed on.
    EXPECT_EQ(this->lastAnswer, 1) << c.index;
    EXPECT_EQ(this->QueryText("CFG_CPU_CORE", c.index), "") << c.index;
    EXPECT_EQ(this->lastAnswer, 1) << c.index;
    // Answered here: the this->host is not asked.
    EXPECT_TRUE(this->host.Messages().empty()) << c.index;
  }
  // The core that exists still answers its own values.
  EXPECT_TRUE(this->LoadSettingsText(
      SettingsXml("<chip name='" + std::string(TypeParam::kName) + "'/>", cases[0].configurations)));
  // Core0 carries CoreID 5 and the name Alpha, so the zeros above come from the index and not from
  // settings that were never read.
  EXPECT_EQ(this->QueryInt("CFG_CPU_COREID", 0), 5);
  EXPECT_EQ(this->QueryText("CFG_CPU_CORE", 0), "Alpha");
}

// The register belongs to the channel in the settings, not to a UART record: with a single record
// loaded, index 3 still gives 0xE0004000.
TYPED_TEST(ChipAnswers, UartRegisterComesFromTheSettingsChannelWhateverTheRecords) {
  ASSERT_TRUE(this->LoadSampleSettings());
  ASSERT_TRUE(this->Document().LoadProject(
      this->folder.Write("one.pkx", ProjectWithUarts("<UART name='UART0' enable='true'/>")).c_str()));
  // This precondition gives the case its meaning: with one record, indexes 1 and 3 below have a
  // channel but no record.
  ASSERT_EQ(this->Configs().uarts.size(), 1u);
  const struct {
    int index;
    const char* reg;
  } cases[] = {{0, "0xE0001000"}, {1, "0xE0002000"}, {3, "0xE0004000"}};
  for (const auto& c : cases) {
    this->host.ClearMessages();
    EXPECT_EQ(this->QueryText("CFG_UART_REG", c.index), c.reg) << c.index;
    EXPECT_EQ(this->lastAnswer, 1) << c.index;
    EXPECT_TRUE(this->host.Messages().empty()) << c.index;
  }
  // A record key of a channel without a record is the this->host's.
  this->host.ClearMessages();
  // Index 1 lies past the single record, so this key is passed on as one host message, unlike the
  // register key for the same index.
  this->QueryInt("CFG_UART_IPL", 1);
  EXPECT_EQ(this->host.Messages().size(), 1u);
}

TYPED_TEST(ChipAnswers, KeysThatNearlyMatchGoToTheHost) {
  ASSERT_TRUE(this->LoadSampleSettings());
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
  for (const char* key : keys) {
    this->host.ClearMessages();
    // With no answer from the chip or the host, QueryInt is expected to give -12345, which cannot
    // be mistaken for an answered 0.
    EXPECT_EQ(this->QueryInt(key, 0), -12345) << '"' << key << '"';
    EXPECT_EQ(this->lastAnswer, 0) << '"' << key << '"';
    // One message exactly: the unknown key is passed on once, neither swallowed nor asked twice.
    EXPECT_EQ(this->host.Messages().size(), 1u) << '"' << key << '"';
  }
}

// Log texts that name the UART driver's output.
int UartDriverRuns(const std::vector<std::string>& texts) {
  int runs = 0;
  // The comparison adds 0 or 1, so a text counts once even if it names the file several times.
  for (const std::string& text : texts) runs += text.find("/uart.c :") != std::string::npos;
  return runs;
}

// Loads two projects in turn over settings with four channels. The first uses no UART and must
// pass silently; the second uses UART1 with an empty ID and must give one complaint and one driver
// run.
TYPED_TEST(ChipAnswers, ATwoUartProjectIsWhatTheChecksAndTheGenerationSee) {
  ASSERT_TRUE(this->LoadSettingsText(SettingsXml(
      "<chip name='" + std::string(TypeParam::kName) + "'><peripheral uart='4'/></chip>",
      "<Category "
      "name='UART'><Driver><ScriptFiles><file>uart.c.lua</file></ScriptFiles></Driver></Category>")));
  ASSERT_EQ(this->Configs().uarts.size(), 4u);
  // A used, faulty record of the settings' defaults: the project replaces it.
  this->Configs().uarts[3].enable = true;
  // Used with an empty ID is the very state that Check reports for UART1 further down, so if this
  // record outlived the load, the first Check would fail.
  this->Configs().uarts[3].id = "";
  const std::string out = this->folder.path() + "/out";

  ASSERT_TRUE(this->Document().LoadProject(
      this->folder.Write("unused.pkx", ProjectWithUarts("<UART name='UART0'/><UART name='UART1'/>"))
          .c_str()));
  // The count drops from 4 to 2: loading replaces the default records instead of merging into
  // them, so index 3 is gone.
  ASSERT_EQ(this->Configs().uarts.size(), 2u);
  // Clearing before each step keeps the texts of a check apart from those of a generation.
  this->ClearCollected();
  EXPECT_TRUE(this->Document().Check(&TestFixture::Collect));
  EXPECT_TRUE(this->Texts().empty());
  this->ClearCollected();
  this->Document().Generate(out.c_str(), &TestFixture::Collect);
  // The settings list uart.c.lua, yet neither record is enabled, so the driver must not show up in
  // the output.
  EXPECT_EQ(UartDriverRuns(this->Texts()), 0);

  ASSERT_TRUE(this->Document().LoadProject(
      this->folder
          .Write("used.pkx", ProjectWithUarts("<UART name='UART0'/><UART name='UART1' enable='true'>"
                                              "<CFG_UARTID></CFG_UARTID></UART>"))
          .c_str()));
  this->ClearCollected();
  // The full list is compared, so the unused UART0 must add no complaint of its own.
  EXPECT_FALSE(this->Document().Check(&TestFixture::Collect));
  EXPECT_EQ(this->Texts(), (std::vector<std::string>{"UART1 : デバイスIDが空白です。"}));
  this->ClearCollected();
  this->Document().Generate(out.c_str(), &TestFixture::Collect);
  // Generate is called although Check has just failed, and it still produces the driver, once for
  // the one enabled record.
  EXPECT_EQ(UartDriverRuns(this->Texts()), 1);
}

// A level text from a satellite library is a format for three ints: any
// other conversion, a flag or width, or another count gives the built-in
// text.
TEST(LevelMessageFormat, UsedOnlyWithExactlyTheIntConversions) {
  // Its separators differ from those of the accepted formats below, so each result shows which of
  // the two texts was used.
  const char* const builtIn = "built-in %d-%d/%d";
  const int values[] = {16, 240, 16};
  // A doubled percent sign is literal and uses no value. "%d%%%d%%%d" thus holds three conversions
  // and gives 16%240%16, while "%%d %d %d" holds only two and falls back. A lone percent sign at
  // the end rejects a format even after three good conversions.
  const struct {
    const char* format;
    const char* result;
  } cases[] = {
      {"level %d - %d by %d", "level 16 - 240 by 16"},
      {"%d%%%d%%%d", "16%240%16"},
      {"100%% %d %d %d %%", "100% 16 240 16 %"},
      {"%d %d", "built-in 16-240/16"},
      {"%d %d %d %d", "built-in 16-240/16"},
      {"%%d %d %d", "built-in 16-240/16"},
      {"%d %d %s", "built-in 16-240/16"},
      {"%s %d %d %d", "built-in 16-240/16"},
      {"%d %d %x", "built-in 16-240/16"},
      {"%d %d %u", "built-in 16-240/16"},
      {"%d %d %n", "built-in 16-240/16"},
      {"%5d %d %d", "built-in 16-240/16"},
      {"%ld %d %d", "built-in 16-240/16"},
      {"%d %d %d %", "built-in 16-240/16"},
      {"%", "built-in 16-240/16"},
      {"no numbers", "built-in 16-240/16"},
      {"", "built-in 16-240/16"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatInts(c.format, builtIn, 3, values).str(), c.result) << c.format;
  // The required number of conversions follows the count passed in: with one value "Core %d" is
  // used, while "Core %d %d" falls back to A9.
  const int core[] = {9};
  EXPECT_EQ(FormatInts("Core %d", "A%d", 1, core).str(), "Core 9");
  EXPECT_EQ(FormatInts("Core %d %d", "A%d", 1, core).str(), "A9");
  EXPECT_EQ(FormatInts("Core %x", "A%d", 1, core).str(), "A9");
}

}  // namespace
