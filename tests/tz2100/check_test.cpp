// The check before generation: interrupt levels by the priority bits, the
// UART's device id and buffer levels, one error record per violation.
#include "plugin_fixture.h"

namespace {

// Adds nothing to the base; it gives these cases a suite name of their own.
class Tz2100CheckTest : public Tz2100PluginTest {};

}  // namespace

TEST_F(Tz2100CheckTest, EveryViolationInOrderAsErrorRecords) {
  ASSERT_TRUE(LoadSampleSettings());
  // With the UARTs off, the timer is what remains to be judged, and its sample level passes. This
  // is the clean starting point for the violations below.
  for (CUart& uart : Configs().uarts) uart.enable = false;
  ClearCollected();
  EXPECT_TRUE(Document().Check(&Collect));
  EXPECT_TRUE(Records().empty());

  Configs().timer.level = 200;  // inside 16..240 but no multiple of 16
  Configs().uarts[0].enable = true;
  // 225 is inside 16..240 but is 14 * 16 + 1, so the step rule rejects it.
  Configs().uarts[0].level = 225;
  Configs().uarts[1].enable = true;
  // One UART may break several rules: the check goes on after the blank id and also reports the
  // buffer levels. UART2 stays disabled and yields no record.
  Configs().uarts[1].id = "";
  Configs().uarts[1].xoff = 1024;  // rx 1024 is not above it
  Configs().uarts[3].enable = true;
  Configs().uarts[3].xon = 768;  // xoff 768 is not above it
  ClearCollected();
  EXPECT_FALSE(Document().Check(&Collect));
  const std::string level = "割込みレベルは16 - 240の範囲内でかつ16刻みで設定してください。";
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Timer : " + level, "UART0 : " + level, "UART1 : デバイスIDが空白です。",
                         "UART1 : 受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。",
                         "UART3 : 受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。"}));
  for (size_t i = 0; i < Records().size(); ++i) {
    // The record's text lives for the call only; its copy is in Texts().
    EXPECT_EQ(Records()[i].kind, QRINP_LOG_ERROR);
    EXPECT_EQ(Records()[i].reserved, 0);
    // The length counts bytes, not characters, which matters for these multi-byte texts.
    EXPECT_EQ(Records()[i].length, static_cast<int32_t>(Texts()[i].size()));
  }
}

TEST_F(Tz2100CheckTest, LevelRules) {
  ASSERT_TRUE(LoadSampleSettings());
  for (CUart& uart : Configs().uarts) uart.enable = false;
  Configs().uarts[2].enable = true;
  // With 4 bits a UART level must be a multiple of 16 in 16..240; with 5 bits it is a multiple of
  // 8 in 8..248, so 8 and 248 pass. The timer does not follow the bits: 224 still passes with 9 of
  // them, where the UART fails. With 0 bits, level 0 fits the range 0..0 and the zero step is not
  // applied.
  struct Case {
    int bits;
    int uartLevel;
    int timerLevel;
    size_t messages;
  } cases[] = {
      {4, 224, 224, 0}, {4, 16, 240, 0},  {4, 240, 16, 0}, {4, 8, 224, 1},   {4, 256, 224, 1}, {4, 224, 0, 1},
      {4, 224, 256, 1}, {4, 224, -16, 1}, {5, 8, 224, 0},  {5, 248, 224, 0}, {9, 224, 224, 1}, {0, 0, 224, 0},
  };
  for (const Case& c : cases) {
    Configs().intc.bits = c.bits;
    Configs().uarts[2].level = c.uartLevel;
    Configs().timer.level = c.timerLevel;
    // Records pile up across calls, so each case starts from an empty collection.
    ClearCollected();
    Document().Check(&Collect);
    EXPECT_EQ(Records().size(), c.messages) << c.bits << " " << c.uartLevel << " " << c.timerLevel;
  }
  // Bits outside 1..8 make the range 0..0 with no step.
  Configs().intc.bits = 9;
  Configs().uarts[2].level = 224;
  Configs().timer.level = 224;
  ClearCollected();
  Document().Check(&Collect);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0], "UART2 : 割込みレベルは0 - 0の範囲内でかつ0刻みで設定してください。");
}

TEST_F(Tz2100CheckTest, WithoutCoresTheTimerIsNotChecked) {
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2100'><peripheral uart='0'/></chip>", "")));
  // Level 3 would break the sample's 16..240 rule, but the timer takes its limits from a core and
  // here there is none.
  Configs().timer.level = 3;
  ClearCollected();
  EXPECT_TRUE(Document().Check(&Collect));
}

TEST_F(Tz2100CheckTest, ACoreStepOfZeroLeavesOnlyTheTimersRange) {
  ASSERT_TRUE(LoadSampleSettings());
  for (CUart& uart : Configs().uarts) uart.enable = false;
  Configs().timer.enable = true;
  // The timer's limits come from the first core. A step of 0 switches the multiple test off, so 17
  // and 239 pass; both bounds are inclusive, and the message prints the step as 0.
  Configs().cores.front().imaskLower = 16;
  Configs().cores.front().imaskUpper = 240;
  Configs().cores.front().imaskStep = 0;
  const struct {
    int level;
    bool passes;
  } cases[] = {{16, true}, {17, true}, {239, true}, {240, true}, {15, false}, {241, false}, {-1, false}};
  for (const auto& c : cases) {
    Configs().timer.level = c.level;
    ClearCollected();
    EXPECT_EQ(Document().Check(&Collect), c.passes) << c.level;
    EXPECT_EQ(Texts(), c.passes
                           ? std::vector<std::string>{}
                           : std::vector<std::string>{"Timer : 割込みレベルは16 - 240の範囲内でかつ0刻みで"
                                                      "設定してください。"})
        << c.level;
  }
}
