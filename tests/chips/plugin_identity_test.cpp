// What the host learns from the information request: the display name, the
// library's version strings in their fields, and the library's own
// identifier. Compiled into each chip's test suite (chip_pages_fixture.h names
// the chip).
#include <gtest/gtest.h>

#include <string>

#include "../support/chip_host.h"
#include "chip_pages_fixture.h"

namespace {

const std::string kChip = kChipUnderTest;

std::string Text(const char* text) { return text ? text : "<null>"; }

TEST(PluginIdentity, TheInformationRequestNamesThisLibrary) {
  pelkhost::PluginHost host;
  ASSERT_TRUE(pelktest::StartChipPlugin(host, kChip));
  QRINpPluginInfo info{};
  host.Api().GetPluginInfo(&info);
  EXPECT_EQ(Text(info.displayName), kChip + "(EVB)");
  EXPECT_EQ(Text(info.productName), "PelkVrl CPU plug-in " + kChip);
  EXPECT_EQ(Text(info.fileVersion), "1.0.0.1");
  EXPECT_EQ(Text(info.fileDescription), kChip + " CPU plug-in library");
  EXPECT_EQ(Text(info.legalCopyright), "Copyright (C) 2026 Pelk");
  EXPECT_EQ(Text(info.identifier), ChipUnderTest::kIdentifier);
  host.Unload();
}

}  // namespace
