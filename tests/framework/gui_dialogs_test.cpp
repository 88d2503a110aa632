/*
 * Drives dialogs and property sheets as a user would, by typing, clicking and switching tabs, and
 * then looks at window states and stored values. The dialog tests act from a callback while
 * DoModal is running. The sheet tests use pages that note each load, save and state update in one
 * shared log, so the order of calls can be compared. Dialog templates are registered before any
 * window is made from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "framework/gui/dialog.h"
#include "framework/gui/property_page.h"
#include "framework/gui/property_sheet.h"
#include "test_dialogs.h"
#include "testing/user_driver.h"

namespace {

// Shared by all pages and kept between tests, so it is cleared in SetUp and again just before the
// step under test.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// The value member is a copy that lives outside the window: it is loaded into the edit when the
// dialog opens and written back only by OK. Cancel therefore leaves it as it was.
class EditorDialog : public GUI::CQRINpDialog {
 public:
  explicit EditorDialog(CWnd* parent) : GUI::CQRINpDialog(kModalDialog, parent) {}
  CString value = "kept";

 protected:
  BOOL OnInitDialog() override {
    GUI::CQRINpDialog::OnInitDialog();
    LoadFromConfigs();
    return TRUE;
  }
  void LoadFromConfigs() override { SetDlgItemText(kModalEdit, value); }
  void SaveToConfigs() override { GetDlgItemText(kModalEdit, value); }
  void OnOK() override {
    // The edit is read while the dialog is still open; the call after it ends the modal loop.
    SaveToConfigs();
    CDialog::OnOK();
  }
};

class HostFrame : public CFrameWnd {
 public:
  HostFrame() { Create("host", CRect(0, 0, 800, 600)); }
};

TEST(QRINpDialogTest, EnterAndEscapeNeverCloseIt) {
  RegisterTestDialogs();
  HostFrame frame;
  EditorDialog dialog(&frame);
  // Must be in place before DoModal, which returns only when the dialog is closed. The callback
  // therefore has to end with a click that closes it.
  PelkModalAnswer answer([](CDialog& live) {
    PelkUser user;
    HWND edit = ::GetDlgItem(live.m_hWnd, kModalEdit);
    EXPECT_TRUE(user.Type(edit, "x"));
    EXPECT_TRUE(user.PressKey(edit, VK_RETURN));
    EXPECT_TRUE(user.PressKey(edit, VK_ESCAPE));
    EXPECT_EQ(live.GetModalResult(), -1) << "still open";
    EXPECT_TRUE(live.IsWindowVisible());
    CString text;
    live.GetDlgItemText(kModalEdit, text);
    // The loaded "kept" plus the typed "x"; Enter and Escape added nothing to the text.
    EXPECT_EQ(text, "keptx") << "the keys reached the edit as ordinary keys";
    EXPECT_TRUE(user.Click(&live, IDCANCEL));
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.value, "kept") << "values untouched";
}

TEST(QRINpDialogTest, OkSavesTheCopy) {
  RegisterTestDialogs();
  HostFrame frame;
  EditorDialog dialog(&frame);
  PelkModalAnswer answer([](CDialog& live) {
    PelkUser user;
    EXPECT_TRUE(user.ReplaceText(::GetDlgItem(live.m_hWnd, kModalEdit), "changed"));
    EXPECT_TRUE(user.Click(&live, IDOK));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.value, "changed");
}

// Notes each call under the page's name, as in "first:save", so one list shows the order across
// pages.
class Page : public GUI::CQRINpPropertyPage {
 public:
  Page(UINT id, std::string name) : GUI::CQRINpPropertyPage(id), m_name(std::move(name)) {}
  void SaveToConfigs() override { Log().push_back(m_name + ":save"); }
  void LoadFromConfigs() override { Log().push_back(m_name + ":load"); }
  // Leaves the check box disabled, as a control description would.
  void UpdateControlStates() override {
    Log().push_back(m_name + ":states");
    // A page can be told to update before its tab was ever shown, when it has no window yet. The
    // second test covers a page without this check box.
    if (m_hWnd && GetDlgItem(kPageCheck)) GetDlgItem(kPageCheck)->EnableWindow(FALSE);
  }
  BOOL OnKillActive() override {
    // Leaving a tab saves it, which is why switching tabs puts a save in the log.
    SaveToConfigs();
    return CPropertyPage::OnKillActive();
  }

 private:
  std::string m_name;
};

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestDialogs();
    Log().clear();
    // The sheet is created as a child of this window, so the window has to exist before a test
    // calls Create.
    ASSERT_TRUE(holder.CreateEx(0, "holder", WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 500), &frame, 0xE900));
    // The order fixes the tab numbers: first is 0, plain is 1 and second is 2, the number given to
    // SwitchTab.
    sheet.AddPage(&first);
    sheet.AddPage(&plain);
    sheet.AddPage(&second);
  }
  bool Enabled(CWnd& page, int id) { return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, id)) != FALSE; }
  HostFrame frame;
  CWnd holder;
  Page first{kFirstPage, "first"};
  CPropertyPage plain{kSecondPage};  // not a plug-in page: skipped
  Page second{kSecondPage, "second"};
  // Declared last and so destroyed first, while the pages and parent windows it refers to still
  // exist.
  GUI::CQRINpPropertySheet sheet{""};
};

TEST_F(SheetTest, SheetJoinsItsParentsTabNavigation) {
  ASSERT_TRUE(sheet.Create(&holder, WS_CHILD | WS_VISIBLE));
  // Neither this style nor WS_TABSTOP is passed to Create above, so the sheet has to add both
  // itself.
  EXPECT_TRUE(sheet.GetExStyle() & WS_EX_CONTROLPARENT);
  EXPECT_TRUE(sheet.GetStyle() & WS_TABSTOP);
}

TEST_F(SheetTest, AllPagesInTabOrderSkippingOtherPages) {
  ASSERT_TRUE(sheet.Create(&holder, WS_CHILD | WS_VISIBLE));
  Log().clear();
  sheet.SaveAllPages();
  sheet.LoadAllPages();
  // The second page has no window yet and is saved and loaded all the same. All saves come before
  // the first load because the two calls are separate.
  EXPECT_EQ(Log(), (std::vector<std::string>{"first:save", "second:save", "first:load", "second:load"}));
  // A sheet with no pages and no window must accept all three calls quietly.
  GUI::CQRINpPropertySheet empty("");
  empty.SaveAllPages();
  empty.LoadAllPages();
  empty.EnableAllPages();
}

TEST_F(SheetTest, ActivationEnablesEveryChildThenUpdatesStates) {
  ASSERT_TRUE(sheet.Create(&holder, WS_CHILD | WS_VISIBLE));
  EXPECT_TRUE(first.IsInitialised());
  EXPECT_FALSE(second.IsInitialised()) << "its window comes with its tab";
  ::EnableWindow(::GetWindow(first.m_hWnd, GW_CHILD), FALSE);  // the static text
  Log().clear();
  sheet.EnableAllPages();
  // The second page is told to update although it has no window; only its log entry shows it.
  EXPECT_EQ(Log(), (std::vector<std::string>{"first:states", "second:states"}));
  EXPECT_TRUE(::IsWindowEnabled(::GetWindow(first.m_hWnd, GW_CHILD))) << "static texts too";
  EXPECT_TRUE(Enabled(first, kPageEdit));
  // The order matters here: enabling the children after the update would switch this box on again.
  EXPECT_FALSE(Enabled(first, kPageCheck)) << "UpdateControlStates disabled it afterwards";
}

TEST_F(SheetTest, ActivatingAnEnabledTabEnablesEveryChildThenUpdatesStates) {
  ASSERT_TRUE(sheet.Create(&holder, WS_CHILD | WS_VISIBLE));
  sheet.EnableAllPages();
  PelkUser user;
  ASSERT_TRUE(user.SwitchTab(sheet, 2));
  // While the tab is away its children are switched off behind its back.
  const HWND label = ::GetWindow(first.m_hWnd, GW_CHILD);
  ::EnableWindow(label, FALSE);
  ::EnableWindow(::GetDlgItem(first.m_hWnd, kPageEdit), FALSE);
  ::EnableWindow(::GetDlgItem(first.m_hWnd, kPageCheck), TRUE);
  Log().clear();
  ASSERT_TRUE(user.SwitchTab(sheet, 0));
  // Leaving the second page saves it before the first one updates. Coming back to a tab does not
  // load it again.
  EXPECT_EQ(Log(), (std::vector<std::string>{"second:save", "first:states"}));
  EXPECT_TRUE(::IsWindowEnabled(label)) << "static texts too";
  EXPECT_TRUE(Enabled(first, kPageEdit));
  EXPECT_FALSE(Enabled(first, kPageCheck)) << "UpdateControlStates disabled it afterwards";
}

TEST_F(SheetTest, DisablingAPageWithoutWindowOnlyStoresTheFlag) {
  ASSERT_TRUE(sheet.Create(&holder, WS_CHILD | WS_VISIBLE));
  // There is no window to disable yet, so the flag has to be remembered and applied when the tab
  // is first shown.
  second.SetPageEnabled(FALSE);
  EXPECT_FALSE(second.IsPageEnabled());
  EXPECT_EQ(second.m_hWnd, nullptr);
  Log().clear();
  PelkUser user;
  ASSERT_TRUE(user.SwitchTab(sheet, 2));
  EXPECT_EQ(Log(), (std::vector<std::string>{"first:save"}))
      << "kill-active saved; no state update while disabled";
  EXPECT_FALSE(Enabled(second, kPageCombo));
  EXPECT_FALSE(user.PickComboItem(::GetDlgItem(second.m_hWnd, kPageCombo), 0));
}

TEST_F(SheetTest, TabMovesToTheNextReachableTabStop) {
  ASSERT_TRUE(sheet.Create(&holder, WS_CHILD | WS_VISIBLE));
  PelkUser user;
  HWND edit = ::GetDlgItem(first.m_hWnd, kPageEdit);
  ASSERT_TRUE(user.Type(edit, "ab"));
  ASSERT_TRUE(user.PressKey(edit, VK_TAB));
  // With the check box disabled the search comes round to the edit again, so the focus stays where
  // it was.
  EXPECT_EQ(::GetFocus(), edit) << "the disabled check box is skipped";
  ::EnableWindow(::GetDlgItem(first.m_hWnd, kPageCheck), TRUE);
  ASSERT_TRUE(user.PressKey(edit, VK_TAB));
  EXPECT_EQ(::GetFocus(), ::GetDlgItem(first.m_hWnd, kPageCheck));
  ::SetFocus(nullptr);
}

}  // namespace
