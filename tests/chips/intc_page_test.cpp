// The interrupt-controller page driven like a person. Run for each chip (chips_under_test.h).
#include "chips_under_test.h"
#include "pages/intc_view.h"
#include "pages/page_ids.h"

namespace {

// The sample lets a person edit the count; this makes its use box disabled.
const std::pair<std::string, std::string> kUseDisabled{
    R"(<CheckBox name="IDC_CHK_INTC_USE" checked="true"/>)",
    R"(<CheckBox name="IDC_CHK_INTC_USE" enable="false" checked="true"/>)"};

template <typename Chip>
class IntcPageTest : public ChipPagesTestOf<Chip> {
 protected:
  CA9IntcView* Page() { return this->template FindPage<CA9IntcView>(); }
  HWND Bits() { return this->Item(this->Page(), IDC_INTC_BITS); }
  HWND Mask() { return this->Item(this->Page(), IDC_INTC_MASK); }
};
TYPED_TEST_SUITE(IntcPageTest, ChipsUnderTest, ChipNames);

TEST(IntcPriorityMask, FollowsTheNumberOfBits) {
  const std::pair<int, const char*> cases[] = {{1, "0x80"}, {4, "0xF0"}, {5, "0xF8"}, {8, "0xFF"},
                                               {0, "0x0"},  {9, "0x0"},  {-1, "0x0"}};
  for (const auto& c : cases) EXPECT_EQ(CA9IntcView::FormatPriorityMask(c.first).str(), c.second) << c.first;
}

TYPED_TEST(IntcPageTest, ShowsTheRecordEachTimeItIsShown) {
  this->NewProject();
  ASSERT_NE(this->Page(), nullptr);
  EXPECT_EQ(this->Text(this->Bits()), "4");
  EXPECT_EQ(this->Text(this->Mask()), "0xF0");
  this->Configs().intc.bits = 8;
  this->Show(this->Page());
  EXPECT_EQ(this->Text(this->Bits()), "8");
  EXPECT_EQ(this->Text(this->Mask()), "0xFF");
  // The use check box is never shown; the sample's description enables it,
  // so that the count can be edited.
  EXPECT_FALSE(::IsWindowVisible(this->Item(this->Page(), IDC_INTC_USE)));
  EXPECT_TRUE(this->Checked(this->Item(this->Page(), IDC_INTC_USE)));
  EXPECT_TRUE(this->Enabled(this->Item(this->Page(), IDC_INTC_USE)));
  EXPECT_TRUE(this->Enabled(this->Bits()));
  EXPECT_TRUE(this->events.empty());
}

TYPED_TEST(IntcPageTest, AControllerWhoseUseCannotBeChosenLeavesTheBitsDisabled) {
  this->BuildWithSample({kUseDisabled});
  this->Show(this->Page());
  EXPECT_FALSE(this->Enabled(this->Item(this->Page(), IDC_INTC_USE)));
  EXPECT_FALSE(this->Enabled(this->Bits()));
  EXPECT_FALSE(this->Enabled(this->Item(this->Page(), IDC_INTC_BITS_SPIN)));
  EXPECT_FALSE(this->user.Type(this->Bits(), "5"));
}

TYPED_TEST(IntcPageTest, AValidCountIsStoredAsItIsTypedAndTheMaskFollows) {
  this->NewProject();
  this->Show(this->Page());
  ASSERT_TRUE(this->Enabled(this->Bits()));
  ASSERT_TRUE(this->user.ReplaceText(this->Bits(), "5"));
  EXPECT_EQ(this->Configs().intc.bits, 5);
  EXPECT_EQ(this->Text(this->Mask()), "0xF8");

  // 9 lies beyond the range 1..8: nothing is stored, the mask stays.
  ASSERT_TRUE(this->user.ReplaceText(this->Bits(), "9"));
  EXPECT_EQ(this->Configs().intc.bits, 5);
  EXPECT_EQ(this->Text(this->Mask()), "0xF8");

  // Leaving the edit clamps the text, and the clamped count is stored.
  ASSERT_TRUE(this->user.Focus(this->Item(this->Page(), IDC_INTC_MASK)));
  EXPECT_EQ(this->Text(this->Bits()), "8");
  EXPECT_EQ(this->Configs().intc.bits, 8);
  EXPECT_EQ(this->Text(this->Mask()), "0xFF");
  EXPECT_TRUE(this->events.empty());
}

TYPED_TEST(IntcPageTest, TheArrowsOfTheUpDownStoreTheCount) {
  this->NewProject();
  this->Show(this->Page());
  ASSERT_TRUE(this->user.ClickSpin(this->Item(this->Page(), IDC_INTC_BITS_SPIN), true));
  EXPECT_EQ(this->Text(this->Bits()), "5");
  EXPECT_EQ(this->Configs().intc.bits, 5);
  EXPECT_EQ(this->Text(this->Mask()), "0xF8");
}

TYPED_TEST(IntcPageTest, ApplyWritesACountWithinTheRangeAndTheUseFlagBack) {
  this->NewProject();
  this->Show(this->Page());
  this->Configs().intc.enable = false;  // the page still shows it used
  ASSERT_TRUE(this->user.ReplaceText(this->Bits(), "7"));
  this->Configs().intc.bits = 2;
  EXPECT_EQ(this->Apply(), 1);
  EXPECT_EQ(this->Configs().intc.bits, 7);
  EXPECT_TRUE(this->Configs().intc.enable);
}

TYPED_TEST(IntcPageTest, ApplyKeepsTheCountWhenTheEditHoldsOneBeyondTheRange) {
  for (const char* typed : {"30", "0", "9", "300"}) {
    this->NewProject();
    this->Show(this->Page());
    ASSERT_TRUE(this->user.ReplaceText(this->Bits(), "3"));
    ASSERT_TRUE(this->user.ReplaceText(this->Bits(), typed));
    ASSERT_EQ(this->Text(this->Bits()), typed);
    EXPECT_EQ(this->Apply(), 1);
    EXPECT_EQ(this->Configs().intc.bits, 3) << typed;
    // What the generation scripts are told follows the kept count.
    EXPECT_EQ(this->QueryInt("CFG_INTC_PM"), 0xE0) << typed;
    EXPECT_EQ(this->QueryInt("CFG_INTC_PS"), 32) << typed;
  }
}

TYPED_TEST(IntcPageTest, WithoutTheCategoryTheTemplateControlsStillLoadAndSave) {
  std::string settings = ReadFile(this->SampleSettingsPath());
  // From the controller's category up to the category after it (the timer's).
  const size_t from = settings.find("<Category name=\"INTC\"");
  ASSERT_NE(from, std::string::npos);
  const size_t lineStart = settings.rfind('\n', from) + 1;
  const std::string indent = settings.substr(lineStart, from - lineStart);
  const size_t next = settings.find("\n" + indent + "<Category name=", from);
  ASSERT_NE(next, std::string::npos);
  settings.erase(from, next + 1 + indent.size() - from);
  this->BuildWith(settings);
  this->Configs().intc.bits = 6;
  this->Show(this->Page());
  EXPECT_EQ(this->Text(this->Bits()), "6");
  EXPECT_EQ(this->Text(this->Mask()), "0xFC");
  // Without the use description the controller does not count as used.
  EXPECT_FALSE(this->Enabled(this->Bits()));
  this->Configs().intc.bits = 1;
  EXPECT_EQ(this->Apply(), 1);
  EXPECT_EQ(this->Configs().intc.bits, 6);
  EXPECT_TRUE(this->Configs().intc.enable);
}

}  // namespace
