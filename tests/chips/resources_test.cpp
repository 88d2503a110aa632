// The resources every chip library has: its Japanese strings (those of every
// chip and the chip's own), the English satellite's translations, the icon
// and the page images, and the version block. Each suite adds what only its
// chip has (resources_test.cpp beside its fixtures).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chips_under_test.h"
#include "cpubase/base_resource_ids.h"
#include "resources_fixture.h"

namespace {

using pelktest::String;
using pelktest::StringFact;
using pelktest::VersionString;

// The strings every chip library has.
const std::vector<StringFact> kEveryChipsStrings = {
    {1003, "Cortex-A%d"},
    {1005, "UART"},
    {1006, "割込みコントローラ"},
    {1007, "周期タイマ"},
    {1008, "Error: File %s\nMessage: %s"},
    {1009, "成功"},
    {1010, "失敗"},
    {1014, "デバイスIDが空白です。"},
    {1015, "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。"},
    {1018, "割込みレベルは%d - %dの範囲内でかつ%d刻みで設定してください。"}};
// The other strings every chip library has.
const UINT kEveryChipsOtherStringIds[] = {1011, 1012, 1013};

template <typename Chip>
class ChipResources : public pelktest::ChipResourcesTest<Chip> {
 protected:
  // Every string id of the library.
  static std::vector<UINT> StringIds() {
    std::vector<UINT> ids;
    for (const StringFact& string : kEveryChipsStrings) ids.push_back(string.id);
    ids.insert(ids.end(), std::begin(kEveryChipsOtherStringIds), std::end(kEveryChipsOtherStringIds));
    for (const StringFact& string : Chip::OwnStrings()) ids.push_back(string.id);
    return ids;
  }
};

TYPED_TEST_SUITE(ChipResources, ChipsUnderTest, ChipNames);

TYPED_TEST(ChipResources, JapaneseStringsOfTheLibrary) {
  for (const StringFact& string : kEveryChipsStrings) EXPECT_EQ(String(this->plugin, string.id), string.text);
  for (const StringFact& string : TypeParam::OwnStrings())
    EXPECT_EQ(String(this->plugin, string.id), string.text);
}

TYPED_TEST(ChipResources, SatelliteTranslatesEveryStringKeepingTheConversions) {
  for (UINT id : this->StringIds()) {
    const std::string own = String(this->plugin, id);
    const std::string english = String(this->satellite, id);
    ASSERT_NE(english, "<missing>") << id;
    std::string ownConversions, englishConversions;
    for (size_t i = 0; i + 1 < own.size(); ++i)
      if (own[i] == '%') ownConversions += own.substr(i, 2);
    for (size_t i = 0; i + 1 < english.size(); ++i)
      if (english[i] == '%') englishConversions += english.substr(i, 2);
    EXPECT_EQ(englishConversions, ownConversions) << id;
  }
  EXPECT_EQ(String(this->satellite, 1009), "succeeded");
  EXPECT_EQ(PelkFindImage(this->satellite, kIconResourceId, PELK_RESOURCE_ICON), nullptr);
}

TYPED_TEST(ChipResources, IconAndSeventeenDistinctPageImages) {
  const PelkImageResource* icon = PelkFindImage(this->plugin, kIconResourceId, PELK_RESOURCE_ICON);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width, 16);
  EXPECT_EQ(icon->height, 16);
  EXPECT_EQ(icon->bitsPerPixel, 32);
  ASSERT_NE(icon->pixels, nullptr);
  int opaque = 0;
  for (int i = 0; i < 16 * 16; ++i) opaque += icon->pixels[i * 4 + 3] == 0xFF;
  EXPECT_GT(opaque, 64);
  EXPECT_LT(opaque, 256);

  const PelkImageResource* strip = PelkFindImage(this->plugin, kBitmapResourceId, PELK_RESOURCE_BITMAP);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->width, 272);
  EXPECT_EQ(strip->height, 16);
  EXPECT_EQ(strip->bitsPerPixel, 24);
  ASSERT_NE(strip->pixels, nullptr);
  std::set<std::string> tiles;
  for (int k = 0; k < 17; ++k) {
    std::string tile;
    for (int y = 0; y < 16; ++y) {
      const uint8_t* row = strip->pixels + (y * 272 + k * 16) * 3;
      tile.append(reinterpret_cast<const char*>(row), 16 * 3);
    }
    tiles.insert(tile);
  }
  EXPECT_EQ(tiles.size(), 17u);
}

TYPED_TEST(ChipResources, VersionBlockNamesTheLibraryWithoutSpecialBuild) {
  const std::string library = pelktest::ChipLibrary(TypeParam::kName);
  EXPECT_NE(VersionString(library, "ProductName").find(TypeParam::kName), std::string::npos);
  EXPECT_EQ(VersionString(library, "FileVersion"), "1.0.0.1");
  EXPECT_NE(VersionString(library, "FileDescription").find(TypeParam::kName), std::string::npos);
  EXPECT_NE(VersionString(library, "LegalCopyright").find("Copyright"), std::string::npos);
  EXPECT_EQ(VersionString(library, "SpecialBuild"), "<absent>");
}

}  // namespace
