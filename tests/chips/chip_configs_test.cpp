// The chip configuration's own start: Init gives what a new project has,
// however often it runs.
#include <gtest/gtest.h>

#include "chip_pages_fixture.h"

namespace {

using ChipConfigs = ChipPagesTest;

TEST_F(ChipConfigs, InitTwiceGivesOneRecordPerChannelOfTheSettings) {
  ASSERT_TRUE(LoadSampleSettings());
  const size_t channels = static_cast<size_t>(Settings().GetPeripheralCount("uart"));
  ASSERT_GT(channels, 0u);
  ASSERT_EQ(Configs().uarts.size(), channels);
  Configs().uarts[0].txBuffer = 4321;
  // No reset in between: Init alone must start from empty records.
  Configs().Init(&Settings());
  Configs().Init(&Settings());
  ASSERT_EQ(Configs().uarts.size(), channels);
  EXPECT_EQ(Configs().uarts[0].txBuffer, Settings().GetUartDefaults(0).txBuffer);
}

}  // namespace
