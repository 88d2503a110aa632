/*
 * Tests a manager that keeps several form views in one frame and shows one at a time. Three view
 * classes play a working page, one whose window cannot be made and one that throws; all log their
 * deletion, and the working one also logs its context and updates, so tests can check order and
 * leaks. The control identifier tells where a page stands: 0xE900 when shown, 0xE901 plus its
 * index when parked. The fixture clears the shared log and attaches the frame before each test,
 * then destroys the listed pages after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "framework/gui/form_manager.h"
#include "test_dialogs.h"
#include "testing/user_driver.h"

namespace {

// A function-level static, because the views are made from their runtime class and cannot be
// handed a recorder. It outlives each test, hence the clearing in SetUp.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class Page : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(Page)

 public:
  int updates = 0;
  int index = -1;
  // The index is copied so that later log entries, the destructor's included, can name the page
  // without going back to the context. A page that never gets a context logs as -1.
  void SetContext(const QRINpFormContext* context) override {
    GUI::CQRINpFormView::SetContext(context);
    index = context->index;
    Log().push_back("context " + std::to_string(index));
  }
  // Runs once when the page is added and again on each ShowForm of it, so the counter tells the
  // two apart.
  void OnInitialUpdate() override {
    GUI::CQRINpFormView::OnInitialUpdate();
    ++updates;
    Log().push_back("update " + std::to_string(index));
  }
  ~Page() override { Log().push_back("deleted " + std::to_string(index)); }

 protected:
  Page() : GUI::CQRINpFormView(kFormDialog) {}
};

IMPLEMENT_DYNCREATE(Page, GUI::CQRINpFormView)

// A page whose template does not exist: its window cannot be created.
class Broken : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(Broken)

 public:
  ~Broken() override { Log().push_back("broken deleted"); }

 protected:
  Broken() : GUI::CQRINpFormView(4242) {}
};

IMPLEMENT_DYNCREATE(Broken, GUI::CQRINpFormView)

// A page whose initial update fails.
class Throwing : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(Throwing)

 public:
  // Throws without calling the base, so the manager has to clean up a view that was never
  // initialised.
  void OnInitialUpdate() override { AfxThrowInvalidArgException(); }
  ~Throwing() override { Log().push_back("throwing deleted"); }

 protected:
  Throwing() : GUI::CQRINpFormView(kFormDialog) {}
};

IMPLEMENT_DYNCREATE(Throwing, GUI::CQRINpFormView)

class HostFrame : public CFrameWnd {
 public:
  HostFrame() { Create("host", CRect(0, 0, 800, 600)); }
};

class FormManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestDialogs();
    Log().clear();
    manager.SetFrame(&frame);
  }
  void TearDown() override { manager.DestroyAll(); }
  Page* Add(int index) {
    // The cast holds because the class passed in is Page, and a null result stays null. Page 1
    // gets image 1 and selected image 11.
    return static_cast<Page*>(manager.AddForm(QRINpFormContext{nullptr, index}, RUNTIME_CLASS(Page),
                                              ("page " + std::to_string(index)).c_str(), index, index + 10));
  }
  int VisiblePages() const {
    int visible = 0;
    for (const QRINpFormEntry& entry : manager.GetEntries()) visible += entry.view->IsWindowVisible() ? 1 : 0;
    return visible;
  }
  // Declared before the manager and so destroyed after it; the manager is given a pointer to this
  // frame.
  HostFrame frame;
  GUI::CQRINpFormManager manager;
};

TEST_F(FormManagerTest, AddedPagesAreHiddenAndParked) {
  Page* first = Add(0);
  Page* second = Add(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Each page gets its context before its initial update, and the first page is finished before
  // the second begins.
  EXPECT_EQ(Log(), (std::vector<std::string>{"context 0", "update 0", "context 1", "update 1"}));
  EXPECT_EQ(first->GetDlgCtrlID(), 0xE901);
  EXPECT_EQ(second->GetDlgCtrlID(), 0xE902);
  EXPECT_EQ(VisiblePages(), 0);
  EXPECT_EQ(first->GetFormManager(), &manager);
  const QRINpFormEntry* entry = manager.GetEntry(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->caption, "page 1");
  EXPECT_EQ(entry->image, 1);
  EXPECT_EQ(entry->selectedImage, 11);
  // Add passes no extra value, so this is what an entry holds without one.
  EXPECT_EQ(entry->extra, -1);
  EXPECT_EQ(manager.GetEntry(2), nullptr);
  EXPECT_EQ(frame.GetActiveView(), nullptr);
}

TEST_F(FormManagerTest, AClientEdgePageTakesTheFramesEdge) {
  // The frame must start with the edge, or the last check would pass without anything having
  // moved.
  ASSERT_TRUE(frame.GetExStyle() & WS_EX_CLIENTEDGE);
  Page* page = Add(0);
  EXPECT_TRUE(page->GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_FALSE(frame.GetExStyle() & WS_EX_CLIENTEDGE);
}

TEST_F(FormManagerTest, ShowFormSwapsIdentifiersAndReinitialises) {
  Page* first = Add(0);
  Page* second = Add(1);
  manager.ShowForm(0);
  EXPECT_EQ(first->GetDlgCtrlID(), 0xE900);
  EXPECT_EQ(frame.GetActiveView(), first);
  // One update came from AddForm and one from ShowForm.
  EXPECT_EQ(first->updates, 2);
  manager.ShowForm(1);
  // The page that leaves goes back to 0xE901 + 0, which frees 0xE900 for its successor.
  EXPECT_EQ(first->GetDlgCtrlID(), 0xE901);
  EXPECT_FALSE(first->IsWindowVisible());
  EXPECT_EQ(second->GetDlgCtrlID(), 0xE900);
  EXPECT_TRUE(second->IsWindowVisible());
  EXPECT_EQ(second->updates, 2);
  EXPECT_EQ(frame.GetActiveView(), second);
  EXPECT_EQ(manager.GetCurrentIndex(), 1);
  EXPECT_EQ(VisiblePages(), 1);
  // The pane fills the frame's client area.
  CRect client;
  CRect pane;
  frame.GetClientRect(&client);
  second->GetWindowRect(&pane);
  // GetWindowRect answers in screen coordinates, so the pane is converted before it is compared
  // with the client area.
  frame.ScreenToClient(&pane);
  EXPECT_EQ(pane, client);

  manager.ShowForm(1);
  EXPECT_EQ(second->updates, 3) << "showing the shown page re-initialises it";
  EXPECT_TRUE(second->IsWindowVisible());
  manager.ShowForm(2);
  EXPECT_EQ(manager.GetCurrentIndex(), 1) << "an index equal to the count does nothing";
  EXPECT_TRUE(second->IsWindowVisible());
}

TEST_F(FormManagerTest, ClassesThatCannotMakeAPageGiveNull) {
  EXPECT_EQ(manager.AddForm(QRINpFormContext{nullptr, 0}, RUNTIME_CLASS(Broken), "x", 0, 0), nullptr);
  EXPECT_EQ(Log(), (std::vector<std::string>{"broken deleted"})) << "the object does not leak";
  // CWnd can be named as a runtime class but is no form view, so it is refused like a null class.
  EXPECT_EQ(manager.AddForm(QRINpFormContext{nullptr, 0}, RUNTIME_CLASS(CWnd), "x", 0, 0), nullptr);
  EXPECT_EQ(manager.AddForm(QRINpFormContext{nullptr, 0}, nullptr, "x", 0, 0), nullptr);
  GUI::CQRINpFormManager frameless;
  EXPECT_EQ(frameless.AddForm(QRINpFormContext{nullptr, 0}, RUNTIME_CLASS(Page), "x", 0, 0), nullptr);
  EXPECT_EQ(manager.GetFormCount(), 0u);
  EXPECT_EQ(frameless.GetFormCount(), 0u);
}

TEST_F(FormManagerTest, AFailedInitialUpdatePassesOnAndLeavesNoWindow) {
  Add(0);
  bool thrown = false;
  try {
    manager.AddForm(QRINpFormContext{nullptr, 1}, RUNTIME_CLASS(Throwing), "x", 0, 0);
  } catch (CException* e) {
    thrown = true;
    // MFC exceptions are caught by pointer and must be released with Delete.
    e->Delete();
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(Log().back(), "throwing deleted");
  EXPECT_EQ(manager.GetFormCount(), 1u) << "the pages added so far stay";
  EXPECT_EQ(::GetDlgItem(frame.m_hWnd, 0xE900), nullptr) << "no stray page under the shown identifier";
}

TEST_F(FormManagerTest, DestroyAllUnlistsAndDeletesEveryPage) {
  Add(0);
  Add(1);
  manager.ShowForm(1);
  Log().clear();
  manager.DestroyAll();
  EXPECT_EQ(manager.GetFormCount(), 0u);
  // Deletion follows the list, not what is shown: page 1 was on screen, yet page 0 goes first.
  EXPECT_EQ(Log(), (std::vector<std::string>{"deleted 0", "deleted 1"}));
  EXPECT_EQ(frame.GetActiveView(), nullptr);
  EXPECT_EQ(::GetWindow(frame.m_hWnd, GW_CHILD), nullptr) << "the frame lost its children";
  manager.DestroyAll();  // an empty list returns at once
}

TEST_F(FormManagerTest, APageDestroyedFromOutsideUnlistsItself) {
  Page* first = Add(0);
  Page* second = Add(1);
  // The view deletes itself along with its window, so the pointer is dead from here on. The second
  // page moves from index 1 to 0.
  first->DestroyWindow();
  ASSERT_EQ(manager.GetFormCount(), 1u);
  EXPECT_EQ(manager.GetEntry(0)->view, second);
  manager.RemoveForm(nullptr);  // not listed: nothing changes
  EXPECT_EQ(manager.GetFormCount(), 1u);
}

TEST_F(FormManagerTest, AHostViewThatIsActiveIsParkedAndHidden) {
  Page* page = Add(0);
  // The host's own view, made active by the host.
  Page* hostView = static_cast<Page*>(RUNTIME_CLASS(Page)->CreateObject());
  CCreateContext context;
  // The view takes 0xE900 without passing through AddForm, so the manager has no entry for it and
  // can find it only through the frame.
  ASSERT_TRUE(hostView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), &frame, 0xE900, &context));
  frame.SetActiveView(hostView);
  manager.ShowForm(0);
  EXPECT_EQ(hostView->GetDlgCtrlID(), 0xE901) << "0xE901 + the current index";
  EXPECT_FALSE(hostView->IsWindowVisible());
  EXPECT_EQ(page->GetDlgCtrlID(), 0xE900);
  // DestroyAll covers only listed pages, so the test has to destroy this view itself.
  hostView->DestroyWindow();
}

}  // namespace
