// Each chip's shared cases drive that chip's own layer: its document answers
// its own identifier and its UART page has a clock exactly where the chip's
// channels have one. Written out per chip here, so that a fixture or traits
// value borrowed from the other chip fails.
#include <string>

#include "chips_under_test.h"
#include "pages/page_ids.h"
#include "pages/uart_view.h"

namespace {

struct ExpectedChip {
  const char* name;
  int id;
  bool uartClock;
};
const ExpectedChip kExpected[] = {{"TZ2100", 2100, true}, {"TZ2000", 72100, false}};

const ExpectedChip* Expected(const std::string& name) {
  for (const ExpectedChip& chip : kExpected)
    if (name == chip.name) return &chip;
  return nullptr;
}

template <typename Chip>
class ChipUnderTest : public ChipPagesTestOf<Chip> {};
TYPED_TEST_SUITE(ChipUnderTest, ChipsUnderTest, ChipNames);

TYPED_TEST(ChipUnderTest, TheFixturesDriveThisChipsOwnLayer) {
  const ExpectedChip* expected = Expected(TypeParam::kName);
  ASSERT_NE(expected, nullptr) << TypeParam::kName;
  this->NewProject();
  EXPECT_EQ(this->QueryInt("CFG_CPUID"), expected->id);
  EXPECT_EQ(this->Document().GetChipTraits().uartHasClock, expected->uartClock);
  CUartView* page = this->template FindPage<CUartView>(0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(this->Item(page, IDC_UART_CLOCK) != nullptr, expected->uartClock);
}

}  // namespace
