// The low-power tab of a core page: its check box follows the core's
// sleep-at-idle flag and its own core's "IDC_CHK_SLEEP" description.
#include <gtest/gtest.h>

#include "core_page_fixture.h"
#include "cpubase/core_page_ids.h"

namespace pelktest {
namespace {

// Core1's description switches the check box off and checks it.
std::string SettingsWithDisabledCore1() {
  std::string text = ReadFile(std::string(PELK_TEST_DATA_DIR) + "/cpubase/cfg/tc1.ormel.xml");
  const std::string core1 = "<Category name=\"Core1\" CoreName=\"Core1\" CoreID=\"5\" Dir=\"core1\"/>";
  const size_t at = text.find(core1);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos)
    text.replace(
        at, core1.size(),
        "<Category name=\"Core1\" CoreName=\"Core1\" CoreID=\"5\" Dir=\"core1\">"
        "<Parameter symbol=\"CFG_LOWPOWER_SLEEP\">"
        "<CheckBox name=\"IDC_CHK_SLEEP\" enable=\"false\" checked=\"true\"/></Parameter></Category>");
  return text;
}

class CorePageLowpower : public CorePageTest {
 protected:
  // The core's page shown with its low-power tab in front.
  CCortexARView* ShowLowpowerTab(int core) {
    CCortexARView* view = AddCorePage(core);
    if (!view) return nullptr;
    ShowPage(view);
    EXPECT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 1)) << user.Error();
    return view;
  }
  HWND Check(CCortexARView* view) { return Item(view->GetLowpowerTab(), IDC_CHK_SLEEP); }
  LRESULT CheckState(CCortexARView* view) { return ::SendMessageA(Check(view), BM_GETCHECK, 0, 0); }

  PelkUser user;
};

TEST_F(CorePageLowpower, TheCheckBoxShowsTheCoresFlagAndLeavingTheTabStoresIt) {
  OpenProject();
  EXPECT_TRUE(Core(0).sleep);  // the description's initial check
  Core(0).sleep = false;
  CCortexARView* view = ShowLowpowerTab(0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(CheckState(view), BST_UNCHECKED);  // the flag wins over the description
  EXPECT_TRUE(::IsWindowEnabled(Check(view)));

  ASSERT_TRUE(user.Click(Check(view))) << user.Error();
  EXPECT_EQ(CheckState(view), BST_CHECKED);
  EXPECT_FALSE(Core(0).sleep);  // not before the tab is left
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 0)) << user.Error();
  EXPECT_TRUE(Core(0).sleep);
  EXPECT_FALSE(Core(1).sleep);

  // Coming back shows the flag as the configuration has it now.
  Core(0).sleep = false;
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 1)) << user.Error();
  EXPECT_EQ(CheckState(view), BST_UNCHECKED);
}

TEST_F(CorePageLowpower, TheHostsApplyStoresTheTabOnlyOnceItWasShown) {
  OpenProject();
  CCortexARView* view = AddCorePage(0);
  ASSERT_NE(view, nullptr);
  ShowPage(view);
  ASSERT_TRUE(Core(0).sleep);
  // The unshown tab's unchecked box must not reach the configuration.
  ASSERT_EQ(plugin->Command(QRINP_CMD_APPLY_FORM, 0, nullptr), 1);
  EXPECT_TRUE(Core(0).sleep);

  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 1)) << user.Error();
  ASSERT_TRUE(user.Click(Check(view))) << user.Error();
  ASSERT_EQ(plugin->Command(QRINP_CMD_APPLY_FORM, 0, nullptr), 1);
  EXPECT_FALSE(Core(0).sleep);
}

TEST_F(CorePageLowpower, EachCoreFollowsItsOwnDescription) {
  OpenProject(SettingsWithDisabledCore1());
  Core(1).sleep = false;
  CCortexARView* zero = ShowLowpowerTab(0);
  CCortexARView* one = ShowLowpowerTab(1);
  ASSERT_NE(zero, nullptr);
  ASSERT_NE(one, nullptr);
  // Activation enables every control; the description then disables it.
  EXPECT_FALSE(::IsWindowEnabled(Check(one)));
  EXPECT_EQ(CheckState(one), BST_UNCHECKED);
  EXPECT_FALSE(user.Click(Check(one)));
  ShowPage(zero);
  EXPECT_TRUE(::IsWindowEnabled(Check(zero)));
  EXPECT_EQ(CheckState(zero), BST_CHECKED);
  // Showing the page again keeps the disabled state.
  ShowPage(one);
  EXPECT_FALSE(::IsWindowEnabled(Check(one)));
}

TEST_F(CorePageLowpower, ACoreWithoutADescriptionKeepsAnEnabledCheckBox) {
  OpenProject();  // Core1 has no control descriptions
  Core(1).sleep = true;
  CCortexARView* view = ShowLowpowerTab(1);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(::IsWindowEnabled(Check(view)));
  EXPECT_EQ(CheckState(view), BST_CHECKED);
  ASSERT_TRUE(user.Click(Check(view))) << user.Error();
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 0)) << user.Error();
  EXPECT_FALSE(Core(1).sleep);
}

}  // namespace
}  // namespace pelktest
