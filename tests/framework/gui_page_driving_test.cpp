// A page built the way the plug-ins build theirs, driven as a person would:
// an edit with its up-down, a combo box, a check box, a list view, a property
// sheet with two tabs and a modal dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "framework/gui/dialog.h"
#include "framework/gui/form_manager.h"
#include "framework/gui/property_page.h"
#include "framework/gui/property_sheet.h"
#include "test_dialogs.h"
#include "testing/user_driver.h"

namespace {

// What the page keeps as its "configuration".
struct Config {
  int level = 5;
  int channel = 1;
  bool use = false;
  CString name = "handler";
  bool flag = false;
  int mode = 0;
  std::vector<std::string> events;
};

// Shared by the page, its tabs and the tests, because the page is made from its runtime class and
// cannot be given a configuration. SetUp resets it.
Config& TheConfig() {
  static Config config;
  return config;
}

// The caller sets name before DoModal and reads it afterwards. Only OK copies the edit back, so
// after a cancel name still holds the old text.
class NameDialog : public GUI::CQRINpDialog {
 public:
  explicit NameDialog(CWnd* parent) : GUI::CQRINpDialog(kModalDialog, parent) {}
  CString name;

 protected:
  BOOL OnInitDialog() override {
    // The base call comes first because it sets up the dialog that LoadFromConfigs then fills.
    GUI::CQRINpDialog::OnInitDialog();
    LoadFromConfigs();
    return TRUE;
  }
  void LoadFromConfigs() override { SetDlgItemText(kModalEdit, name); }
  void SaveToConfigs() override { GetDlgItemText(kModalEdit, name); }
  // The text is read while the edit still exists, then CDialog::OnOK is called directly, past the
  // immediate base class, to end the dialog.
  void OnOK() override {
    SaveToConfigs();
    CDialog::OnOK();
  }
};

class FirstTab : public GUI::CQRINpPropertyPage {
 public:
  FirstTab() : GUI::CQRINpPropertyPage(kFirstPage) {}
  void LoadFromConfigs() override { m_check.SetCheck(TheConfig().flag ? BST_CHECKED : BST_UNCHECKED); }
  void SaveToConfigs() override { TheConfig().flag = m_check.GetCheck() == BST_CHECKED; }
  BOOL OnInitDialog() override {
    // The base call runs the data exchange that attaches m_check; before that, LoadFromConfigs
    // would have no window to set.
    GUI::CQRINpPropertyPage::OnInitDialog();
    LoadFromConfigs();
    return TRUE;
  }
  // Runs when the user leaves the tab, so its value is stored at that moment without waiting for
  // the page to save.
  BOOL OnKillActive() override {
    SaveToConfigs();
    return CPropertyPage::OnKillActive();
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kPageCheck, m_check); }
  CButton m_check;
};

class SecondTab : public GUI::CQRINpPropertyPage {
 public:
  SecondTab() : GUI::CQRINpPropertyPage(kSecondPage) {}
  void InitControls() override {
    // Emptied first so that a repeated call does not double the items. The position is the stored
    // mode: "Low" is 0 and "High" is 1.
    m_mode.ResetContent();
    for (const char* item : {"Low", "High"}) m_mode.AddString(item);
  }
  void LoadFromConfigs() override { m_mode.SetCurSel(TheConfig().mode); }
  void SaveToConfigs() override { TheConfig().mode = m_mode.GetCurSel(); }
  BOOL OnInitDialog() override {
    GUI::CQRINpPropertyPage::OnInitDialog();
    // The items must be there before LoadFromConfigs selects one, since an index into an empty
    // combo box selects nothing.
    InitControls();
    LoadFromConfigs();
    return TRUE;
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kPageCombo, m_mode); }
  CComboBox m_mode;
};

// The page under test. Level and channel are stored by their handlers as they change, while the
// check box and the tabs are stored only by SaveToConfigs or, for the first tab, when it is left.
// Two flags guard the handlers: m_initialised until the controls have first been filled, and
// m_updating while the page itself rewrites the level.
class DrivenPage : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(DrivenPage)

 public:
  // The sheet is deleted in the destructor body, so it goes before the two tabs, which are members
  // and are destroyed afterwards.
  ~DrivenPage() override { delete m_sheet; }
  GUI::CQRINpPropertySheet* Sheet() const { return m_sheet; }
  void SaveToConfigs() override {
    m_sheet->SaveAllPages();
    TheConfig().use = m_use.GetCheck() == BST_CHECKED;
  }

 protected:
  DrivenPage() : GUI::CQRINpFormView(kFormDialog) {}

  void DoDataExchange(CDataExchange* pDX) override {
    // DDX_Control attaches a member only while it has no window, so the exchange can run again on
    // each later initial update.
    DDX_Control(pDX, kEdit, m_level);
    DDX_Control(pDX, kSpin, m_spin);
    DDX_Control(pDX, kCombo, m_channel);
    DDX_Control(pDX, kCheck, m_use);
    DDX_Control(pDX, kList, m_list);
  }

  void OnInitialUpdate() override {
    GUI::CQRINpFormView::OnInitialUpdate();
    // The initial update runs again each time the page is shown, but the sheet is built only once;
    // a second one would cover the first.
    if (!m_sheet) {
      m_sheet = new GUI::CQRINpPropertySheet("");
      m_sheet->AddPage(&m_first);
      m_sheet->AddPage(&m_second);
      // With WS_CHILD the sheet becomes a modeless child of the page instead of a window of its
      // own.
      m_sheet->Create(this, WS_CHILD | WS_VISIBLE);
      CRect frame;
      GetDlgItem(kFrame)->GetWindowRect(&frame);
      ScreenToClient(&frame);
      // The static control only marks the place. Its rectangle is turned from screen into page
      // coordinates, and the sheet takes its size but starts 7 pixels further left: a frame at x =
      // 10 puts the sheet at x = 3.
      m_sheet->SetWindowPos(nullptr, frame.left - 7, frame.top, frame.Width(), frame.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
      GetDlgItem(kFrame)->ShowWindow(SW_HIDE);
    }
    InitControls();
    // Set before loading, so from here on only m_updating keeps the page's own changes out of
    // OnLevelChange.
    m_initialised = true;
    LoadFromConfigs();
  }

  void InitControls() override {
    m_spin.SetRange32(1, 15);
    m_channel.ResetContent();
    for (const char* item : {"CH0", "CH1", "CH2"}) m_channel.AddString(item);
    m_list.DeleteAllItems();
    // Deleting the rows leaves the columns in place. A width of 0 means that column 0 does not
    // exist yet, so the columns are added on the first run only.
    if (m_list.GetColumnWidth(0) == 0) {
      m_list.InsertColumn(0, "No", LVCFMT_LEFT, 100);
      m_list.InsertColumn(1, "Handler", LVCFMT_LEFT, 200);
    }
    // The row has to exist before the next line can set the text of its second column.
    m_list.InsertItem(0, "0");
    m_list.SetItemText(0, 1, TheConfig().name);
  }

  void LoadFromConfigs() override {
    // SetPos32 rewrites the edit beside the up-down, which raises EN_CHANGE at once; the flag
    // makes OnLevelChange ignore it. The combo box and check box need no such flag, because
    // setting them from code sends no notification.
    m_updating = true;
    m_spin.SetPos32(TheConfig().level);
    m_updating = false;
    m_channel.SetCurSel(TheConfig().channel);
    m_use.SetCheck(TheConfig().use ? BST_CHECKED : BST_UNCHECKED);
    m_sheet->LoadAllPages();
    UpdateControlStates();
  }

  void UpdateControlStates() override { m_sheet->EnableAllPages(); }

  void OnLevelChange() {
    if (!m_initialised || m_updating) return;
    CString text;
    m_level.GetWindowText(text);
    // Stores whatever is typed, even out of range: "40" gives 40 until the edit loses focus, and
    // an empty edit gives 0.
    TheConfig().level = atoi(text);
    TheConfig().events.push_back("level " + text.str());
  }
  void OnLevelKillFocus() {
    BOOL error = FALSE;
    // The up-down reports an error when the edit's text is no number or lies outside 1 to 15. "40"
    // is then clamped to 15, while "0" or an empty edit becomes 1.
    m_spin.GetPos32(&error);
    if (error) {
      CString text;
      m_level.GetWindowText(text);
      const int clamped = atoi(text) > 15 ? 15 : 1;
      m_spin.SetPos32(clamped);  // the rewrite raises EN_CHANGE, which stores it
    }
  }
  void OnChannelChange() {
    if (!m_initialised) return;
    TheConfig().channel = m_channel.GetCurSel();
    TheConfig().events.push_back("channel " + std::to_string(TheConfig().channel));
  }
  // Only logs the click; the configuration's use value changes later, in SaveToConfigs.
  void OnUseClicked() {
    TheConfig().events.push_back(std::string("use ") + (m_use.GetCheck() ? "on" : "off"));
  }
  void OnListDblclk(NMHDR* header, LRESULT* result) {
    *result = 0;
    // A double click on empty space arrives with item -1.
    if (reinterpret_cast<NMITEMACTIVATE*>(header)->iItem < 0) return;
    NameDialog dialog(this);
    dialog.name = TheConfig().name;
    if (dialog.DoModal() == IDOK) {
      TheConfig().name = dialog.name;
      m_list.SetItemText(0, 1, dialog.name);
    }
  }

  CEdit m_level;
  CSpinButtonCtrl m_spin;
  CComboBox m_channel;
  CButton m_use;
  CMFCListCtrl m_list;
  // Null until the first initial update, which is also how that update knows it still has to build
  // the sheet.
  GUI::CQRINpPropertySheet* m_sheet = nullptr;
  FirstTab m_first;
  SecondTab m_second;

  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(DrivenPage, GUI::CQRINpFormView)

BEGIN_MESSAGE_MAP(DrivenPage, GUI::CQRINpFormView)
ON_EN_CHANGE(kEdit, OnLevelChange)
ON_EN_KILLFOCUS(kEdit, OnLevelKillFocus)
ON_CBN_SELCHANGE(kCombo, OnChannelChange)
ON_BN_CLICKED(kCheck, OnUseClicked)
ON_NOTIFY(NM_DBLCLK, kList, OnListDblclk)
END_MESSAGE_MAP()

class HostFrame : public CFrameWnd {
 public:
  HostFrame() { Create("host", CRect(0, 0, 1024, 768)); }
};

class PageDrivingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestDialogs();
    // Reset before the page is made, because adding the page already loads its controls from here.
    TheConfig() = Config();
    manager.SetFrame(&frame);
    page = static_cast<DrivenPage*>(
        manager.AddForm(QRINpFormContext{nullptr, 0}, RUNTIME_CLASS(DrivenPage), "Page", 0, 0));
    ASSERT_NE(page, nullptr);
    manager.ShowForm(0);
    // Adding and showing have each run the initial update by now; clearing here leaves only the
    // events a test causes itself.
    TheConfig().events.clear();
  }
  // Focus is dropped first, so that a kill-focus handler still runs on a complete page and not
  // during its destruction.
  void TearDown() override {
    ::SetFocus(nullptr);
    manager.DestroyAll();
  }
  HWND Item(int id) const { return ::GetDlgItem(page->m_hWnd, id); }
  std::string Text(int id) const {
    // Longer texts are cut to 127 characters.
    char text[128] = "";
    ::GetWindowTextA(Item(id), text, sizeof text);
    return text;
  }
  HostFrame frame;
  GUI::CQRINpFormManager manager;
  DrivenPage* page = nullptr;
  PelkUser user;
};

TEST_F(PageDrivingTest, TheLoadedPageAsAPersonSeesIt) {
  const std::string tree = PelkDumpWindowTree(page->m_hWnd);
  EXPECT_NE(tree.find("Edit #1001 \"5\""), std::string::npos) << tree;
  EXPECT_NE(tree.find("ComboBox #1003 \"CH1\" sel=1 items=[CH0|CH1|CH2]"), std::string::npos) << tree;
  EXPECT_NE(tree.find("Button #1004 \"使用する\" check=0"), std::string::npos) << tree;
  EXPECT_NE(tree.find("Button #1008 \"Check1\" hidden check=0"), std::string::npos) << tree;
  EXPECT_NE(tree.find("SysListView32 #1005 \"\" sel=-1 rows=[0|handler]"), std::string::npos) << tree;
  EXPECT_NE(tree.find("SysTabControl32 #12320 \"\" sel=0 tabs=[First|Second]"), std::string::npos) << tree;
  EXPECT_NE(tree.find("Static #1006 \"\" hidden"), std::string::npos) << tree;
  EXPECT_TRUE(TheConfig().events.empty()) << "loading raised no handler";
}

TEST_F(PageDrivingTest, SheetSitsSevenPixelsLeftOfTheFrame) {
  CRect frameRect;
  CRect sheetRect;
  ::GetWindowRect(Item(kFrame), &frameRect);
  // Both rectangles are in screen coordinates, so they can be compared without conversion.
  page->Sheet()->GetWindowRect(&sheetRect);
  EXPECT_EQ(sheetRect.left, frameRect.left - 7);
  EXPECT_EQ(sheetRect.top, frameRect.top);
  EXPECT_EQ(sheetRect.Size().cx, frameRect.Size().cx);
  EXPECT_EQ(sheetRect.Size().cy, frameRect.Size().cy);
}

TEST_F(PageDrivingTest, TypingStepsAndLeavingTheEdit) {
  // Each edit goes through EN_CHANGE into the configuration. The range is checked only when focus
  // moves to the combo box, which turns 40 into 15 and stores it through a second EN_CHANGE.
  ASSERT_TRUE(user.ReplaceText(Item(kEdit), "12"));
  EXPECT_EQ(TheConfig().level, 12);
  ASSERT_TRUE(user.ClickSpin(Item(kSpin), true));
  EXPECT_EQ(Text(kEdit), "13");
  ASSERT_TRUE(user.ReplaceText(Item(kEdit), "40"));
  ASSERT_TRUE(user.Focus(Item(kCombo)));
  EXPECT_EQ(Text(kEdit), "15") << "leaving the edit clamps";
  EXPECT_EQ(TheConfig().level, 15);
  EXPECT_EQ(TheConfig().events.back(), "level 15");
  ASSERT_TRUE(user.Type(Item(kEdit), "x"));
  EXPECT_EQ(Text(kEdit), "15") << "ES_NUMBER refuses the letter";
}

TEST_F(PageDrivingTest, PickingClickingAndTabs) {
  ASSERT_TRUE(user.PickComboItem(Item(kCombo), "CH2"));
  ASSERT_TRUE(user.Click(Item(kCheck)));
  // The simulated user refuses a hidden control, so the click fails and adds no event.
  EXPECT_FALSE(user.Click(Item(kHiddenCheck))) << user.Error();
  EXPECT_EQ(TheConfig().events, (std::vector<std::string>{"channel 2", "use on"}));

  HWND first = page->Sheet()->GetPage(0)->m_hWnd;
  ASSERT_TRUE(user.Click(::GetDlgItem(first, kPageCheck)));
  ASSERT_TRUE(user.SwitchTab(*page->Sheet(), 1));
  EXPECT_TRUE(TheConfig().flag) << "the tab left saved its values";
  // Read after the switch, because a property sheet normally creates a page's window when that
  // page is first activated.
  HWND second = page->Sheet()->GetPage(1)->m_hWnd;
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(user.Click(::GetDlgItem(first, kPageCheck))) << "the hidden tab cannot be reached";
  ASSERT_TRUE(user.PickComboItem(::GetDlgItem(second, kPageCombo), "High"));
  // The second tab is still active and stores nothing when left, so "High" reaches the
  // configuration only through this call.
  page->SaveToConfigs();
  EXPECT_EQ(TheConfig().mode, 1);
  EXPECT_TRUE(TheConfig().use);
}

TEST_F(PageDrivingTest, DoubleClickingARowOpensTheModalDialog) {
  // DoModal does not return until the dialog closes, so the answer is set up beforehand and runs
  // while the dialog is open.
  PelkModalAnswer answer([&](CDialog& dialog) {
    // A modal dialog disables its owner frame; the last check makes sure the frame is enabled
    // again.
    EXPECT_FALSE(frame.IsWindowEnabled());
    HWND edit = ::GetDlgItem(dialog.m_hWnd, kModalEdit);
    EXPECT_TRUE(user.ReplaceText(edit, "OnTimer"));
    EXPECT_TRUE(user.PressKey(edit, VK_RETURN)) << "Enter does not close it";
    EXPECT_TRUE(user.Click(&dialog, IDOK));
  });
  ASSERT_TRUE(user.DoubleClickListRow(Item(kList), -1));
  EXPECT_EQ(answer.Count(), 0) << "empty space opens nothing";
  ASSERT_TRUE(user.DoubleClickListRow(Item(kList), 0));
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_EQ(TheConfig().name, "OnTimer");
  EXPECT_NE(PelkDumpWindowTree(Item(kList)).find("rows=[0|OnTimer]"), std::string::npos);
  EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST_F(PageDrivingTest, ShowingThePageAgainReloadsIt) {
  ASSERT_TRUE(user.ReplaceText(Item(kEdit), "9"));
  // Changed behind the page's back, so the edit can show 3 only if ShowForm loads the
  // configuration again.
  TheConfig().level = 3;
  manager.ShowForm(0);
  EXPECT_EQ(Text(kEdit), "3");
  EXPECT_EQ(TheConfig().events, (std::vector<std::string>{"level 9"})) << "the page's own rewrite is ignored";
}

}  // namespace
