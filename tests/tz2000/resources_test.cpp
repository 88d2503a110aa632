#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "../support/chip_host.h"
#include "cpubase/core_page_ids.h"
#include "resource_ids.h"
#include "resources/tz2000_dialogs.h"
#include "win/version.h"
#include "win/windows.h"

namespace {

const std::string kPluginPath = std::string(PELK_TREE_DIR) + "/plugins/PelkVrlCpuTZ2000.so";
const std::string kSatellitePath = std::string(PELK_TREE_DIR) + "/plugins/PelkVrlCpuTZ2000.1033.so";

const UINT kStringIds[] = {1003, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1018};

std::string String(HMODULE module, UINT id) {
  const char* text = PelkFindString(module, id);
  return text ? text : "<missing>";
}

std::string VersionString(const char* key) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(kPluginPath.c_str(), &handle);
  if (size == 0) return "<no block>";
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(kPluginPath.c_str(), handle, size, block.data())) return "<unread>";
  void* value = nullptr;
  UINT length = 0;
  const std::string query = std::string("\\StringFileInfo\\041104b0\\") + key;
  if (!VerQueryValueA(block.data(), query.c_str(), &value, &length)) return "<absent>";
  return static_cast<const char*>(value);
}

class Tz2000Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin = LoadLibraryA(kPluginPath.c_str());
    satellite = LoadLibraryA(kSatellitePath.c_str());
    ASSERT_NE(plugin, nullptr);
    ASSERT_NE(satellite, nullptr);
  }
  void TearDown() override {
    if (satellite) FreeLibrary(satellite);
    if (plugin) FreeLibrary(plugin);
  }
  HMODULE plugin = nullptr;
  HMODULE satellite = nullptr;
};

}  // namespace

TEST_F(Tz2000Resources, JapaneseStringsOfTheLibrary) {
  EXPECT_EQ(String(plugin, 1003), "Cortex-A%d");
  EXPECT_EQ(String(plugin, 1005), "UART");
  EXPECT_EQ(String(plugin, 1006), "割込みコントローラ");
  EXPECT_EQ(String(plugin, 1007), "周期タイマ");
  EXPECT_EQ(String(plugin, 1008), "Error: File %s\nMessage: %s");
  EXPECT_EQ(String(plugin, 1009), "成功");
  EXPECT_EQ(String(plugin, 1010), "失敗");
  EXPECT_EQ(String(plugin, 1014), "デバイスIDが空白です。");
  EXPECT_EQ(String(plugin, 1015), "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。");
  EXPECT_EQ(String(plugin, 1018), "割込みレベルは%d - %dの範囲内でかつ%d刻みで設定してください。");
}

TEST_F(Tz2000Resources, SatelliteTranslatesEveryStringKeepingTheConversions) {
  for (UINT id : kStringIds) {
    const std::string own = String(plugin, id);
    const std::string english = String(satellite, id);
    ASSERT_NE(english, "<missing>") << id;
    std::string ownConversions, englishConversions;
    for (size_t i = 0; i + 1 < own.size(); ++i)
      if (own[i] == '%') ownConversions += own.substr(i, 2);
    for (size_t i = 0; i + 1 < english.size(); ++i)
      if (english[i] == '%') englishConversions += english.substr(i, 2);
    EXPECT_EQ(englishConversions, ownConversions) << id;
  }
  EXPECT_EQ(String(satellite, 1009), "succeeded");
  EXPECT_EQ(PelkFindImage(satellite, IDI_PLUGIN, PELK_RESOURCE_ICON), nullptr);
}

TEST_F(Tz2000Resources, IconAndSeventeenDistinctPageImages) {
  const PelkImageResource* icon = PelkFindImage(plugin, IDI_PLUGIN, PELK_RESOURCE_ICON);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width, 16);
  EXPECT_EQ(icon->height, 16);
  EXPECT_EQ(icon->bitsPerPixel, 32);
  ASSERT_NE(icon->pixels, nullptr);
  int opaque = 0;
  for (int i = 0; i < 16 * 16; ++i) opaque += icon->pixels[i * 4 + 3] == 0xFF;
  EXPECT_GT(opaque, 64);
  EXPECT_LT(opaque, 256);

  const PelkImageResource* strip = PelkFindImage(plugin, IDB_PLUGIN, PELK_RESOURCE_BITMAP);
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

TEST(Tz2000Version, BlockNamesTheLibraryWithoutSpecialBuild) {
  EXPECT_NE(VersionString("ProductName").find("TZ2000"), std::string::npos);
  EXPECT_EQ(VersionString("FileVersion"), "1.0.0.1");
  EXPECT_NE(VersionString("FileDescription").find("TZ2000"), std::string::npos);
  EXPECT_NE(VersionString("LegalCopyright").find("Copyright"), std::string::npos);
  EXPECT_EQ(VersionString("SpecialBuild"), "<absent>");
}

TEST(Tz2000Identity, TheHostLearnsTheIdentifierAndTheDisplayName) {
  pelkhost::PluginHost host;
  ASSERT_TRUE(pelktest::StartChipPlugin(host, "TZ2000"));
  QRINpPluginInfo info{};
  host.Api().GetPluginInfo(&info);
  EXPECT_STREQ(info.identifier, "{65FD2580-A1DD-4B36-90DE-E5F7EA9857AF}");
  EXPECT_STREQ(info.displayName, "TZ2000(EVB)");
  host.Unload();
}

// The TZ2000's UART page is the TZ2100's without the clock: its label, edit
// and up-down go, every other item stays in its place.
TEST(Tz2000UartDialog, DropsTheClockLabelEditAndUpDownOnly) {
  chip_dialogs::UartTexts texts{};
  texts.clock = "clock";
  texts.level = "level";
  const auto all = chip_dialogs::UartItems<true>(texts);
  const auto items = chip_dialogs::UartItems<false>(texts);
  std::vector<const PelkDialogItem*> kept;
  for (const PelkDialogItem& item : all) {
    const bool clock =
        item.id == IDC_UART_CLOCK || item.id == IDC_UART_CLOCK_SPIN || item.text == texts.clock;
    if (!clock) kept.push_back(&item);
  }
  ASSERT_EQ(kept.size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].id, kept[i]->id) << i;
    EXPECT_EQ(items[i].text, kept[i]->text) << i;
    EXPECT_EQ(items[i].x, kept[i]->x) << i;
    EXPECT_EQ(items[i].y, kept[i]->y) << i;
  }
}

TEST_F(Tz2000Resources, PageDialogsInBothLanguages) {
  for (HMODULE module : {plugin, satellite}) {
    for (UINT id : {static_cast<UINT>(IDD_CORE_PAGE), 1020u, 1019u, 9002u})
      EXPECT_NE(PelkFindDialog(module, id), nullptr) << id;
  }
  const PelkDialogTemplate* timer = PelkFindDialog(plugin, 1019);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->cx, 418);
  EXPECT_EQ(timer->cy, 270);
  EXPECT_STREQ(timer->fontName, "MS UI Gothic");
  ASSERT_EQ(timer->itemCount, 10u);
  struct Expected {
    int id;
    const char* className;
    int x, y, cx, cy;
    bool visible, disabled;
  } items[] = {{-1, "Button", 7, 7, 404, 256, true, false},
               {-1, "Static", 16, 24, 189, 8, true, false},
               {1015, "Button", 260, 27, 38, 10, false, false},
               {-1, "Static", 16, 42, 61, 8, true, false},
               {1009, "Edit", 82, 40, 85, 14, true, false},
               {1010, "msctls_updown32", 167, 39, 10, 14, true, false},
               {-1, "Static", 16, 67, 61, 8, true, false},
               {1011, "Edit", 82, 65, 85, 14, true, true},
               {1012, "msctls_updown32", 167, 64, 10, 14, true, true},
               {-1, "Static", 171, 71, 13, 8, true, false}};
  for (size_t i = 0; i < 10; ++i) {
    const PelkDialogItem& item = timer->items[i];
    EXPECT_EQ(item.id, items[i].id) << i;
    EXPECT_STREQ(item.className, items[i].className) << i;
    EXPECT_EQ(item.x, items[i].x) << i;
    EXPECT_EQ(item.y, items[i].y) << i;
    EXPECT_EQ(item.cx, items[i].cx) << i;
    EXPECT_EQ(item.cy, items[i].cy) << i;
    EXPECT_EQ((item.style & WS_VISIBLE) != 0, items[i].visible) << i;
    EXPECT_EQ((item.style & WS_DISABLED) != 0, items[i].disabled) << i;
  }
  EXPECT_STREQ(timer->items[0].text, "Private Timer");

  const PelkDialogTemplate* uart = PelkFindDialog(plugin, 9002);
  ASSERT_NE(uart, nullptr);
  ASSERT_EQ(uart->itemCount, 25u);
  for (size_t i = 0; i < uart->itemCount; ++i) {
    EXPECT_NE(uart->items[i].id, 9017) << i;
    EXPECT_NE(uart->items[i].id, 9088) << i;
    if (uart->items[i].text) {
      EXPECT_STRNE(uart->items[i].text, "クロックソース (Hz)") << i;
    }
  }
}
