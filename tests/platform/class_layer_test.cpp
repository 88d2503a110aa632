#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "testing/user_driver.h"

namespace {

// The message number is handed out at run time, so it lives in a variable, set before the tests
// start, and cannot be a constant in the map.
UINT kRegistered = RegisterWindowMessageA("PELK_TEST_REGISTERED");

class Page : public CWnd {
  DECLARE_DYNCREATE(Page)

 public:
  std::vector<std::string> calls;
  bool eatKeys = false;

  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN) calls.push_back("pre-page");
    // TRUE means the key is used up and goes no further. With eatKeys off the page only records
    // the key and lets it pass.
    return eatKeys && msg->message == WM_KEYDOWN;
  }

 protected:
  void OnEditChange() { calls.push_back("change"); }
  void OnChecked() { calls.push_back("clicked"); }
  void OnRange(UINT id) { calls.push_back("range " + std::to_string(id)); }
  // A notify handler answers through the result pointer; the 7 comes back as the return value of
  // the WM_NOTIFY send.
  void OnDblclk(NMHDR* header, LRESULT* result) {
    calls.push_back("dblclk " + std::to_string(header->idFrom));
    *result = 7;
  }
  LRESULT OnCustom(WPARAM wParam, LPARAM) {
    calls.push_back("custom " + std::to_string(wParam));
    return 42;
  }
  LRESULT OnRegistered(WPARAM wParam, LPARAM) {
    calls.push_back("registered " + std::to_string(wParam));
    return 0;
  }
  void OnUpdateCommand(CCmdUI* ui) { ui->Enable(FALSE); }

  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(Page, CWnd)

BEGIN_MESSAGE_MAP(Page, CWnd)
ON_EN_CHANGE(10, OnEditChange)
ON_BN_CLICKED(11, OnChecked)
ON_CONTROL_RANGE(BN_CLICKED, 20, 29, OnRange)
ON_NOTIFY(NM_DBLCLK, 30, OnDblclk)
ON_MESSAGE(WM_APP + 1, OnCustom)
ON_REGISTERED_MESSAGE(kRegistered, OnRegistered)
ON_UPDATE_COMMAND_UI(40, OnUpdateCommand)
END_MESSAGE_MAP()

// Handles WM_CHAR itself: upper-cases 'a' through Default().
class Filter : public CEdit {
 public:
  int seen = 0;

 protected:
  void OnChar(UINT ch, UINT, UINT) {
    ++seen;
    // Default() hands the message now being handled on to the edit control with its original
    // parameters. An x is dropped simply by not making this call.
    if (ch != 'x') Default();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Filter, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

class ClassLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a valid
    // page window.
    ASSERT_TRUE(page.CreateEx(0, "page", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  }
  HWND Control(const char* className, DWORD style, int id) {
    // For a child window the menu argument carries the control id. The control is made by the
    // plain API, so no object is bound to it until a test asks for one.
    return ::CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 50, 14, page.m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
  }
  Page page;
};

TEST_F(ClassLayerTest, MessageMapEntriesReceiveTheirMessages) {
  HWND edit = Control(WC_EDITA, 0, 10);
  HWND check = Control(WC_BUTTONA, BS_AUTOCHECKBOX, 11);
  // Id 23 lies inside the 20 to 29 range entry and reaches OnRange with its own id; 30 lies
  // outside it.
  HWND ranged = Control(WC_BUTTONA, BS_PUSHBUTTON, 23);
  HWND outside = Control(WC_BUTTONA, BS_PUSHBUTTON, 30);
  // Setting the text is enough to raise EN_CHANGE, so the list starts with change although nobody
  // typed.
  SetWindowTextA(edit, "1");
  PelkUser user;
  user.Click(check);
  user.Click(ranged);
  user.Click(outside);  // id 30 has a notify entry only
  NMHDR header{outside, 30, NM_DBLCLK};
  EXPECT_EQ(page.SendMessage(WM_NOTIFY, 30, reinterpret_cast<LPARAM>(&header)), 7);
  EXPECT_EQ(page.SendMessage(WM_APP + 1, 5), 42);
  page.SendMessage(kRegistered, 6);
  EXPECT_EQ(page.calls, (std::vector<std::string>{"change", "clicked", "range 23", "dblclk 30", "custom 5",
                                                  "registered 6"}));
  // The clicks moved the focus to a child of the page; it is given up before the fixture destroys
  // the window.
  SetFocus(nullptr);
}

TEST_F(ClassLayerTest, OnCmdMsgFromOutsideWithAndWithoutHandlerInfo) {
  // With a handler info the call only looks up: it fills in the target and the handler and returns
  // TRUE without running anything.
  AFX_CMDHANDLERINFO info{nullptr, nullptr};
  EXPECT_TRUE(page.OnCmdMsg(11, BN_CLICKED, nullptr, &info));
  EXPECT_EQ(info.pTarget, &page);
  EXPECT_NE(info.pmf, nullptr);
  EXPECT_TRUE(page.calls.empty()) << "with handler info nothing is called";
  // CN_COMMAND and BN_CLICKED are both 0, so a plain command finds the button's clicked entry.
  EXPECT_TRUE(page.OnCmdMsg(11, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(page.OnCmdMsg(25, BN_CLICKED, nullptr, nullptr));
  EXPECT_FALSE(page.OnCmdMsg(12, BN_CLICKED, nullptr, nullptr));
  EXPECT_FALSE(page.OnCmdMsg(10, BN_CLICKED, nullptr, nullptr)) << "code must match";
  CCmdUI ui;
  EXPECT_TRUE(page.OnCmdMsg(40, CN_UPDATE_COMMAND_UI, &ui, nullptr));
  EXPECT_FALSE(ui.m_bEnabled);
  EXPECT_EQ(page.calls, (std::vector<std::string>{"clicked", "range 25"}));
}

TEST_F(ClassLayerTest, SubclassedControlSeesMessagesFirstAndDefaultReachesTheControl) {
  HWND edit = Control(WC_EDITA, ES_LOWERCASE, 12);
  Filter filter;
  ASSERT_TRUE(filter.SubclassWindow(edit));
  EXPECT_FALSE(filter.SubclassWindow(edit)) << "already bound";
  EXPECT_EQ(CWnd::FromHandlePermanent(edit), &filter);
  PelkUser user;
  // A becomes a in the control because of ES_LOWERCASE, x is dropped by the filter, and B becomes
  // b. All three characters pass the filter, which gives seen its 3.
  ASSERT_TRUE(user.Type(edit, "AxB"));
  CString text;
  filter.GetWindowText(text);
  EXPECT_EQ(text, "ab") << "x dropped, the control folds the rest";
  EXPECT_EQ(filter.seen, 3);
  filter.UnsubclassWindow();
  ASSERT_TRUE(user.Type(edit, "x"));
  // After unsubclassing the control gets its characters directly, so the count no longer moves.
  EXPECT_EQ(filter.seen, 3);
  SetFocus(nullptr);
}

// The walk goes from inner to group to page and asks the objects it finds on the way. A null stop
// window lets it reach the top; with group as the stop the page is never asked, even though it
// would eat the key.
TEST_F(ClassLayerTest, PreTranslateWalksFromTheTargetUpToTheTop) {
  HWND group = Control(WC_STATICA, 0, 50);
  Filter inner;
  ASSERT_TRUE(inner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 10), CWnd::FromHandle(group), 51));
  PelkUser user;
  ASSERT_TRUE(user.PressKey(inner, 'A'));
  EXPECT_EQ(page.calls, (std::vector<std::string>{"pre-page"})) << "the static in between has no object";
  page.eatKeys = true;
  MSG msg{inner.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
  EXPECT_TRUE(CWnd::WalkPreTranslateTree(nullptr, &msg));
  MSG stopped{inner.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
  EXPECT_FALSE(CWnd::WalkPreTranslateTree(group, &stopped)) << "the walk ends at the stop window";
  SetFocus(nullptr);
}

TEST_F(ClassLayerTest, TemporaryObjectsLiveUntilTheWindowDies) {
  HWND edit = Control(WC_EDITA, 0, 60);
  CWnd* temporary = page.GetDlgItem(60);
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->m_hWnd, edit);
  EXPECT_EQ(page.GetDlgItem(60), temporary) << "the same wrapper each time";
  // The wrapper made by GetDlgItem is temporary, so the permanent lookup does not find it. Only an
  // object bound by creation or subclassing appears there.
  EXPECT_EQ(CWnd::FromHandlePermanent(edit), nullptr);
  EXPECT_EQ(page.GetDlgItem(61), nullptr);
  // The usual cast of the answer names an object of that control class.
  static_cast<CEdit*>(temporary)->LimitText(2);
  EXPECT_EQ(::SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 2);
  EXPECT_TRUE(temporary->IsKindOf(RUNTIME_CLASS(CEdit)));
  temporary->ShowWindow(SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(edit));
  EXPECT_TRUE(DestroyWindow(edit));
  // Once the window is destroyed its handle gives no object, and the temporary pointer must not be
  // used any more.
  EXPECT_EQ(CWnd::FromHandle(edit), nullptr);
}

class Exchanging : public CWnd {
 public:
  CEdit edit;
  CStatic group;  // a button-class window bound as a static: no class check
  int missing = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, 70, edit);
    DDX_Control(pDX, 71, group);
    // A nonzero value adds a binding to an id without a window, which makes the exchange fail on
    // demand.
    if (missing) DDX_Control(pDX, missing, m_unbound);
  }
  CEdit m_unbound;
};

TEST(DataExchangeTest, ControlBindingAndMissingControl) {
  Exchanging host;
  ASSERT_TRUE(host.CreateEx(0, "host", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
  ::CreateWindowExA(0, WC_EDITA, "", WS_CHILD, 0, 0, 1, 1, host, reinterpret_cast<HMENU>(70), nullptr,
                    nullptr);
  ::CreateWindowExA(0, WC_BUTTONA, "", WS_CHILD | BS_GROUPBOX, 0, 0, 1, 1, host, reinterpret_cast<HMENU>(71),
                    nullptr, nullptr);
  EXPECT_TRUE(host.UpdateData(FALSE));
  EXPECT_NE(host.edit.m_hWnd, nullptr);
  EXPECT_NE(host.group.m_hWnd, nullptr);
  // The exchange runs again on every UpdateData, so it has to accept a control that is already
  // bound; a second SubclassWindow on such a control would answer FALSE.
  EXPECT_TRUE(host.UpdateData(FALSE)) << "bound once";
  EXPECT_FALSE(host.SubclassDlgItem(99, &host)) << "a missing id answers FALSE";

  PelkClearMessageBoxes();
  host.missing = 72;
  // The failure inside the exchange does not leave UpdateData as an exception: it becomes one
  // message box and a FALSE result.
  EXPECT_FALSE(host.UpdateData(FALSE));
  ASSERT_EQ(PelkMessageBoxes().size(), 1u);
  EXPECT_EQ(PelkMessageBoxes()[0].text, "An unsupported operation was attempted.");
  EXPECT_EQ(PelkMessageBoxes()[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
}

TEST(RuntimeClassTest, DynamicCreationAndKinds) {
  // The object comes from the heap and belongs to the caller, who deletes it below.
  CObject* object = RUNTIME_CLASS(Page)->CreateObject();
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CDialog)));
  EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "Page");
  EXPECT_EQ(DYNAMIC_DOWNCAST(CDialog, object), nullptr);
  delete object;
  EXPECT_EQ(RUNTIME_CLASS(CWnd)->CreateObject(), nullptr) << "CWnd is not dynamically creatable";
  EXPECT_TRUE(RUNTIME_CLASS(CFormView)->IsDerivedFrom(RUNTIME_CLASS(CView)));
}

TEST(ExceptionTest, ReportErrorShowsTheMessageOrTheDefault) {
  PelkClearMessageBoxes();
  PelkMessageBoxAnswer answer(IDOK);
  try {
    AfxThrowInvalidArgException();
  } catch (CException* e) {
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CInvalidArgException)));
    e->ReportError();
    // A caught exception object is released through its own Delete. The one below lives on the
    // stack and needs no such call.
    e->Delete();
  }
  CException plain;
  plain.ReportError(MB_OK);
  ASSERT_EQ(PelkMessageBoxes().size(), 2u);
  EXPECT_EQ(PelkMessageBoxes()[0].text, "Encountered an improper argument.");
  EXPECT_EQ(PelkMessageBoxes()[1].text, "No error message is available.");
  EXPECT_EQ(PelkMessageBoxes()[1].caption, AfxGetAppName());
}

// Trim without a character removes white space as isspace knows it, the
// vertical tab and form feed included; other control characters stay.
TEST(CStringTest, TrimRemovesEveryWhiteSpaceCharacter) {
  struct Case {
    const char* text;
    const char* trimmed;
    const char* left;
    const char* right;
  } cases[] = {{" \t\n\v\f\r7 \t\n\v\f\r", "7", "7 \t\n\v\f\r", " \t\n\v\f\r7"},
               {"\v7", "7", "7", "\v7"},
               {"a \v b", "a \v b", "a \v b", "a \v b"},
               {"\x01"
                "7\x7f",
                "\x01"
                "7\x7f",
                "\x01"
                "7\x7f",
                "\x01"
                "7\x7f"},
               {"\v\f", "", "", ""},
               {"", "", "", ""}};
  for (const Case& c : cases) {
    EXPECT_STREQ(CString(c.text).Trim(), c.trimmed) << '"' << c.text << '"';
    EXPECT_STREQ(CString(c.text).TrimLeft(), c.left) << '"' << c.text << '"';
    EXPECT_STREQ(CString(c.text).TrimRight(), c.right) << '"' << c.text << '"';
  }
}

TEST(PtrArrayTest, TypedArray) {
  CTypedPtrArray<CPtrArray, int*> array;
  int a = 1;
  int b = 2;
  array.Add(&a);
  array.Add(&b);
  EXPECT_EQ(array.GetSize(), 2);
  EXPECT_EQ(*array[1], 2);
  EXPECT_EQ(array.GetAt(0), &a);
  // The array holds bare pointers, so removing them does not touch the integers, which live on the
  // stack here.
  array.RemoveAll();
  EXPECT_EQ(array.GetSize(), 0);
}

}  // namespace
