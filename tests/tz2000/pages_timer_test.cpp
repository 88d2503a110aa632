// The TZ2000 private-timer page driven like a person, with the routine it
// keeps at the host.
#include "pages/ptimer_page_ids.h"
#include "pages/ptimer_view.h"
#include "pages_fixture.h"

using namespace tz2000;

namespace {

using Events = std::vector<std::string>;

// Fetches the page and its controls afresh whenever they are needed, because several tests rebuild
// the pages with changed settings.
class PTimerPageTest : public Tz2000PagesTest {
 protected:
  CA9PTimerView* Page() { return FindPage<CA9PTimerView>(); }
  HWND Level() { return Item(Page(), IDC_PTIMER_LEVEL); }
  HWND Clock() { return Item(Page(), IDC_PTIMER_CLOCK); }
};

}  // namespace

TEST_F(PTimerPageTest, BuildingDeclaresTheRoutineAndShowsTheRecord) {
  // The fixture's NewProject helper is bypassed so that the first event of building can be seen.
  ASSERT_EQ(plugin->NewProject(0), 0);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "add Isr ptim 240");
  Configs().ptimer.level = 160;
  // The value is 2^32 + 16, so both showing and applying have to keep all 64 bits.
  Configs().ptimer.clock = (uint64_t{1} << 32) + 16;
  events.clear();
  Show(Page());
  EXPECT_EQ(Text(Level()), "160");
  EXPECT_EQ(Text(Clock()), "4294967312");
  // A second add, not an update, is sent when the page is shown, and it takes its level from the
  // record.
  EXPECT_EQ(events, (Events{"add Isr ptim 160"}));
  EXPECT_FALSE(::IsWindowVisible(Item(Page(), IDC_PTIMER_USE)));
  EXPECT_TRUE(Enabled(Level()));
  // The sample's clock description is disabled.
  EXPECT_FALSE(Enabled(Clock()));
  // The hidden check box keeps the use flag; the full clock is written back.
  EXPECT_EQ(Apply(), 1);
  EXPECT_TRUE(Configs().ptimer.enable);
  EXPECT_EQ(Configs().ptimer.clock, (uint64_t{1} << 32) + 16);
}

TEST_F(PTimerPageTest, TypingALevelStoresOnlyValuesWithinTheSpinRange) {
  NewProject();
  Show(Page());
  events.clear();
  // A value outside the range, here 8 against a lower bound of 16, changes neither the record nor
  // the host's routine.
  ASSERT_TRUE(user.ReplaceText(Level(), "8"));
  EXPECT_EQ(Configs().ptimer.level, 240);
  EXPECT_TRUE(events.empty());
  // Passes through "9", which is too small, before "96" is accepted; the last event therefore
  // carries the complete number.
  ASSERT_TRUE(user.ReplaceText(Level(), "96"));
  EXPECT_EQ(Configs().ptimer.level, 96);
  EXPECT_EQ(events.back(), "update Isr ptim 96");
}

TEST_F(PTimerPageTest, LeavingTheLevelClampsItAndTheClockIsTakenOnlyByApply) {
  // Drops enable="false" from the sample's clock description, since a disabled field could not be
  // typed into.
  BuildWithSample(
      {{"<SpinBox name=\"IDC_ED_PTIMER_CLK\" enable=\"false\"", "<SpinBox name=\"IDC_ED_PTIMER_CLK\""}});
  Show(Page());
  ASSERT_TRUE(user.ReplaceText(Level(), "999"));
  // Typed one character at a time: "99" was within the range, "999" is not.
  EXPECT_EQ(Configs().ptimer.level, 99);
  events.clear();
  // The move to the clock field is what makes the level edit lose the focus and clamp 99, shown as
  // "999", to 240.
  ASSERT_TRUE(user.ReplaceText(Clock(), "5000000000"));
  // Leaving the level edit clamped it to the upper bound, which is stored.
  EXPECT_EQ(Text(Level()), "240");
  EXPECT_EQ(Configs().ptimer.level, 240);
  EXPECT_EQ(events, (Events{"update Isr ptim 240"}));
  // The record still has the sample's clock here; the typed one arrives with Apply, after the
  // focus has moved back.
  EXPECT_EQ(Configs().ptimer.clock, 200000000u);
  user.Focus(Level());
  EXPECT_EQ(Text(Clock()), "5000000000");
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().ptimer.clock, 5000000000u);
}

TEST_F(PTimerPageTest, ANegativeLowerBoundStoresNothingWhileTyping) {
  BuildWithSample(
      {{"name=\"IDC_ED_PTIMER_IMASK\" lower=\"16\"", "name=\"IDC_ED_PTIMER_IMASK\" lower=\"-16\""}});
  Show(Page());
  events.clear();
  // Neither "3" nor "32" is stored, although both are above the lower bound of -16.
  ASSERT_TRUE(user.ReplaceText(Level(), "32"));
  EXPECT_EQ(Configs().ptimer.level, 240);
  EXPECT_TRUE(events.empty());
}

TEST_F(PTimerPageTest, TheHiddenUseCheckBoxWritesTheStoredFlagBackEitherWay) {
  // Apply must return the flag as it was loaded, because the user cannot see the box that holds
  // it. The level edit is enabled or disabled along with it.
  for (bool enable : {false, true, false}) {
    NewProject();
    Configs().ptimer.enable = enable;
    Show(Page());
    EXPECT_EQ(Checked(Item(Page(), IDC_PTIMER_USE)), enable);
    EXPECT_EQ(Enabled(Level()), enable);
    EXPECT_EQ(events, (Events{std::string(enable ? "add" : "remove") + " Isr ptim 240"}));
    EXPECT_EQ(Apply(), 1);
    EXPECT_EQ(Configs().ptimer.enable, enable);
  }
}

// The box is never shown, but a click sent to it still reaches the page.
TEST_F(PTimerPageTest, AClickOnTheHiddenUseBoxStoresTheFlagAndFollowsItAtOnce) {
  NewProject();
  Configs().ptimer.level = 96;
  Show(Page());
  events.clear();
  const HWND use = Item(Page(), IDC_PTIMER_USE);
  ::SendMessageA(use, BM_CLICK, 0, 0);
  EXPECT_FALSE(Checked(use));
  EXPECT_FALSE(Configs().ptimer.enable);
  EXPECT_EQ(events, (Events{"remove Isr ptim 96"}));
  EXPECT_FALSE(Enabled(Level()));
  EXPECT_FALSE(Enabled(Item(Page(), IDC_PTIMER_LEVEL_SPIN)));
  events.clear();
  ::SendMessageA(use, BM_CLICK, 0, 0);
  EXPECT_TRUE(Configs().ptimer.enable);
  EXPECT_EQ(events, (Events{"add Isr ptim 96"}));
  EXPECT_TRUE(Enabled(Level()));
  EXPECT_TRUE(Enabled(Item(Page(), IDC_PTIMER_LEVEL_SPIN)));
}

TEST_F(PTimerPageTest, WithoutThePrivateTimerCategoryTheControlsStayAsCreated) {
  BuildWith(SettingsXml("<chip name='TZ2000'><peripheral uart='1'/></chip>", ""));
  events.clear();
  Show(Page());
  // The page still declares a routine, the default one without a name, at level 240.
  EXPECT_EQ(events, (Events{"add Isr  240"}));
  // No description enables the two edits, so they stay disabled, and the level keeps its initial
  // text.
  EXPECT_FALSE(Enabled(Level()));
  EXPECT_FALSE(Enabled(Clock()));
  EXPECT_EQ(Text(Level()), "240");
}
