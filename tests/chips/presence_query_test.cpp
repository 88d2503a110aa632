// The peripheral presence query: "ether" (in any case) is present only when
// the chip entry counts it above 0, and the query writes no value. Run for each chip (chips_under_test.h).
#include <gtest/gtest.h>

#include <string>

#include "chips_under_test.h"

namespace {

template <typename Chip>
class PresenceQuery : public ChipPagesTestOf<Chip> {};
TYPED_TEST_SUITE(PresenceQuery, ChipsUnderTest, ChipNames);

TYPED_TEST(PresenceQuery, EtherIsPresentOnlyWithACountAboveZero) {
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
    ASSERT_TRUE(this->LoadSettingsText(
        SettingsXml("<chip name='" + std::string(TypeParam::kName) + "'>" + c.chip + "</chip>", "")));
    int32_t value = -7;
    QRINpPeriphQuery query{"CFG_PERIPH", 0, 0, QRINP_PERIPH_PRESENT, &value, nullptr, c.name};
    EXPECT_EQ(this->Document().QueryPeripheral(&query), c.present) << c.chip << " " << c.name;
    EXPECT_EQ(value, -7) << c.chip << " " << c.name;
  }
}

}  // namespace
