/*
 * Drives an edit control that drops typed characters outside an allowed set and beeps for each
 * one, and checks the tooltip it owns. The fixture makes a parent window, and each test then calls
 * Make to subclass a plain edit with the style and set it needs. Input goes through a simulated
 * user, so it takes the same path as real keys, while text set by the program bypasses the filter.
 */
#include <gtest/gtest.h>

#include "afx/afxwin.h"
#include "framework/gui/masked_edit.h"
#include "testing/user_driver.h"

namespace {

// The two sets differ only in the hyphen, which the function name test relies on.
const char kDeviceId[] = "-_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char kFunctionName[] = "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

class MaskedEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, "parent", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  }
  // Releases Ctrl even when a failed assertion has left a test early.
  void TearDown() override { user.HoldCtrl(false); }
  void Make(DWORD style, const char* allowed) {
    HWND hwnd = ::CreateWindowExA(0, WC_EDITA, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 80, 14, parent,
                                  reinterpret_cast<HMENU>(9007), nullptr, nullptr);
    // A failed assertion here returns from Make only; the calling test would carry on.
    ASSERT_TRUE(edit.SubclassWindow(hwnd));
    edit.SetAllowedChars(allowed);
  }
  // What typing the text leaves in an empty control, and how many beeps it made.
  std::pair<std::string, unsigned> TypeInto(const std::string& text) {
    edit.SetWindowText("");
    // The beep counter is a running total, so only the difference belongs to this text.
    const unsigned beeps = PelkBeepCount();
    EXPECT_TRUE(user.Type(edit, text));
    CString result;
    edit.GetWindowText(result);
    return {result.str(), PelkBeepCount() - beeps};
  }
  CWnd parent;
  CKOVMaskedEdit edit;
  PelkUser user;
};

TEST_F(MaskedEditTest, DeviceIdentifierSet) {
  Make(ES_AUTOHSCROLL, kDeviceId);
  struct Case {
    const char* typed;
    const char* shown;
    unsigned beeps;
  } cases[] = {{"a", "a", 0}, {"Z", "Z", 0}, {"7", "7", 0}, {"-", "-", 0},
               {"_", "_", 0}, {".", "", 1},  {" ", "", 1}};
  for (const Case& c : cases)
    EXPECT_EQ(TypeInto(c.typed), std::make_pair(std::string(c.shown), c.beeps)) << c.typed;
}

TEST_F(MaskedEditTest, FunctionNameSetRefusesAHyphen) {
  Make(ES_AUTOHSCROLL, kFunctionName);
  // A refused character does not stop the rest: the hyphen costs one beep and the b still arrives.
  EXPECT_EQ(TypeInto("a-b"), std::make_pair(std::string("ab"), 1u));
}

TEST_F(MaskedEditTest, ControlKeysAndPasteAreNeverFiltered) {
  Make(ES_AUTOHSCROLL, kDeviceId);
  ASSERT_TRUE(user.Type(edit, "ab"));
  // Backspace also reaches an edit as a character, one that is not in the set, yet it must still
  // turn "ab" into "a".
  ASSERT_TRUE(user.PressKey(edit, VK_BACK));
  ASSERT_TRUE(user.Paste(edit, "x.y"));
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "ax.y") << "pasted text with a full stop stays";
  user.HoldCtrl(true);
  EXPECT_EQ(TypeInto("."), std::make_pair(std::string("."), 0u)) << "with Ctrl held nothing is filtered";
  user.HoldCtrl(false);
  EXPECT_EQ(TypeInto("é"), std::make_pair(std::string("é"), 0u))
      << "bytes of 0x80 and above are not filtered";
  edit.SetWindowText("a b.c");
  edit.GetWindowText(text);
  EXPECT_EQ(text, "a b.c") << "program text is not checked";
}

TEST_F(MaskedEditTest, UpperCaseStyleFoldsBeforeTheTest) {
  Make(ES_UPPERCASE, "ABC");
  // The set holds no lower-case letter, so "a" can pass only if it has become "A" before the
  // lookup.
  EXPECT_EQ(TypeInto("a"), std::make_pair(std::string("A"), 0u));
  EXPECT_EQ(TypeInto("d"), std::make_pair(std::string(""), 1u));
}

TEST_F(MaskedEditTest, EmptySetAcceptsEverything) {
  Make(0, nullptr);
  EXPECT_EQ(TypeInto("a .-!"), std::make_pair(std::string("a .-!"), 0u));
}

TEST_F(MaskedEditTest, TooltipLifecycle) {
  CKOVMaskedEdit windowless;
  bool thrown = false;
  try {
    windowless.SetTooltip("x");
  } catch (CException* e) {
    // The type is read before Delete, after which the exception object is gone.
    thrown = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
    e->Delete();
  }
  EXPECT_TRUE(thrown) << "the control's window must exist";

  Make(0, kDeviceId);
  edit.SetTooltip(nullptr);
  EXPECT_EQ(edit.GetToolTip(), nullptr) << "null before any tooltip does nothing";
  edit.SetTooltip("デバイスID");
  ASSERT_NE(edit.GetToolTip(), nullptr);
  CString text;
  edit.GetToolTip()->GetText(text, &edit);
  EXPECT_EQ(text, "デバイスID");
  EXPECT_EQ(edit.GetToolTip()->SendMessage(PELK_TTM_GETACTIVE), TRUE);
  edit.SetTooltip("second");
  edit.GetToolTip()->GetText(text, &edit);
  EXPECT_EQ(text, "second");
  edit.SetTooltip(nullptr);
  // Null switches the tooltip off but keeps its window, which still answers messages.
  EXPECT_EQ(edit.GetToolTip()->SendMessage(PELK_TTM_GETACTIVE), FALSE);

  // The tooltip is inactive at this point, yet the control goes on relaying mouse messages to it.
  ASSERT_TRUE(user.Click(edit));
  EXPECT_EQ(edit.GetToolTip()->SendMessage(PELK_TTM_GETRELAYCOUNT), 2) << "button down and up relayed";

  // The raw handle is kept because the tooltip object may be replaced by the update.
  HWND before = edit.GetToolTip()->m_hWnd;
  CTooltipManager::UpdateTooltips(AFX_TOOLTIP_TYPE_EDIT);
  ASSERT_NE(edit.GetToolTip(), nullptr);
  EXPECT_NE(edit.GetToolTip()->m_hWnd, before) << "re-created";
  EXPECT_FALSE(::IsWindow(before));
  edit.GetToolTip()->GetText(text, &edit);
  EXPECT_EQ(text, "second") << "with the old text";

  // Taken again after the re-creation, and before the control goes, since the tooltip object goes
  // with it.
  HWND tip = edit.GetToolTip()->m_hWnd;
  edit.DestroyWindow();
  EXPECT_EQ(edit.GetToolTip(), nullptr) << "deleted when the control is destroyed";
  EXPECT_FALSE(::IsWindow(tip));
}

}  // namespace
