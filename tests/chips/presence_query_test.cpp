// The peripheral presence query: "ether" (in any case) is present only when
// the chip entry counts it above 0, and the query writes no value. Compiled
// into each chip's test suite (chip_pages_fixture.h names the chip).
#include <gtest/gtest.h>

#include <string>

#include "chip_pages_fixture.h"

namespace {

const std::string kChip = kChipUnderTest;

using PresenceQuery = ChipPagesTest;

TEST_F(PresenceQuery, EtherIsPresentOnlyWithACountAboveZero) {
  const struct {
    const char* chip;  // the chip element's content
    const char* name;
    int present;
  } cases[] = {
      {"", "ether", 0},
      {"<peripheral uart='2'/>", "ether", 0},
      {"<peripheral ether='0'/>", "ether", 0},
      {"<peripheral ether='-1'/>", "ether", 0},
      {"<peripheral ether='1'/>", "ether", 1},
      {"<peripheral ether='2'/>", "Ether", 1},
      {"<peripheral ether='1'/>", "ethernet", 0},
      {"<peripheral uart='2' ether='1'/>", "uart", 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='" + kChip + "'>" + c.chip + "</chip>", "")));
    int32_t value = -7;
    QRINpPeriphQuery query{"CFG_PERIPH", 0, 0, QRINP_PERIPH_PRESENT, &value, nullptr, c.name};
    EXPECT_EQ(Document().QueryPeripheral(&query), c.present) << c.chip << " " << c.name;
    EXPECT_EQ(value, -7) << c.chip << " " << c.name;
  }
}

}  // namespace
