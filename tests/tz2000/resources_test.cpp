// What only the TZ2000 library's resources have (the shared cases are in
// tests/chips/resources_test.cpp): its identity as the host learns it, its UART
// page without the clock, and its page dialogs in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../chips/resources_fixture.h"
#include "cpubase/core_page_ids.h"
#include "plugin_fixture.h"
#include "resource_ids.h"
#include "resources/tz2000_dialogs.h"

namespace {

using Tz2000Resources = pelktest::ChipResourcesTest<Tz2000Chip>;

}  // namespace

TEST(Tz2000Identity, TheHostLearnsTheIdentifierAndTheDisplayName) {
  pelkhost::PluginHost host;
  ASSERT_TRUE(pelktest::StartChipPlugin(host, "TZ2000"));
  QRINpPluginInfo info{};
  host.Api().GetPluginInfo(&info);
  EXPECT_STREQ(info.identifier, Tz2000Chip::kIdentifier);
  EXPECT_STREQ(info.displayName, "TZ2000(EVB)");
  host.Unload();
}

// The TZ2000's UART page is the TZ2100's without the clock: its label, edit
// and up-down go, every other item stays in its place.
TEST(Tz2000UartDialog, DropsTheClockLabelEditAndUpDownOnly) {
  // The clock text must be set: it is how the label is recognised below, and left null it would
  // match the items that have no text.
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
  // Equal sizes are required first, since the loop indexes both lists with the same counter.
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
  // The rows stand in template order, because several items share the id -1 and can only be told
  // apart by position. Item 1015 is present but hidden, and the edit 1011 with its up-down 1012
  // starts disabled.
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
  // Neither id may appear in any place, and the text check catches a leftover clock label, which
  // the two ids would not reveal.
  for (size_t i = 0; i < uart->itemCount; ++i) {
    EXPECT_NE(uart->items[i].id, 9017) << i;
    EXPECT_NE(uart->items[i].id, 9088) << i;
    if (uart->items[i].text) {
      EXPECT_STRNE(uart->items[i].text, "クロックソース (Hz)") << i;
    }
  }
}
