// The interrupt-controller page driven like a person. Compiled into each
// chip's test suite (chip_pages_fixture.h names the chip).
#include "chip_pages_fixture.h"
#include "pages/intc_view.h"
#include "pages/page_ids.h"

namespace {

// The sample lets a person edit the count; this makes its use box disabled.
const std::pair<std::string, std::string> kUseDisabled{
    R"(<CheckBox name="IDC_CHK_INTC_USE" checked="true"/>)",
    R"(<CheckBox name="IDC_CHK_INTC_USE" enable="false" checked="true"/>)"};

class IntcPageTest : public ChipPagesTest {
 protected:
  CA9IntcView* Page() { return FindPage<CA9IntcView>(); }
  HWND Bits() { return Item(Page(), IDC_INTC_BITS); }
  HWND Mask() { return Item(Page(), IDC_INTC_MASK); }
};

TEST(IntcPriorityMask, FollowsTheNumberOfBits) {
  const std::pair<int, const char*> cases[] = {{1, "0x80"}, {4, "0xF0"}, {5, "0xF8"}, {8, "0xFF"},
                                               {0, "0x0"},  {9, "0x0"},  {-1, "0x0"}};
  for (const auto& c : cases) EXPECT_EQ(CA9IntcView::FormatPriorityMask(c.first).str(), c.second) << c.first;
}

TEST_F(IntcPageTest, ShowsTheRecordEachTimeItIsShown) {
  NewProject();
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Text(Bits()), "4");
  EXPECT_EQ(Text(Mask()), "0xF0");
  Configs().intc.bits = 8;
  Show(Page());
  EXPECT_EQ(Text(Bits()), "8");
  EXPECT_EQ(Text(Mask()), "0xFF");
  // The use check box is never shown; the sample's description enables it,
  // so that the count can be edited.
  EXPECT_FALSE(::IsWindowVisible(Item(Page(), IDC_INTC_USE)));
  EXPECT_TRUE(Checked(Item(Page(), IDC_INTC_USE)));
  EXPECT_TRUE(Enabled(Item(Page(), IDC_INTC_USE)));
  EXPECT_TRUE(Enabled(Bits()));
  EXPECT_TRUE(events.empty());
}

TEST_F(IntcPageTest, AControllerWhoseUseCannotBeChosenLeavesTheBitsDisabled) {
  BuildWithSample({kUseDisabled});
  Show(Page());
  EXPECT_FALSE(Enabled(Item(Page(), IDC_INTC_USE)));
  EXPECT_FALSE(Enabled(Bits()));
  EXPECT_FALSE(Enabled(Item(Page(), IDC_INTC_BITS_SPIN)));
  EXPECT_FALSE(user.Type(Bits(), "5"));
}

TEST_F(IntcPageTest, AValidCountIsStoredAsItIsTypedAndTheMaskFollows) {
  NewProject();
  Show(Page());
  ASSERT_TRUE(Enabled(Bits()));
  ASSERT_TRUE(user.ReplaceText(Bits(), "5"));
  EXPECT_EQ(Configs().intc.bits, 5);
  EXPECT_EQ(Text(Mask()), "0xF8");

  // 9 lies beyond the range 1..8: nothing is stored, the mask stays.
  ASSERT_TRUE(user.ReplaceText(Bits(), "9"));
  EXPECT_EQ(Configs().intc.bits, 5);
  EXPECT_EQ(Text(Mask()), "0xF8");

  // Leaving the edit clamps the text, and the clamped count is stored.
  ASSERT_TRUE(user.Focus(Item(Page(), IDC_INTC_MASK)));
  EXPECT_EQ(Text(Bits()), "8");
  EXPECT_EQ(Configs().intc.bits, 8);
  EXPECT_EQ(Text(Mask()), "0xFF");
  EXPECT_TRUE(events.empty());
}

TEST_F(IntcPageTest, TheArrowsOfTheUpDownStoreTheCount) {
  NewProject();
  Show(Page());
  ASSERT_TRUE(user.ClickSpin(Item(Page(), IDC_INTC_BITS_SPIN), true));
  EXPECT_EQ(Text(Bits()), "5");
  EXPECT_EQ(Configs().intc.bits, 5);
  EXPECT_EQ(Text(Mask()), "0xF8");
}

TEST_F(IntcPageTest, ApplyWritesTheTypedCountAndTheUseFlagBack) {
  NewProject();
  Show(Page());
  Configs().intc.enable = false;  // the page still shows it used
  ASSERT_TRUE(user.ReplaceText(Bits(), "3"));
  ASSERT_TRUE(user.Type(Bits(), "0"));  // 30 is not stored while typed
  EXPECT_EQ(Configs().intc.bits, 3);
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().intc.bits, 30);
  EXPECT_TRUE(Configs().intc.enable);
}

TEST_F(IntcPageTest, WithoutTheCategoryTheTemplateControlsStillLoadAndSave) {
  std::string settings = ReadFile(SampleSettingsPath());
  // From the controller's category up to the category after it (the timer's).
  const size_t from = settings.find("<Category name=\"INTC\"");
  ASSERT_NE(from, std::string::npos);
  const size_t lineStart = settings.rfind('\n', from) + 1;
  const std::string indent = settings.substr(lineStart, from - lineStart);
  const size_t next = settings.find("\n" + indent + "<Category name=", from);
  ASSERT_NE(next, std::string::npos);
  settings.erase(from, next + 1 + indent.size() - from);
  BuildWith(settings);
  Configs().intc.bits = 6;
  Show(Page());
  EXPECT_EQ(Text(Bits()), "6");
  EXPECT_EQ(Text(Mask()), "0xFC");
  // Without the use description the controller does not count as used.
  EXPECT_FALSE(Enabled(Bits()));
  Configs().intc.bits = 1;
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().intc.bits, 6);
  EXPECT_TRUE(Configs().intc.enable);
}

}  // namespace
