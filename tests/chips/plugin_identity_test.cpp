// What the host learns from the information request: the display name, the
// library's version strings in their fields, and the library's own
// identifier, for each chip (chips_under_test.h).
#include <gtest/gtest.h>

#include <string>

#include "../support/chip_host.h"
#include "chips_under_test.h"

namespace {

std::string Text(const char* text) { return text ? text : "<null>"; }

template <typename Chip>
class PluginIdentity : public ::testing::Test {};
TYPED_TEST_SUITE(PluginIdentity, ChipsUnderTest, ChipNames);

TYPED_TEST(PluginIdentity, TheInformationRequestNamesThisLibrary) {
  const std::string chip = TypeParam::kName;
  pelkhost::PluginHost host;
  ASSERT_TRUE(pelktest::StartChipPlugin(host, chip));
  QRINpPluginInfo info{};
  host.Api().GetPluginInfo(&info);
  EXPECT_EQ(Text(info.displayName), chip + "(EVB)");
  EXPECT_EQ(Text(info.productName), "PelkVrl CPU plug-in " + chip);
  EXPECT_EQ(Text(info.fileVersion), "1.0.0.1");
  EXPECT_EQ(Text(info.fileDescription), chip + " CPU plug-in library");
  EXPECT_EQ(Text(info.legalCopyright), "Copyright (C) 2026 Pelk");
  EXPECT_EQ(Text(info.identifier), TypeParam::kIdentifier);
  host.Unload();
}

}  // namespace
