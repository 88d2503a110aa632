// The cyclic timer's page driven like a person, with the interrupt service
// routine it keeps at the host.
#include "pages/page_ids.h"
#include "pages/timer_gpio_page_ids.h"
#include "pages/timer_view.h"
#include "pages_fixture.h"

using namespace tz2100;

namespace {

using Events = std::vector<std::string>;

// The tests edit the page or change the record through Configs(), then compare the record and
// events, the log of what the host was told. An entry such as "add Isr tim0 224" gives the action,
// the channel and the level.
class TimerPageTest : public Tz2100PagesTest {
 protected:
  CTimerView* Page() { return FindPage<CTimerView>(); }
  HWND Channel() { return Item(Page(), IDC_TIMER_CHANNEL); }
  HWND Level() { return Item(Page(), IDC_TIMER_LEVEL); }
  HWND Clock() { return Item(Page(), IDC_TIMER_CLOCK); }
};

TEST_F(TimerPageTest, BuildingThePagesDeclaresTheUsedChannelsRoutine) {
  // Calls the plugin itself, because after the fixture's NewProject() the event list is empty, as
  // the next test shows. Channel 0 and level 224 are a new project's values.
  ASSERT_EQ(plugin->NewProject(0), 0);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "add Isr tim0 224");
}

TEST_F(TimerPageTest, ShowsTheRecordAndDeclaresItsRoutineEachTime) {
  NewProject();
  Configs().timer.channel = 2;
  Configs().timer.level = 160;
  Configs().timer.clock = 5000000000ull;  // beyond 32 bits
  Show(Page());
  EXPECT_EQ(Selection(Channel()), 2);
  EXPECT_EQ(Text(Level()), "160");
  EXPECT_EQ(Text(Clock()), "5000000000");
  // The channel was changed in the record and not by a pick, so showing the page gives an add
  // alone, without a remove for channel 0.
  EXPECT_EQ(events, (Events{"add Isr tim2 160"}));
  // The use box is hidden, but its tick still governs the other controls; the next test has it
  // unticked.
  EXPECT_FALSE(::IsWindowVisible(Item(Page(), IDC_TIMER_USE)));
  EXPECT_TRUE(Enabled(Channel()));
  EXPECT_TRUE(Enabled(Level()));
  EXPECT_TRUE(Enabled(Clock()));
}

TEST_F(TimerPageTest, ShowingATimerNotUsedWithdrawsItsRoutineAndDisablesTheControls) {
  NewProject();
  Configs().timer.enable = false;
  Show(Page());
  EXPECT_EQ(events, (Events{"remove Isr tim0 224"}));
  EXPECT_FALSE(Checked(Item(Page(), IDC_TIMER_USE)));
  for (int id :
       {IDC_TIMER_CHANNEL, IDC_TIMER_LEVEL, IDC_TIMER_LEVEL_SPIN, IDC_TIMER_CLOCK, IDC_TIMER_CLOCK_SPIN})
    EXPECT_FALSE(Enabled(Item(Page(), id))) << id;
  // Written back unchanged.
  EXPECT_EQ(Apply(), 1);
  EXPECT_FALSE(Configs().timer.enable);
}

TEST_F(TimerPageTest, PickingAnotherChannelMovesTheRoutineWithTheLevelShown) {
  NewProject();
  Show(Page());
  events.clear();
  // Picking the channel already stored must not withdraw and declare the routine again.
  ASSERT_TRUE(user.PickComboItem(Channel(), 0));  // the stored one
  EXPECT_TRUE(events.empty());

  ASSERT_TRUE(user.ReplaceText(Level(), "64"));
  // Drops the update that typing 64 caused, so what follows comes from the pick.
  events.clear();
  ASSERT_TRUE(user.PickComboItem(Channel(), "チャンネル1"));
  // Leaving the edit rewrites its text, which updates the routine once more.
  EXPECT_EQ(events, (Events{"update Isr tim0 64", "remove Isr tim0 64", "add Isr tim1 64"}));
  EXPECT_EQ(Configs().timer.channel, 1);
  EXPECT_EQ(Configs().timer.level, 64);
}

TEST_F(TimerPageTest, PickingAChannelAfterAnOutOfRangeLevelTakesTheClampedLevel) {
  NewProject();
  Show(Page());
  // 7 is below the minimum of 16, so the record keeps 224 until the edit is left.
  ASSERT_TRUE(user.ReplaceText(Level(), "7"));
  EXPECT_EQ(Configs().timer.level, 224);
  events.clear();
  // The pick moves the focus, so the edit clamps its text before the pick.
  ASSERT_TRUE(user.PickComboItem(Channel(), 3));
  // The remove and the add carry 16, neither the typed 7 nor the earlier 224.
  EXPECT_EQ(events, (Events{"update Isr tim0 16", "remove Isr tim0 16", "add Isr tim3 16"}));
}

TEST_F(TimerPageTest, ALevelIsStoredOnlyWithinTheRangeAndLeavingTheEditClampsIt) {
  NewProject();
  Show(Page());
  events.clear();
  ASSERT_TRUE(user.ReplaceText(Level(), "7"));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Configs().timer.level, 224);
  ASSERT_TRUE(user.Focus(Clock()));
  EXPECT_EQ(Text(Level()), "16");
  EXPECT_EQ(Configs().timer.level, 16);
  EXPECT_EQ(events, (Events{"update Isr tim0 16"}));

  events.clear();
  ASSERT_TRUE(user.ReplaceText(Level(), "48"));  // 4 is below the range
  EXPECT_EQ(events, (Events{"update Isr tim0 48"}));
  EXPECT_EQ(Configs().timer.level, 48);
}

TEST_F(TimerPageTest, TheClockReachesTheRecordOnlyThroughApply) {
  NewProject();
  Show(Page());
  events.clear();
  ASSERT_TRUE(user.ReplaceText(Clock(), "48000000"));
  EXPECT_EQ(Configs().timer.clock, 24000000u);
  // Leaving this edit checks its text but stores nothing, unlike leaving the level's edit.
  ASSERT_TRUE(user.Focus(Level()));
  EXPECT_EQ(Text(Clock()), "48000000");
  EXPECT_EQ(Configs().timer.clock, 24000000u);
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().timer.clock, 48000000u);
  EXPECT_TRUE(Configs().timer.enable);
  EXPECT_EQ(Configs().timer.channel, 0);
  // The routine is declared by channel and level, so a new clock tells the host nothing.
  EXPECT_TRUE(events.empty());
}

TEST_F(TimerPageTest, LeavingTheClockEditClampsItToItsRange) {
  NewProject();
  Show(Page());
  ASSERT_TRUE(user.ReplaceText(Clock(), "0"));
  ASSERT_TRUE(user.Focus(Level()));
  EXPECT_EQ(Text(Clock()), "1");
}

TEST_F(TimerPageTest, WithoutTheCategoryThePageSendsNothingAndWritesTheRecordBack) {
  std::string settings = ReadFile(config + "/Vorel/Cpu/TZ2100/TZ2100.ormel.xml");
  const size_t from = settings.find("<Category name=\"Timer\"");
  const size_t to = settings.find("<Category name=\"UART\"");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  settings.erase(from, to - from);
  folder.Write("TZ2100_gpio.ormel.xml", ReadFile(config + "/Vorel/Cpu/TZ2100/TZ2100_gpio.ormel.xml"));
  BuildWith(settings);
  Configs().timer.level = 96;
  Configs().timer.clock = 12000000;
  Show(Page());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Text(Level()), "96");
  EXPECT_EQ(Text(Clock()), "12000000");
  EXPECT_EQ(::SendMessageA(Channel(), CB_GETCOUNT, 0, 0), 0);
  EXPECT_FALSE(Enabled(Level()));  // no use description: not used
  // Changed behind the page's back: Apply must bring back the 96 its edit shows, which proves that
  // it writes the record even while the controls are disabled.
  Configs().timer.level = 1;
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().timer.level, 96);
  EXPECT_EQ(Configs().timer.clock, 12000000u);
  EXPECT_EQ(Configs().timer.channel, 0);
}

TEST_F(TimerPageTest, AChannelIsSelectedByTheItemCarryingItNotByAPrefixOfItsText) {
  // "Ch1" is the start of "Ch10", which comes first.
  BuildWithSample({{R"(<Item text="チャンネル0" data="0"/>
          <Item text="チャンネル1" data="1"/>)",
                    R"(<Item text="Ch10" data="10"/>
          <Item text="Ch1" data="1"/>)"}});
  // The order matters: 10 as the last leaves Ch10 selected, which the check with channel 7 below
  // relies on. Selecting by text prefix would take Ch10 for channel 1 as well.
  for (int channel : {1, 10}) {
    Configs().timer.channel = channel;
    Show(Page());
    EXPECT_EQ(Text(Channel()), "Ch" + std::to_string(channel));
    EXPECT_EQ(Apply(), 1);
    EXPECT_EQ(Configs().timer.channel, channel);
  }
  // A channel no item carries leaves the selection as it is.
  Configs().timer.channel = 7;
  Show(Page());
  EXPECT_EQ(Text(Channel()), "Ch10");
}

TEST_F(TimerPageTest, APageOfAnEarlierProjectAppliesTheChannelItShowsAfterTheListChanged) {
  NewProject();
  CTimerView* first = Page();
  Show(first);
  ASSERT_TRUE(user.PickComboItem(Channel(), "チャンネル2"));
  // A second project whose settings lack channel 1: the earlier page stays on
  // display with its own list.
  BuildWithSample({{R"(<Item text="チャンネル1" data="1"/>)", ""}});
  // The pages of both projects stand side by side: position 0 is the earlier one, 1 the new one.
  ASSERT_NE(FindPage<CTimerView>(1), nullptr);
  // The page shows channel 2 at position 2 of its list of 0, 1, 2, 3. In the new list of 0, 2, 3
  // that position is channel 3, so Apply has to take the number from the page's own list.
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().timer.channel, 2);
  // Shown again, it offers the new list and shows the stored channel.
  Show(first);
  EXPECT_EQ(::SendMessageA(Item(first, IDC_TIMER_CHANNEL), CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(Text(Item(first, IDC_TIMER_CHANNEL)), "チャンネル2");
}

}  // namespace
