// The core page itself: its sheet with the two tabs, where the sheet sits,
// and what showing the page again does.
#include <gtest/gtest.h>

#include "core_page_fixture.h"
#include "cpubase/core_page_ids.h"

namespace pelktest {
namespace {

// Unlike the exception tab's tests, these begin with a host that has no handler names, so a test
// that needs one puts it into hostHandlers itself.
class CorePageView : public CorePageTest {
 protected:
  void SetUp() override {
    CorePageTest::SetUp();
    OpenProject();
  }
  PelkUser user;
};

TEST_F(CorePageView, TheSheetHoldsTheExceptionTabThenTheLowpowerTabOverTheFrame) {
  // Core 1 is used because an index left at 0 would go unnoticed with core 0.
  CCortexARView* view = AddCorePage(1);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetCoreIndex(), 1);
  GUI::CQRINpPropertySheet* sheet = view->GetSheet();
  ASSERT_EQ(sheet->GetPageCount(), 2);
  EXPECT_EQ(sheet->GetPage(0), view->GetExceptionTab());
  EXPECT_EQ(sheet->GetPage(1), view->GetLowpowerTab());
  EXPECT_EQ(view->GetExceptionTab()->GetCoreIndex(), 1);
  EXPECT_EQ(view->GetLowpowerTab()->GetCoreIndex(), 1);
  EXPECT_EQ(sheet->GetTabControl()->GetItemText(0), "CPU例外ハンドラ");
  EXPECT_EQ(sheet->GetTabControl()->GetItemText(1), "低消費電力モード");
  EXPECT_EQ(sheet->GetParent(), view);
  EXPECT_TRUE(sheet->GetStyle() & WS_CHILD);

  // The static control is a hidden marker from the dialog template; just its rectangle matters, as
  // the place where the sheet goes.
  CWnd* frameStatic = view->GetDlgItem(IDC_CORE_SHEET_FRAME);
  ASSERT_NE(frameStatic, nullptr);
  EXPECT_FALSE(frameStatic->IsWindowVisible());
  CRect marked, placed;
  frameStatic->GetWindowRect(&marked);
  sheet->GetWindowRect(&placed);
  // Both rectangles are in screen coordinates and can be compared directly. The sheet starts 7
  // pixels left of the marker, so a marker at 20 puts it at 13, while top, width and height are
  // equal.
  EXPECT_EQ(placed.left, marked.left - 7);
  EXPECT_EQ(placed.top, marked.top);
  EXPECT_EQ(placed.Width(), marked.Width());
  EXPECT_EQ(placed.Height(), marked.Height());
}

TEST_F(CorePageView, ShowingThePageAgainReloadsWithoutNewTabs) {
  CCortexARView* view = AddCorePage(0);
  ASSERT_NE(view, nullptr);
  CCortexARException* tab = view->GetExceptionTab();
  // Disabled on purpose, so the enabled state checked below can only come from showing the page.
  view->GetSheet()->EnableWindow(FALSE);
  // Added after the first load; the name reaches record and row only if showing the page asks the
  // host again.
  hostHandlers[{0, 3}] = "pabt_entry";
  Forget();
  ShowPage(view);
  EXPECT_EQ(view->GetSheet()->GetPageCount(), 2);
  // The same pointer as before: the tab is reused, not built anew.
  EXPECT_EQ(view->GetExceptionTab(), tab);
  EXPECT_TRUE(view->GetSheet()->IsWindowEnabled());
  EXPECT_EQ(QueryNames().front(), "CFG_EXC_COUNT");
  EXPECT_EQ(Core(0).exceptions[2].hdr, "pabt_entry");
  EXPECT_EQ(tab->GetList().GetItemText(2, 2), "pabt_entry");
  EXPECT_TRUE(ExceptionMessages().empty());
}

TEST_F(CorePageView, TheHostsApplyDeclaresTheShownCoresExceptions) {
  CCortexARView* view = AddCorePage(0);
  ASSERT_NE(view, nullptr);
  hostHandlers[{0, 1}] = "undef_entry";
  ShowPage(view);
  Forget();
  ASSERT_EQ(plugin->Command(QRINP_CMD_APPLY_FORM, 0, nullptr), 1);
  // One add, for exception 1; the three unnamed exceptions are sent as removals alone.
  EXPECT_EQ(ExceptionMessages(), Declaration(0, {{1, "undef_entry"}, {2, ""}, {3, ""}, {4, ""}}));
}

TEST_F(CorePageView, APageForACoreTheConfigurationLacksShowsAndSendsNothing) {
  // The configuration has two cores, so index 7 has no record behind it, yet the page itself is
  // still created.
  CCortexARView* view = AddCorePage(7);
  ASSERT_NE(view, nullptr);
  ShowPage(view);
  Forget();
  EXPECT_EQ(view->GetExceptionTab()->GetList().GetItemCount(), 0);
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 1)) << user.Error();
  ASSERT_TRUE(user.Click(::GetDlgItem(view->GetLowpowerTab()->GetSafeHwnd(), IDC_CHK_SLEEP))) << user.Error();
  // Leaving and returning runs both tabs' store and load steps, which must do nothing without a
  // core.
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 0)) << user.Error();
  ASSERT_EQ(plugin->Command(QRINP_CMD_APPLY_FORM, 0, nullptr), 1);
  EXPECT_TRUE(ExceptionMessages().empty());
  EXPECT_TRUE(QueryNames().empty());
  // Looking up core 7 must not enlarge the list of cores.
  EXPECT_EQ(Configs().cores.size(), 2u);
}

TEST_F(CorePageView, DestroyingThePagesTakesTheirTabsAlong) {
  CCortexARView* zero = AddCorePage(0);
  CCortexARView* one = AddCorePage(1);
  ASSERT_NE(zero, nullptr);
  ASSERT_NE(one, nullptr);
  ShowPage(one);
  ASSERT_TRUE(user.SwitchTab(one->GetSheet()->GetSafeHwnd(), 1)) << user.Error();
  // The handles are collected first because the views and tabs cannot be asked for them once they
  // are destroyed.
  const HWND windows[] = {zero->GetSafeHwnd(), zero->GetExceptionTab()->GetSafeHwnd(), one->GetSafeHwnd(),
                          one->GetSheet()->GetSafeHwnd(), one->GetLowpowerTab()->GetSafeHwnd()};
  plugin->GetFormManager().DestroyAll();  // the sanitizers catch what the views leave behind
  EXPECT_EQ(plugin->GetFormManager().GetFormCount(), 0u);
  for (HWND window : windows) EXPECT_FALSE(::IsWindow(window));
}

}  // namespace
}  // namespace pelktest
