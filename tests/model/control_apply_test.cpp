// The control descriptions applied to the stand-in's real controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "afx/afxwin.h"
#include "model/ormel/check_box.h"
#include "model/ormel/combo_box.h"
#include "model/ormel/spin_box.h"
#include "win/windows.h"
#include "xml_fixture.h"

using namespace ORMEL;
using model_test::XmlNode;

namespace {

// Every message a subclassed control receives, in order, before the
// control's own procedure handles it.
struct MessageLog {
  // Maps a watched window to the procedure it had before Watch. Proc looks its window up with
  // operator[], which would insert and then call a null procedure for a window that has no entry,
  // so an entry must outlive the window's last message.
  static std::map<HWND, WNDPROC>& Originals() {
    static std::map<HWND, WNDPROC> originals;
    return originals;
  }
  // One list serves the whole test process; SetUp empties it, so a test reads its own messages and
  // not those of the test before.
  static std::vector<std::pair<HWND, UINT>>& Entries() {
    static std::vector<std::pair<HWND, UINT>> entries;
    return entries;
  }
  static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Recorded before forwarding, so messages that the original procedure sends while handling
    // this one come later in the list.
    Entries().emplace_back(hwnd, msg);
    return Originals()[hwnd](hwnd, msg, wParam, lParam);
  }
  // Call this once per window: a second call would store Proc as its own original, and Proc would
  // then call itself without end. Messages sent before the call are not logged, which lets a test
  // prepare a control first.
  static void Watch(HWND hwnd) { Originals()[hwnd] = PelkSetWindowProc(hwnd, &Proc); }
  // The messages of one window among those of interest.
  static std::vector<UINT> Of(HWND hwnd, const std::vector<UINT>& wanted) {
    // Order and repeats are kept, so a result can be compared with an exact sequence. Listing a
    // message that is not expected, as the check box test does with WM_SETTEXT, proves that it did
    // not arrive.
    std::vector<UINT> messages;
    for (const auto& entry : Entries())
      if (entry.first == hwnd && std::find(wanted.begin(), wanted.end(), entry.second) != wanted.end())
        messages.push_back(entry.second);
    return messages;
  }
};

class ControlApplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running without a parent window for its
    // controls.
    ASSERT_TRUE(page_.CreateEx(0, "", WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0));
    MessageLog::Entries().clear();
  }
  void TearDown() override {
    // The windows go first: watched children still receive messages while the page is destroyed,
    // and Proc needs their entries in Originals for that.
    page_.DestroyWindow();
    MessageLog::Originals().clear();
  }

  // A control of the page's own, created as a person would see it.
  template <typename T>
  T* Create(const char* className, DWORD style, UINT id) {
    auto control = std::make_unique<T>();
    // The qualified call reaches the general CWnd::Create that takes a class name, which the
    // control classes hide behind a Create of their own. The check is non-fatal because a function
    // returning a value cannot use ASSERT_TRUE.
    EXPECT_TRUE(
        control->CWnd::Create(className, "", WS_CHILD | WS_VISIBLE | style, RECT{0, 0, 80, 20}, &page_, id))
        << className;
    // The object stays on the heap when its unique_ptr moves into controls_, so this pointer holds
    // until the fixture is destroyed, even if the vector grows.
    T* created = control.get();
    controls_.push_back(std::move(control));
    return created;
  }

  static CString TextOf(CWnd* control) {
    CString text;
    control->GetWindowText(text);
    return text;
  }

  std::vector<std::unique_ptr<CWnd>> controls_;
  CWnd page_;
};

template <typename T>
void ParseInto(T& element, const char* xml) {
  // The document lives for this call alone, while the tests apply the element afterwards, so the
  // element must not depend on the node once Parse returns.
  XmlNode doc(xml);
  element.Parse(doc.node(), nullptr);
}

}  // namespace

// Without an enable attribute the button ends up enabled; "True" disables it just as "false" does,
// so the comparison with "true" is case-sensitive.
TEST_F(ControlApplyTest, CheckBoxSetsEnableStateThenCheck) {
  struct Case {
    const char* xml;
    bool enabled;
    LRESULT check;
  } cases[] = {
      {R"(<CheckBox checked="true"/>)", true, BST_CHECKED},
      {R"(<CheckBox enable="True" checked="true"/>)", false, BST_CHECKED},
      {R"(<CheckBox enable="false"/>)", false, BST_UNCHECKED},
  };
  for (const Case& c : cases) {
    // The button starts disabled, so WM_ENABLE is due just in the case that enables it; disabling
    // a disabled window changes nothing and sends none.
    CButton* button = Create<CButton>(WC_BUTTONA, BS_AUTOCHECKBOX | WS_DISABLED, 100);
    // Starts from the opposite check state, so the final state can come from ApplyToControl alone.
    // It is sent before Watch and so stays out of the log.
    SendMessageA(button->m_hWnd, BM_SETCHECK, c.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    MessageLog::Watch(button->m_hWnd);
    CQRINOrmelCheckBox description;
    ParseInto(description, c.xml);
    description.ApplyToControl(button);
    EXPECT_EQ(IsWindowEnabled(button->m_hWnd) != FALSE, c.enabled) << c.xml;
    EXPECT_EQ(SendMessageA(button->m_hWnd, BM_GETCHECK, 0, 0), c.check) << c.xml;
    const std::vector<UINT> expected =
        c.enabled ? std::vector<UINT>{WM_ENABLE, BM_SETCHECK} : std::vector<UINT>{BM_SETCHECK};
    EXPECT_EQ(MessageLog::Of(button->m_hWnd, {WM_ENABLE, BM_SETCHECK, WM_SETTEXT}), expected) << c.xml;
  }
}

TEST_F(ControlApplyTest, SpinBoxDefaultsShowZeroAndAcceptTenCharacters) {
  // The edit must be created before the up-down, because UDS_AUTOBUDDY picks the preceding window
  // as the buddy.
  CEdit* edit = Create<CEdit>(WC_EDITA, ES_NUMBER, 200);
  CSpinButtonCtrl* upDown = Create<CSpinButtonCtrl>(UPDOWN_CLASSA, UDS_AUTOBUDDY | UDS_SETBUDDYINT, 201);
  SetWindowTextA(edit->m_hWnd, "old");
  CQRINOrmelSpinBox description;
  ParseInto(description, "<SpinBox/>");
  description.ApplyToControl(upDown, edit);
  int lower = -1, upper = -1;
  SendMessageA(upDown->m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
               reinterpret_cast<LPARAM>(&upper));
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 100);
  UDACCEL accels[4] = {};
  EXPECT_EQ(SendMessageA(upDown->m_hWnd, UDM_GETACCEL, 4, reinterpret_cast<LPARAM>(accels)), 1);
  EXPECT_EQ(accels[0].nSec, 1000u);
  EXPECT_EQ(accels[0].nInc, 1u);
  EXPECT_EQ(SendMessageA(upDown->m_hWnd, UDM_GETBASE, 0, 0), 10);
  EXPECT_EQ(TextOf(edit), "0");
  // Ten characters are enough for the largest unsigned 32-bit number, 4294967295.
  EXPECT_EQ(SendMessageA(edit->m_hWnd, EM_GETLIMITTEXT, 0, 0), 10);
  EXPECT_TRUE(IsWindowEnabled(upDown->m_hWnd));
  EXPECT_TRUE(IsWindowEnabled(edit->m_hWnd));
}

TEST_F(ControlApplyTest, SpinBoxSendsItsMessagesInOrder) {
  CEdit* edit = Create<CEdit>(WC_EDITA, 0, 200);
  CSpinButtonCtrl* upDown = Create<CSpinButtonCtrl>(UPDOWN_CLASSA, UDS_AUTOBUDDY | UDS_SETBUDDYINT, 201);
  MessageLog::Watch(edit->m_hWnd);
  MessageLog::Watch(upDown->m_hWnd);
  CQRINOrmelSpinBox description;
  // With base 16 the up-down itself writes 224 to its buddy in hexadecimal (E0), so the decimal
  // text has to be set after UDM_SETPOS32 or it would be overwritten. Both windows start enabled,
  // so enable="false" yields a WM_ENABLE for the up-down and for the edit.
  ParseInto(description, R"(<SpinBox lower="16" upper="240" pos="224" base="16" enable="false">
      <Accel sec="0" inc="16"/><Accel sec="2" inc="32"/></SpinBox>)");
  description.ApplyToControl(upDown, edit);
  EXPECT_EQ(
      MessageLog::Of(upDown->m_hWnd, {UDM_SETRANGE32, UDM_SETACCEL, UDM_SETBASE, UDM_SETPOS32, WM_ENABLE}),
      (std::vector<UINT>{UDM_SETRANGE32, UDM_SETACCEL, UDM_SETBASE, UDM_SETPOS32, WM_ENABLE}));
  // The buddy gets the up-down's own text first, then the decimal text.
  const std::vector<UINT> editMessages = MessageLog::Of(edit->m_hWnd, {WM_SETTEXT, EM_LIMITTEXT, WM_ENABLE});
  ASSERT_GE(editMessages.size(), 3u);
  // Just the last three are compared, since the number of texts the up-down writes beforehand is
  // left open.
  EXPECT_EQ(std::vector<UINT>(editMessages.end() - 3, editMessages.end()),
            (std::vector<UINT>{WM_SETTEXT, EM_LIMITTEXT, WM_ENABLE}));
  EXPECT_EQ(TextOf(edit), "224");  // decimal, whatever the base
  EXPECT_EQ(SendMessageA(upDown->m_hWnd, UDM_GETBASE, 0, 0), 16);
  UDACCEL accels[4] = {};
  ASSERT_EQ(SendMessageA(upDown->m_hWnd, UDM_GETACCEL, 4, reinterpret_cast<LPARAM>(accels)), 2);
  EXPECT_EQ(accels[1].nSec, 2u);
  EXPECT_EQ(accels[1].nInc, 32u);
  EXPECT_FALSE(IsWindowEnabled(upDown->m_hWnd));
  EXPECT_FALSE(IsWindowEnabled(edit->m_hWnd));
}

TEST_F(ControlApplyTest, SpinBoxPrintsANegativePositionUnsigned) {
  CEdit* edit = Create<CEdit>(WC_EDITA, 0, 200);
  // Without UDS_SETBUDDYINT the up-down does not write to the edit, so the text checked below
  // comes from ApplyToControl. The position stays -1 in the control, while the text shows the same
  // 32 bits unsigned: 2^32 - 1 = 4294967295.
  CSpinButtonCtrl* upDown = Create<CSpinButtonCtrl>(UPDOWN_CLASSA, UDS_AUTOBUDDY, 201);
  CQRINOrmelSpinBox description;
  ParseInto(description, R"(<SpinBox lower="-5" upper="5" pos="-1"/>)");
  description.ApplyToControl(upDown, edit);
  int lower = 0, upper = 0;
  SendMessageA(upDown->m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
               reinterpret_cast<LPARAM>(&upper));
  EXPECT_EQ(lower, -5);
  EXPECT_EQ(upper, 5);
  EXPECT_EQ(SendMessageA(upDown->m_hWnd, UDM_GETPOS32, 0, 0), -1);
  EXPECT_EQ(TextOf(edit), "4294967295");
}

// Text that gives no number falls back to the lower bound: "abc" becomes 1. Eleven significant
// digits also give 1 rather than the upper bound, yet thirteen digits that are mostly leading
// zeros give 7, so length counts after the zeros are stripped. "-5" ends at 63, as its unsigned
// value 4294967291 would. With a step of 8, 13 goes up to 16, and 99 goes up to 104 and is then
// cut to 100.
TEST_F(ControlApplyTest, ValidateEditRewritesTheEditText) {
  CQRINOrmelSpinBox mask;
  ParseInto(mask, R"(<SpinBox lower="1" upper="63"/>)");
  CQRINOrmelSpinBox eight;
  ParseInto(eight, R"(<SpinBox lower="0" upper="100"><Accel inc="8"/></SpinBox>)");
  struct Case {
    const CQRINOrmelSpinBox* spin;
    const char* text;
    const char* result;
  } cases[] = {{&mask, " 007 ", "7"},
               {&mask, "0", "1"},
               {&mask, "abc", "1"},
               {&mask, "12345678901", "1"},
               {&mask, "64", "63"},
               {&mask, "-5", "63"},
               {&eight, "13", "16"},
               {&eight, "99", "100"},
               // White space is trimmed before the leading zeros go, the
               // vertical tab and form feed as well.
               {&mask, "\v7", "7"},
               {&mask, "\f0000000007\v", "7"},
               {&mask, "\v0000000000007", "7"}};
  CEdit* edit = Create<CEdit>(WC_EDITA, 0, 200);
  for (const Case& c : cases) {
    SetWindowTextA(edit->m_hWnd, c.text);
    c.spin->ValidateEdit(edit);
    EXPECT_EQ(TextOf(edit), c.result) << '"' << c.text << '"';
  }
}

TEST_F(ControlApplyTest, ValidateEditIgnoresAMissingWindow) {
  CQRINOrmelSpinBox spin;
  ParseInto(spin, R"(<SpinBox lower="5"/>)");
  spin.ValidateEdit(nullptr);
  CEdit unattached;
  spin.ValidateEdit(&unattached);
  EXPECT_EQ(unattached.m_hWnd, nullptr);
  // An object that still names a destroyed edit.
  CEdit* edit = Create<CEdit>(WC_EDITA, 0, 200);
  // Copied before the window is destroyed, so the test does not depend on what that does to
  // edit->m_hWnd.
  const HWND stale = edit->m_hWnd;
  DestroyWindow(stale);
  CEdit leftover;
  leftover.m_hWnd = stale;
  spin.ValidateEdit(&leftover);
  EXPECT_FALSE(IsWindow(stale));
  // Cleared before leftover goes out of scope, so its destructor has no stale handle to act on.
  leftover.m_hWnd = nullptr;
  // A live edit next to them is rewritten as usual.
  CEdit* live = Create<CEdit>(WC_EDITA, 0, 201);
  // 1 lies below the lower bound 5, so the change to "5" shows that the calls above were ignored
  // for their windows and not because the description does nothing.
  SetWindowTextA(live->m_hWnd, "1");
  spin.ValidateEdit(live);
  EXPECT_EQ(TextOf(live), "5");
}

TEST_F(ControlApplyTest, ComboBoxFillsItemsWithDataAndSelects) {
  // Starting disabled and with a leftover item makes both the WM_ENABLE and the CB_RESETCONTENT
  // visible in the result: the count is 3, not 4.
  CComboBox* combo = Create<CComboBox>(WC_COMBOBOXA, CBS_DROPDOWNLIST | WS_DISABLED, 300);
  SendMessageA(combo->m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("stale"));
  MessageLog::Watch(combo->m_hWnd);
  CQRINOrmelComboBox description;
  ParseInto(description, R"(<ComboBox selectedindex="1">
      <Item text="one" data="1"/><Item text="sixteen" data="0x10"/><Item text="none" data="0X10"/></ComboBox>)");
  description.ApplyToControl(combo, true);
  // Data follows its own string, because CB_SETITEMDATA needs an existing index, and the selection
  // comes last because CB_RESETCONTENT would drop it.
  EXPECT_EQ(MessageLog::Of(combo->m_hWnd, {WM_ENABLE, CB_RESETCONTENT, CB_ADDSTRING, CB_SETITEMDATA,
                                           CB_GETCOUNT, CB_SETCURSEL}),
            (std::vector<UINT>{WM_ENABLE, CB_RESETCONTENT, CB_ADDSTRING, CB_SETITEMDATA, CB_ADDSTRING,
                               CB_SETITEMDATA, CB_ADDSTRING, CB_SETITEMDATA, CB_GETCOUNT, CB_SETCURSEL}));
  EXPECT_TRUE(IsWindowEnabled(combo->m_hWnd));
  ASSERT_EQ(SendMessageA(combo->m_hWnd, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageA(combo->m_hWnd, CB_GETITEMDATA, 0, 0), 1);
  EXPECT_EQ(SendMessageA(combo->m_hWnd, CB_GETITEMDATA, 1, 0), 16);
  // The prefix is case-sensitive: "0x10" reads as 16, but "0X10" reads as 0.
  EXPECT_EQ(SendMessageA(combo->m_hWnd, CB_GETITEMDATA, 2, 0), 0);
  EXPECT_EQ(SendMessageA(combo->m_hWnd, CB_GETCURSEL, 0, 0), 1);
  char text[32] = "";
  SendMessageA(combo->m_hWnd, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "sixteen");
}

// A description without items still leaves one entry, an empty string, and selects it. Passing
// false as the second argument suppresses CB_SETITEMDATA.
TEST_F(ControlApplyTest, ComboBoxWithoutDataOrItems) {
  CComboBox* combo = Create<CComboBox>(WC_COMBOBOXA, CBS_DROPDOWNLIST, 300);
  MessageLog::Watch(combo->m_hWnd);
  CQRINOrmelComboBox empty;
  ParseInto(empty, R"(<ComboBox enable="false"/>)");
  empty.ApplyToControl(combo, false);
  EXPECT_FALSE(IsWindowEnabled(combo->m_hWnd));
  EXPECT_EQ(MessageLog::Of(combo->m_hWnd, {CB_SETITEMDATA}).size(), 0u);
  ASSERT_EQ(SendMessageA(combo->m_hWnd, CB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessageA(combo->m_hWnd, CB_GETCURSEL, 0, 0), 0);
  // Starts as "x" so that an empty result must have been written by CB_GETLBTEXT.
  char text[8] = "x";
  SendMessageA(combo->m_hWnd, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "");
}

// Index 5 with two items is passed on without clamping; the combo box rejects it and is left with
// no selection, which CB_GETCURSEL reports as CB_ERR.
TEST_F(ControlApplyTest, ComboBoxSelectionBeyondTheItemsIsStillSent) {
  CComboBox* combo = Create<CComboBox>(WC_COMBOBOXA, CBS_DROPDOWNLIST, 300);
  MessageLog::Watch(combo->m_hWnd);
  CQRINOrmelComboBox description;
  ParseInto(description, R"(<ComboBox selectedindex="5"><Item text="a"/><Item text="b"/></ComboBox>)");
  description.ApplyToControl(combo, true);
  EXPECT_EQ(MessageLog::Of(combo->m_hWnd, {CB_SETCURSEL}).size(), 1u);
  EXPECT_EQ(SendMessageA(combo->m_hWnd, CB_GETCURSEL, 0, 0), CB_ERR);
}
