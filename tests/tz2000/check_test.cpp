// The TZ2000's checks: the private timer's and the UART channels' levels by
// the priority-bit rule, the device identifiers and the buffer levels.
#include "plugin_fixture.h"

namespace {

// The message for four priority bits: levels 16 to 240 in steps of 16. The cases put the name of
// the timer or channel in front of it.
const std::string kLevel16 = "割込みレベルは16 - 240の範囲内でかつ16刻みで設定してください。";

// Starts each case from the sample settings with all UART channels off, so that a case enables
// just the channels whose messages it expects.
class Tz2000CheckTest : public Tz2000PluginTest {
 protected:
  void SetUp() override {
    Tz2000PluginTest::SetUp();
    ASSERT_TRUE(LoadSampleSettings());
    for (CUart& uart : Configs().uarts) uart.enable = false;
    ClearCollected();
  }
  // Clears what was collected before, so the returned texts belong to this run alone. The result
  // of the check itself goes to checkResult, which holds the latest run's value.
  std::vector<std::string> Check() {
    ClearCollected();
    checkResult = Document().Check(&Collect);
    return Texts();
  }
  bool checkResult = false;
};

}  // namespace

TEST_F(Tz2000CheckTest, TimerLevelByThePriorityBits) {
  // The expectations fit a step of 2^(8 - bits), with the step as the lowest level and 256 - step
  // as the highest. Four bits give 16 to 240 by 16: 248 is too high, and 232 = 14 * 16 + 8 misses
  // the step. One bit leaves 128 alone, eight bits allow 1 to 255, and a count outside 1 to 8
  // allows nothing.
  struct Case {
    int bits;
    int32_t level;
    bool passes;
  } cases[] = {{4, 240, true}, {4, 16, true},   {4, 248, false}, {4, 8, false},   {4, 232, false},
               {4, 0, false},  {4, -16, false}, {8, 1, true},    {8, 255, true},  {8, 0, false},
               {1, 128, true}, {1, 64, false},  {0, 0, false},   {9, 240, false}, {-1, 240, false}};
  for (const Case& c : cases) {
    Configs().intc.bits = c.bits;
    Configs().ptimer.level = c.level;
    const std::vector<std::string> messages = Check();
    EXPECT_EQ(checkResult, c.passes) << c.bits << " " << c.level;
    EXPECT_EQ(messages.size(), c.passes ? 0u : 1u) << c.bits << " " << c.level;
    if (!messages.empty()) {
      // "Timer : " is 8 characters long, so this compares the prefix only; the bounds in the rest
      // change with the bits.
      EXPECT_EQ(messages[0].compare(0, 8, "Timer : "), 0);
    }
  }
  Configs().intc.bits = 4;
  Configs().ptimer.level = 248;
  EXPECT_EQ(Check(), (std::vector<std::string>{"Timer : " + kLevel16}));
  Configs().intc.bits = 9;
  EXPECT_EQ(Check(),
            (std::vector<std::string>{"Timer : 割込みレベルは0 - 0の範囲内でかつ0刻みで設定してください。"}));
}

TEST_F(Tz2000CheckTest, ADisabledTimerIsNeverChecked) {
  Configs().ptimer.enable = false;
  Configs().ptimer.level = 3;
  // With 0 bits no level passes, so an empty result shows that the disabled timer is skipped and
  // not merely found valid.
  Configs().intc.bits = 0;
  EXPECT_TRUE(Check().empty());
  EXPECT_TRUE(checkResult);
}

TEST_F(Tz2000CheckTest, EveryViolationOnceInOrderAsErrorRecords) {
  // The expected order is the timer first, then the channels by rising number, and within a
  // channel the level, the identifier and the buffer levels.
  Configs().ptimer.level = 8;
  CUart& first = Configs().uarts[1];
  first.enable = true;
  // 200 = 12 * 16 + 8 lies within the range but off the step.
  first.level = 200;
  first.id = "";
  // Receive size and XOFF level are both 100. The rule wants each value strictly greater than the
  // next, so equality already breaks it.
  first.rxBuffer = 100;
  first.xoff = 100;
  CUart& second = Configs().uarts[3];
  second.enable = true;
  second.xon = second.xoff;
  Configs().uarts[2].id = "";  // disabled: not checked
  EXPECT_EQ(Check(), (std::vector<std::string>{
                         "Timer : " + kLevel16,
                         "UART1 : " + kLevel16,
                         "UART1 : デバイスIDが空白です。",
                         "UART1 : 受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。",
                         "UART3 : 受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。",
                     }));
  EXPECT_FALSE(checkResult);
  for (size_t i = 0; i < Records().size(); ++i) {
    EXPECT_EQ(Records()[i].kind, QRINP_LOG_ERROR);
    EXPECT_EQ(Records()[i].reserved, 0);
    // The length counts the bytes of the text, without a terminator.
    EXPECT_EQ(Records()[i].length, static_cast<int32_t>(Texts()[i].size()));
  }
}

// Every bound of the priority rule lies within 0..255, so a negative level
// fails whether it is compared signed or unsigned.
TEST_F(Tz2000CheckTest, ChannelLevelsByThePriorityBits) {
  // With the timer off, a failing level gives one message, from channel 2 alone.
  Configs().ptimer.enable = false;
  Configs().uarts[2].enable = true;
  struct Case {
    int bits;
    int32_t level;
    bool passes;
  } cases[] = {{4, 224, true}, {4, 16, true},   {4, 240, true}, {4, 225, false}, {4, 256, false},
               {4, 0, false},  {4, -16, false}, {8, 1, true},   {8, 255, true},  {8, -1, false},
               {1, 128, true}, {1, 0, false},   {0, 0, false},  {9, 0, false},   {-1, 0, false}};
  for (const Case& c : cases) {
    Configs().intc.bits = c.bits;
    Configs().uarts[2].level = c.level;
    const std::vector<std::string> messages = Check();
    EXPECT_EQ(checkResult, c.passes) << c.bits << " " << c.level;
    EXPECT_EQ(messages.size(), c.passes ? 0u : 1u) << c.bits << " " << c.level;
  }
  // A count outside 1..8 allows no level at all, not even the bounds' 0.
  Configs().intc.bits = 9;
  Configs().uarts[2].level = 0;
  EXPECT_EQ(Check(),
            (std::vector<std::string>{"UART2 : 割込みレベルは0 - 0の範囲内でかつ0刻みで設定してください。"}));
}

TEST_F(Tz2000CheckTest, WithoutCoresTheTimerIsStillChecked) {
  // No cores and no UART channels, so the timer is the one thing left that can give a message.
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2000'><peripheral uart='0'/></chip>", "")));
  ASSERT_TRUE(Configs().cores.empty());
  Configs().intc.bits = 4;
  Configs().ptimer.enable = true;
  Configs().ptimer.level = 8;
  EXPECT_EQ(Check(), (std::vector<std::string>{"Timer : " + kLevel16}));
  Configs().ptimer.level = 240;
  EXPECT_TRUE(Check().empty());
  EXPECT_TRUE(checkResult);
}
