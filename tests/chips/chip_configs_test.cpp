// The chip configuration's own start: Init gives what a new project has,
// however often it runs.
#include <gtest/gtest.h>

#include "chips_under_test.h"

namespace {

template <typename Chip>
class ChipConfigs : public ChipPagesTestOf<Chip> {};
TYPED_TEST_SUITE(ChipConfigs, ChipsUnderTest, ChipNames);

TYPED_TEST(ChipConfigs, InitTwiceGivesOneRecordPerChannelOfTheSettings) {
  ASSERT_TRUE(this->LoadSampleSettings());
  const size_t channels = static_cast<size_t>(this->Settings().GetPeripheralCount("uart"));
  ASSERT_GT(channels, 0u);
  ASSERT_EQ(this->Configs().uarts.size(), channels);
  this->Configs().uarts[0].txBuffer = 4321;
  // No reset in between: Init alone must start from empty records.
  this->Configs().Init(&this->Settings());
  this->Configs().Init(&this->Settings());
  ASSERT_EQ(this->Configs().uarts.size(), channels);
  EXPECT_EQ(this->Configs().uarts[0].txBuffer, this->Settings().GetUartDefaults(0).txBuffer);
}

}  // namespace
