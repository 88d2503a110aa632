/*
 * Drives form views, modal dialogs and property sheets built from the registered test templates,
 * and checks what they do and in which order. The view, dialog and page classes append a word to
 * one shared log from their overrides, and the tests compare that log with an expected sequence.
 * The fixture clears the log before each test and owns the frame that serves as parent or owner.
 * Modal tests install a callback before DoModal, which runs it while the dialog is open; the
 * results are checked after DoModal returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "test_dialogs.h"
#include "testing/user_driver.h"

namespace {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class TestFrame : public CFrameWnd {
 public:
  TestFrame() { Create("frame", CRect(0, 0, 800, 600)); }
};

// Created through its runtime class and, once it has a window, freed by destroying that window. A
// test must not use the pointer after DestroyWindow.
class TestView : public CFormView {
  DECLARE_DYNCREATE(TestView)

 public:
  CEdit edit;
  CComboBox combo;

 protected:
  TestView() : CFormView(kFormDialog) {}
  void DoDataExchange(CDataExchange* pDX) override {
    Log().push_back("exchange");
    // DDX_Control attaches the member to the control of that id, so edit and combo have no window
    // until the first exchange.
    DDX_Control(pDX, kEdit, edit);
    DDX_Control(pDX, kCombo, combo);
  }
  void OnActivateView(BOOL activate, CView*, CView*) override {
    Log().push_back(activate ? "activate" : "deactivate");
  }
  void PostNcDestroy() override {
    // Logged before the base call, because a view deletes itself there and no member may be
    // touched afterwards.
    Log().push_back("deleted");
    CFormView::PostNcDestroy();
  }
};

IMPLEMENT_DYNCREATE(TestView, CFormView)

class ViewsTest : public ::testing::Test {
 protected:
  // The frame member already has its window by now, since the fixture is constructed before SetUp
  // runs. The log is static and would otherwise carry over from the previous test.
  void SetUp() override {
    RegisterTestDialogs();
    Log().clear();
  }
  // Returns a view owned by its window, or null when creation fails; without a window nothing else
  // would free the object, so it is deleted here. The rectangle is empty because the frame's
  // layout sizes the pane, which it knows by the id AFX_IDW_PANE_FIRST.
  TestView* MakeView(DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER) {
    auto* view = static_cast<TestView*>(RUNTIME_CLASS(TestView)->CreateObject());
    CCreateContext context;
    context.m_pCurrentFrame = &frame;
    if (!view->Create(nullptr, nullptr, style, CRect(0, 0, 0, 0), &frame, AFX_IDW_PANE_FIRST, &context)) {
      delete view;
      return nullptr;
    }
    return view;
  }
  TestFrame frame;
};

TEST_F(ViewsTest, FormViewComesFromItsTemplateWithAClientEdge) {
  EXPECT_TRUE(frame.GetExStyle() & WS_EX_CLIENTEDGE) << "a frame starts with its own edge";
  TestView* view = MakeView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->GetExStyle() & WS_EX_CLIENTEDGE);
  // MakeView asked for WS_BORDER; the form view drops it and has the client edge instead.
  EXPECT_FALSE(view->GetStyle() & WS_BORDER);
  EXPECT_TRUE(view->IsWindowVisible());
  EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
  EXPECT_NE(view->GetDlgItem(kList), nullptr);
  EXPECT_TRUE(Log().empty()) << "no data exchange before the initial update";
  view->OnInitialUpdate();
  EXPECT_EQ(Log(), (std::vector<std::string>{"exchange"}));
  // The permanent map answers the member itself, which shows that the exchange attached it and did
  // not just look the control up.
  EXPECT_EQ(CWnd::FromHandlePermanent(view->edit.m_hWnd), &view->edit);
  view->DestroyWindow();
  EXPECT_EQ(Log().back(), "deleted");
}

TEST_F(ViewsTest, ActiveViewLayoutAndDestroy) {
  TestView* view = MakeView();
  ASSERT_NE(view, nullptr);
  frame.SetActiveView(view);
  EXPECT_EQ(frame.GetActiveView(), view);
  // The view was created with an empty rectangle, so filling the client area can only come from
  // this call.
  frame.RecalcLayout();
  CRect client;
  CRect pane;
  frame.GetClientRect(&client);
  view->GetWindowRect(&pane);
  // GetWindowRect answers screen coordinates; they must be made relative to the frame before
  // comparing with its client rectangle.
  frame.ScreenToClient(&pane);
  EXPECT_EQ(pane, client);
  view->DestroyWindow();
  EXPECT_EQ(frame.GetActiveView(), nullptr) << "the destroyed view does not dangle";
  // There is no "deactivate" between the two: destroying the active view clears the frame's
  // pointer without calling OnActivateView.
  EXPECT_EQ(Log(), (std::vector<std::string>{"activate", "deleted"}));
}

// 4242 is not among the registered templates. The view is on the stack, so the failed Create must
// not delete it.
TEST_F(ViewsTest, MissingTemplateCreatesNothing) {
  class Orphan : public CFormView {
   public:
    Orphan() : CFormView(4242) {}
  };
  Orphan orphan;
  EXPECT_FALSE(orphan.Create(nullptr, nullptr, WS_CHILD, CRect(), &frame, 1));
  EXPECT_EQ(orphan.m_hWnd, nullptr);
}

TEST_F(ViewsTest, ResourceSearchFindsTemplatesInTheCurrentHandleOnly) {
  const HINSTANCE saved = AfxGetResourceHandle();
  // A made-up handle that no templates are registered for, so the first search has to fail. It
  // stays current during the second search, which can therefore succeed only through the library.
  AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(0x1234));
  EXPECT_EQ(AfxFindDialogTemplate(kFormDialog), nullptr);
  CDynLinkLibrary library(RegisterTestDialogs(), RegisterTestDialogs());
  EXPECT_NE(AfxFindDialogTemplate(kFormDialog), nullptr) << "then the registered libraries";
  // The handle is global and later tests need the real one. The checks above are EXPECTs, so a
  // failure there still reaches this line.
  AfxSetResourceHandle(saved);
}

class TestDialog : public CDialogEx {
 public:
  explicit TestDialog(CWnd* parent) : CDialogEx(kModalDialog, parent) {}
  CString text;

 protected:
  BOOL OnInitDialog() override {
    Log().push_back("init");
    return CDialogEx::OnInitDialog();
  }
  // Works in both directions: it fills the edit from text when the dialog opens and copies the
  // edit back into text on OK.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kModalEdit, text); }
};

// With no callback to answer it, DoModal must still return and not wait for input. The log shows
// that the dialog was really initialised first.
TEST_F(ViewsTest, ModalDialogWithoutAHookAnswersCancel) {
  TestDialog dialog(&frame);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(Log(), (std::vector<std::string>{"init"}));
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// The dialog is given the view, a child window, as parent, but its owner is the top-level frame
// around it. Disabling the frame also puts the view's controls out of reach.
TEST_F(ViewsTest, ModalHookDrivesTheDialogWhileTheOwnerIsDisabled) {
  TestView* view = MakeView();
  TestDialog dialog(view);
  dialog.text = "old";
  // Must exist before DoModal, which does not return until the dialog has ended. The callback runs
  // inside that call, so it can capture the test's locals by reference.
  PelkModalAnswer answer([&](CDialog& live) {
    EXPECT_FALSE(frame.IsWindowEnabled()) << "the owner is disabled";
    EXPECT_EQ(::GetWindow(live.m_hWnd, GW_OWNER), frame.m_hWnd);
    PelkUser user;
    EXPECT_FALSE(user.Click(view->GetDlgItem(kButton)->m_hWnd)) << "nothing of the owner can be reached";
    HWND edit = ::GetDlgItem(live.m_hWnd, kModalEdit);
    // Shows that text had reached the control before the callback ran.
    EXPECT_EQ(PelkDumpWindowTree(edit), "Edit #1301 \"old\"\n");
    EXPECT_TRUE(user.ReplaceText(edit, "new"));
    EXPECT_TRUE(user.Click(&live, IDOK));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_EQ(dialog.text, "new") << "OnOK exchanged the data";
  EXPECT_TRUE(frame.IsWindowEnabled());
  view->DestroyWindow();
}

TEST_F(ViewsTest, EnterAndEscapeInAPlainDialog) {
  struct Case {
    UINT key;
    INT_PTR result;
  } cases[] = {{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}};
  for (const Case& c : cases) {
    TestDialog dialog(&frame);
    PelkModalAnswer answer([&](CDialog& live) {
      PelkUser user;
      EXPECT_TRUE(user.PressKey(::GetDlgItem(live.m_hWnd, kModalEdit), c.key));
      // The key is sent to the edit, yet it already sets the dialog's result here, before DoModal
      // returns.
      EXPECT_EQ(live.GetModalResult(), c.result);
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
  }
}

TEST_F(ViewsTest, ModalDialogLeftOpenByTheHookEndsWithCancel) {
  TestDialog dialog(&frame);
  PelkModalAnswer answer([](CDialog&) {});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  TestDialog missing(&frame);
  class NoTemplate : public CDialog {
   public:
    NoTemplate() : CDialog(4242) {}
  } none;
  // A missing template answers -1, which cannot be mistaken for a button: IDOK is 1 and IDCANCEL
  // is 2.
  EXPECT_EQ(none.DoModal(), -1);
}

// Logs its name with the step, as in "first:set", so the order of calls across two pages can be
// read from one list.
class TracedPage : public CPropertyPage {
 public:
  TracedPage(UINT id, std::string name, bool refuseLeave = false)
      : CPropertyPage(id), m_name(std::move(name)), m_refuseLeave(refuseLeave) {}
  BOOL OnSetActive() override {
    Log().push_back(m_name + ":set");
    return CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    Log().push_back(m_name + ":kill");
    // A refusal is logged like any other attempt to leave, but skips the base class.
    return m_refuseLeave ? FALSE : CPropertyPage::OnKillActive();
  }
  BOOL OnInitDialog() override {
    Log().push_back(m_name + ":init");
    return CPropertyPage::OnInitDialog();
  }

 private:
  std::string m_name;
  bool m_refuseLeave;
};

// The pages are declared before the sheet that refers to them, so they are destroyed after it.
TEST_F(ViewsTest, SheetActivatesTheFirstPageAndCreatesOthersWhenShown) {
  TestView* view = MakeView();
  TracedPage first(kFirstPage, "first");
  TracedPage second(kSecondPage, "second");
  CPropertySheet sheet("");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  ASSERT_TRUE(sheet.Create(view, WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(Log(), (std::vector<std::string>{"first:init", "first:set"}));
  EXPECT_EQ(second.m_hWnd, nullptr) << "created when first shown";
  EXPECT_EQ(sheet.GetTabControl()->GetItemText(0), "First");
  // The second tab has its caption although its page has no window yet.
  EXPECT_EQ(sheet.GetTabControl()->GetItemText(1), "Second");

  Log().clear();
  PelkUser user;
  ASSERT_TRUE(user.SwitchTab(sheet, 1));
  // The old page is asked to leave before the new one is created; only then is the new one set
  // active.
  EXPECT_EQ(Log(), (std::vector<std::string>{"first:kill", "second:init", "second:set"}));
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_TRUE(second.IsWindowVisible());
  EXPECT_FALSE(::IsWindowVisible(first.m_hWnd));

  Log().clear();
  ASSERT_TRUE(user.SwitchTab(sheet, 0));
  EXPECT_EQ(Log(), (std::vector<std::string>{"second:kill", "first:set"})) << "no second creation";
  view->DestroyWindow();
  // Destroying the view takes the sheet and page windows with it, while the page objects stay on
  // the stack without a handle.
  EXPECT_EQ(first.m_hWnd, nullptr);
}

TEST_F(ViewsTest, PageThatRefusesToLeaveKeepsItsTab) {
  TestView* view = MakeView();
  TracedPage first(kFirstPage, "first", true);
  TracedPage second(kSecondPage, "second");
  CPropertySheet sheet("");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  ASSERT_TRUE(sheet.Create(view, WS_CHILD | WS_VISIBLE));
  PelkUser user;
  EXPECT_FALSE(user.SwitchTab(sheet, 1));
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);
  // The refusal comes before the second page is created, so a failed switch leaves nothing behind.
  EXPECT_EQ(second.m_hWnd, nullptr);
  view->DestroyWindow();
}

TEST_F(ViewsTest, SheetWithoutPages) {
  TestView* view = MakeView();
  CPropertySheet sheet("");
  ASSERT_TRUE(sheet.Create(view, WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(sheet.GetPageCount(), 0);
  EXPECT_EQ(sheet.GetActivePage(), nullptr);
  EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 0);
  PelkUser user;
  // Index 0 is out of range when there are no pages, so the switch is refused.
  EXPECT_FALSE(user.SwitchTab(sheet, 0));
  view->DestroyWindow();
}

}  // namespace
