/*
 * Checks the behaviour of the standard controls: edit, button, combo box, up-down, list view, tab
 * and tooltip. Each test puts its controls under a RecordingParent, whose log keeps the
 * notifications in order, and CodesFrom picks out those of one control id. Messages sent directly
 * act as the program and PelkUser acts as the user, because several controls notify for one and
 * stay silent for the other. Tests clear the log after their preparation, so that only the step
 * under test is counted. Setting answerNotify makes the parent refuse a change it is asked about.
 */
#include <gtest/gtest.h>

#include "afx/afxwin.h"
#include "recording_parent.h"
#include "testing/user_driver.h"
#include "win/clipboard.h"

namespace {

using Codes = std::vector<UINT>;

std::string TextOf(HWND hwnd) {
  // Holds 255 characters and the closing zero; longer text is cut. It starts out empty, so a
  // failed read gives an empty string.
  char buffer[256] = "";
  GetWindowTextA(hwnd, buffer, sizeof buffer);
  return buffer;
}

TEST(EditTest, SetTextAlwaysRaisesChange) {
  RecordingParent parent;
  HWND edit = parent.Child(WC_EDITA, ES_AUTOHSCROLL, 10);
  SetWindowTextA(edit, "12");
  SetWindowTextA(edit, "12");
  // Setting the same text again raises the pair again: the new text is not compared with the old
  // one, and EN_UPDATE comes before EN_CHANGE.
  EXPECT_EQ(parent.CodesFrom(10), (Codes{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  EXPECT_EQ(TextOf(edit), "12");
}

TEST(EditTest, NumberStyleAndLimitApplyToTypingOnly) {
  RecordingParent parent;
  HWND edit = parent.Child(WC_EDITA, ES_NUMBER, 10);
  SendMessageA(edit, EM_LIMITTEXT, 3, 0);
  PelkUser user;
  // The beep count runs on across tests, so only its growth is compared.
  const unsigned beeps = PelkBeepCount();
  ASSERT_TRUE(user.Type(edit, "1a2.34"));
  EXPECT_EQ(TextOf(edit), "123") << "letters refused, the fourth digit over the limit";
  // One beep for each refused key: the a, the dot and the 4. The digits 1, 2 and 3 fill the limit.
  EXPECT_EQ(PelkBeepCount(), beeps + 3);
  SetWindowTextA(edit, "abcdef");
  EXPECT_EQ(TextOf(edit), "abcdef") << "programmatic text passes both";
  parent.log.clear();
  ASSERT_TRUE(user.Type(edit, "9"));
  EXPECT_EQ(TextOf(edit), "abcdef") << "no room left";
  // A key refused for lack of room raises EN_MAXTEXT alone, without an update or a change.
  EXPECT_EQ(parent.CodesFrom(10), (Codes{EN_MAXTEXT}));
}

TEST(EditTest, TypingEditsAtTheCaretAndRaisesChangeEachTime) {
  RecordingParent parent;
  HWND edit = parent.Child(WC_EDITA, ES_UPPERCASE, 10);
  SetWindowTextA(edit, "ab");
  parent.log.clear();
  PelkUser user;
  ASSERT_TRUE(user.Type(edit, "c"));  // the click puts the caret after the text
  EXPECT_EQ(TextOf(edit), "abC");
  ASSERT_TRUE(user.PressKey(edit, VK_BACK));
  ASSERT_TRUE(user.PressKey(edit, VK_HOME));
  ASSERT_TRUE(user.Type(edit, "x"));
  EXPECT_EQ(TextOf(edit), "Xab");
  ASSERT_TRUE(user.ReplaceText(edit, "é1"));
  EXPECT_EQ(TextOf(edit), "é1") << "a multibyte character arrives byte by byte";
  ASSERT_TRUE(user.PressKey(edit, VK_LEFT));
  ASSERT_TRUE(user.PressKey(edit, VK_BACK));
  EXPECT_EQ(TextOf(edit), "1") << "backspace takes the whole character";
  const Codes codes = parent.CodesFrom(10);
  // The six changes come from c, the first backspace, x, é, 1 and the last backspace. Moving the
  // caret raises none, and é counts once although it arrives as several bytes.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 6);
}

TEST(EditTest, PasteIgnoresNumberStyleButNotTheLimit) {
  RecordingParent parent;
  HWND edit = parent.Child(WC_EDITA, ES_NUMBER, 10);
  SendMessageA(edit, EM_LIMITTEXT, 4, 0);
  PelkUser user;
  ASSERT_TRUE(user.Paste(edit, "a.b.c"));
  // Five characters meet a limit of four, so the paste is cut to what fits and not refused as a
  // whole. The letters and dots pass although the style allows only typed digits.
  EXPECT_EQ(TextOf(edit), "a.b.");
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0) << "Ctrl is let go";
}

TEST(EditTest, TypingOverASelectionAtTheLimitReplacesIt) {
  RecordingParent parent;
  HWND edit = parent.Child(WC_EDITA, 0, 10);
  SendMessageA(edit, EM_LIMITTEXT, 3, 0);
  PelkUser user;
  ASSERT_TRUE(user.Type(edit, "123"));
  // Room is counted after the selection is taken out. For 0 to 2 the 3 remains, a and b fill the
  // limit of three, and c is refused, which leaves ab3.
  const struct {
    int start, end;
    const char* typed;
    const char* text;
  } cases[] = {
      {1, 2, "9", "193"},    // the selected character makes the room
      {0, 3, "45", "45"},    // the whole text selected
      {0, 2, "abc", "ab3"},  // two characters' room for three typed: the third is refused
      {3, 3, "x", "123"},    // nothing selected: no room
  };
  for (const auto& c : cases) {
    // Starts each case from the same text, since the case before it changed the contents.
    SetWindowTextA(edit, "123");
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
    ASSERT_TRUE(user.Type(edit, c.typed));
    EXPECT_EQ(TextOf(edit), c.text) << c.start << "-" << c.end << " " << c.typed;
  }
  ASSERT_TRUE(user.ReplaceText(edit, "789"));
  EXPECT_EQ(TextOf(edit), "789");
  SendMessageA(edit, EM_SETSEL, 0, 1);
  ASSERT_TRUE(user.Paste(edit, "ab"));
  // Taking out the 7 leaves 89 and room for one character, so only the a of the paste goes in.
  EXPECT_EQ(TextOf(edit), "a89") << "a paste gets the selection's room too";
}

TEST(EditTest, ReadOnlyRefusesTyping) {
  RecordingParent parent;
  HWND edit = parent.Child(WC_EDITA, ES_READONLY, 10, "x");
  PelkUser user;
  // Type still succeeds: its result says that the keys could be sent, not that the control
  // accepted them.
  ASSERT_TRUE(user.Type(edit, "y"));
  EXPECT_EQ(TextOf(edit), "x");
}

TEST(EditTest, FocusRaisesSetAndKillFocus) {
  RecordingParent parent;
  HWND a = parent.Child(WC_EDITA, 0, 10);
  HWND b = parent.Child(WC_EDITA, 0, 11);
  SetFocus(a);
  SetFocus(b);
  EXPECT_EQ(parent.CodesFrom(10), (Codes{EN_SETFOCUS, EN_KILLFOCUS}));
  EXPECT_EQ(parent.CodesFrom(11), (Codes{EN_SETFOCUS}));
  EXPECT_EQ(GetFocus(), b);
  // Comes after the checks because it takes the focus from b, which would add an EN_KILLFOCUS for
  // id 11.
  SetFocus(nullptr);
}

TEST(ButtonTest, SetCheckIsSilentAClickToggles) {
  RecordingParent parent;
  HWND check = parent.Child(WC_BUTTONA, BS_AUTOCHECKBOX, 20);
  HWND manual = parent.Child(WC_BUTTONA, BS_CHECKBOX, 21);
  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_TRUE(parent.log.empty());
  PelkUser user;
  ASSERT_TRUE(user.Click(check));
  // The box was checked by message before, so one click turns it off. BS_AUTOCHECKBOX does this by
  // itself, while BS_CHECKBOX only notifies.
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(GetFocus(), check) << "focused before the notification";
  ASSERT_TRUE(user.Click(manual));
  EXPECT_EQ(SendMessageA(manual, BM_GETCHECK, 0, 0), BST_UNCHECKED)
      << "a plain check box leaves it to the owner";
  EXPECT_EQ(parent.CodesFrom(20), (Codes{BN_CLICKED}));
  EXPECT_EQ(parent.CodesFrom(21), (Codes{BN_CLICKED}));
  SetFocus(nullptr);
}

// Clicking a group box succeeds but notifies nobody, while a hidden or disabled button makes the
// click itself fail with a reason in Error(). Sending BM_CLICK straight to the disabled button
// gets no further.
TEST(ButtonTest, GroupBoxAndUnreachableButtonsTakeNoClick) {
  RecordingParent parent;
  HWND group = parent.Child(WC_BUTTONA, BS_GROUPBOX, 22);
  HWND hidden = parent.Child(WC_BUTTONA, BS_AUTOCHECKBOX, 23);
  HWND disabled = parent.Child(WC_BUTTONA, BS_PUSHBUTTON | WS_DISABLED, 24);
  ShowWindow(hidden, SW_HIDE);
  PelkUser user;
  EXPECT_TRUE(user.Click(group));
  EXPECT_FALSE(user.Click(hidden));
  EXPECT_EQ(user.Error(), "the window is hidden");
  EXPECT_FALSE(user.Click(disabled));
  EXPECT_EQ(user.Error(), "the window is disabled");
  SendMessageA(disabled, BM_CLICK, 0, 0);
  EXPECT_TRUE(parent.log.empty());
  EXPECT_EQ(SendMessageA(hidden, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// Four items at positions 0 to 3, two of them beginning with b in different case, so that searches
// can test case folding, the next match and wrapping round. Item 1 carries a data value.
class ComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    combo = parent.Child(WC_COMBOBOXA, CBS_DROPDOWNLIST, 30);
    for (const char* item : {"Alpha", "beta", "Bravo", "gamma"})
      SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageA(combo, CB_SETITEMDATA, 1, 0x51);
  }
  // The start is the item before the first one searched, so -1 begins at the top of the list.
  int Select(int start, const char* text) {
    return static_cast<int>(
        SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
  }
  RecordingParent parent;
  HWND combo = nullptr;
};

TEST_F(ComboTest, ProgrammaticSelectionIsSilent) {
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 2, 0), 2);
  EXPECT_EQ(Select(-1, "g"), 3);
  EXPECT_TRUE(parent.log.empty());
}

TEST_F(ComboTest, SetCurSelBeyondTheEndLeavesNoSelection) {
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
  // Position 4 is one past the last item. The call fails and also removes the selection that was
  // there.
  EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 4, 0), CB_ERR);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  // The -1 of an empty selection is itself an invalid position, so asking for its data gives
  // CB_ERR and not the data of some item.
  EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(-1), 0), CB_ERR);
  EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 1, 0), 0x51);
  EXPECT_EQ(TextOf(combo), "");
}

TEST_F(ComboTest, SelectStringIsACaseInsensitivePrefixSearchAfterStart) {
  struct Case {
    int start;
    const char* text;
    int found;
  } cases[] = {
      {-1, "b", 1},    // first match from the top
      {1, "b", 2},     // from the item after the start
      {2, "B", 1},     // wrapping round
      {-1, "BRA", 2},  // case folded
      {-1, "alphabet", CB_ERR},
      {-1, "", 0},  // an empty text matches the first item searched
      {0, "", 1},
      {3, "alpha", 0},
  };
  for (const Case& c : cases) {
    // Selects gamma before each case, so a failed search can be told by the 3 that stays.
    SendMessageA(combo, CB_SETCURSEL, 3, 0);
    EXPECT_EQ(Select(c.start, c.text), c.found) << c.start << " " << c.text;
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), c.found == CB_ERR ? 3 : c.found)
        << "a failed search leaves the selection";
  }
  // The exact search also ignores case but needs the whole text, so BETA finds beta and bet finds
  // nothing.
  EXPECT_EQ(
      SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("BETA")), 1);
  EXPECT_EQ(SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("bet")),
            CB_ERR);
}

TEST_F(ComboTest, OnlyAUserPickRaisesSelChange) {
  PelkUser user;
  ASSERT_TRUE(user.PickComboItem(combo, "Bravo"));
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(GetFocus(), combo);
  EXPECT_EQ(parent.CodesFrom(30), (Codes{CBN_SETFOCUS, CBN_SELCHANGE, CBN_SELENDOK}));
  // A position past the end, an unknown text and a disabled combo are each refused, and the
  // selection stays on Bravo.
  EXPECT_FALSE(user.PickComboItem(combo, 9));
  EXPECT_FALSE(user.PickComboItem(combo, "delta"));
  EnableWindow(combo, FALSE);
  EXPECT_FALSE(user.PickComboItem(combo, 0));
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
}

TEST_F(ComboTest, ArrowKeysKeepTheSelectionInsideTheList) {
  const struct {
    int selection;
    UINT key;
    int after;
  } cases[] = {
      {3, VK_DOWN, 3}, {3, VK_RIGHT, 3}, {2, VK_DOWN, 3},  {0, VK_UP, 0},  {0, VK_LEFT, 0},
      {1, VK_UP, 0},   {-1, VK_DOWN, 0}, {-1, VK_UP, 0},   {1, VK_END, 3}, {2, VK_HOME, 0},
      {-1, VK_END, 3}, {3, VK_END, 3},   {1, VK_RIGHT, 2},
  };
  PelkUser user;
  for (const auto& c : cases) {
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(c.selection), 0);
    ASSERT_TRUE(user.Focus(combo));
    // Drops the focus notification and whatever the case before left, so the count below belongs
    // to this key alone.
    parent.log.clear();
    ASSERT_TRUE(user.PressKey(combo, c.key));
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), c.after) << c.selection << " key " << c.key;
    const Codes codes = parent.CodesFrom(30);
    // CBN_SELCHANGE is raised only when the selection really moves: pressing down on item 3 raises
    // none.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), static_cast<UINT>(CBN_SELCHANGE)),
              c.after != c.selection ? 1 : 0)
        << c.selection << " key " << c.key;
    const char* const names[] = {"Alpha", "beta", "Bravo", "gamma"};
    EXPECT_EQ(TextOf(combo), c.after < 0 ? "" : names[c.after]);
  }
  // An empty list has nothing to select.
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (UINT key : {VK_DOWN, VK_UP, VK_END, VK_HOME}) {
    ASSERT_TRUE(user.PressKey(combo, key));
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR) << key;
  }
}

TEST_F(ComboTest, DeletingAndInsertingKeepTheSelectedItem) {
  SendMessageA(combo, CB_SETCURSEL, 2, 0);
  SendMessageA(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zero"));
  // Bravo moves from 2 to 3 when an item goes in before it, and the selection moves with it.
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 3);
  // Returns the number of items left, 4 of 5. The deleted item was the selected one, so no
  // selection remains.
  EXPECT_EQ(SendMessageA(combo, CB_DELETESTRING, 3, 0), 4);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  // Position 9 is past the end of a list of four. The insertion fails and does not append.
  EXPECT_EQ(SendMessageA(combo, CB_INSERTSTRING, 9, reinterpret_cast<LPARAM>("x")), CB_ERR);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
  EXPECT_TRUE(parent.log.empty());
}

TEST(ComboSortTest, SortedComboInsertsInOrder) {
  RecordingParent parent;
  HWND combo = parent.Child(WC_COMBOBOXA, CBS_DROPDOWNLIST | CBS_SORT, 30);
  for (const char* item : {"b", "C", "a"})
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  // The order ignores case: sorting by character code would put C before a and b.
  EXPECT_NE(PelkDumpWindowTree(combo).find("items=[a|b|C]"), std::string::npos) << PelkDumpWindowTree(combo);
}

class UpDownTest : public ::testing::Test {
 protected:
  // The edit has to be created first, because UDS_AUTOBUDDY takes the window just before the
  // up-down as its buddy.
  void SetUp() override {
    edit = parent.Child(WC_EDITA, ES_NUMBER, 40);
    spin =
        parent.Child(UPDOWN_CLASSA,
                     UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 41);
    SendMessageA(spin, UDM_SETRANGE32, 0, 5000);
  }
  RecordingParent parent;
  HWND edit = nullptr;
  HWND spin = nullptr;
};

TEST_F(UpDownTest, BuddyIsThePreviousSiblingAndGetsThePosition) {
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(spin, UDM_GETBUDDY, 0, 0)), edit);
  // Drops what the setup may have raised, so the one position change accounts for the whole list.
  parent.log.clear();
  SendMessageA(spin, UDM_SETPOS32, 0, 1234);
  EXPECT_EQ(TextOf(edit), "1234");
  EXPECT_EQ(parent.CodesFrom(40), (Codes{EN_UPDATE, EN_CHANGE}));
  SendMessageA(spin, UDM_SETPOS32, 0, 9000);
  EXPECT_EQ(TextOf(edit), "5000") << "clamped to the range";
  SendMessageA(spin, UDM_SETPOS32, 0, -1);
  EXPECT_EQ(TextOf(edit), "0");
}

TEST_F(UpDownTest, PositionIsReadFromTheBuddy) {
  BOOL error = FALSE;
  SetWindowTextA(edit, "77");
  EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 77);
  EXPECT_FALSE(error);
  SetWindowTextA(edit, "abc");
  // Text that is not a number sets the error flag and gives the last good position, 77.
  EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 77);
  EXPECT_TRUE(error);
  SetWindowTextA(edit, "6000");
  SendMessageA(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error));
  EXPECT_TRUE(error) << "out of the range";
}

TEST_F(UpDownTest, ArrowClicksStepByTheFirstAcceleration) {
  // The first entry applies at once with a step of 10; the second needs the arrow held for two
  // seconds, so single clicks never reach it.
  UDACCEL accels[] = {{0, 10}, {2, 100}};
  SendMessageA(spin, UDM_SETACCEL, 2, reinterpret_cast<LPARAM>(accels));
  SendMessageA(spin, UDM_SETPOS32, 0, 4995);
  parent.log.clear();
  PelkUser user;
  ASSERT_TRUE(user.ClickSpin(spin, true));
  // 4995 plus 10 would be 5005, so the step ends at 5000. The next click up changes nothing, and
  // the click down gives 4990.
  EXPECT_EQ(TextOf(edit), "5000") << "stops at the end";
  ASSERT_TRUE(user.ClickSpin(spin, true));
  ASSERT_TRUE(user.ClickSpin(spin, false));
  EXPECT_EQ(TextOf(edit), "4990");
  // The parent is asked for each of the three clicks, even the one at the end of the range, while
  // the edit changes only twice.
  EXPECT_EQ(parent.CodesFrom(41), (Codes{UDN_DELTAPOS, UDN_DELTAPOS, UDN_DELTAPOS}));
  const Codes edits = parent.CodesFrom(40);
  EXPECT_EQ(std::count(edits.begin(), edits.end(), EN_CHANGE), 2) << "no change at the end of the range";
  // A nonzero answer to UDN_DELTAPOS cancels the step, so the text stays at 4990.
  parent.answerNotify = TRUE;  // the parent refuses the step
  ASSERT_TRUE(user.ClickSpin(spin, false));
  EXPECT_EQ(TextOf(edit), "4990");
}

TEST_F(UpDownTest, ThousandsSeparatorsUnlessNoThousands) {
  HWND plainEdit = parent.Child(WC_EDITA, 0, 42);
  // Without UDS_NOTHOUSANDS the position is written with separators, and reading it back has to
  // accept them. The buddy is the edit created just before this one, not the fixture's.
  HWND plain = parent.Child(UPDOWN_CLASSA, UDS_SETBUDDYINT | UDS_AUTOBUDDY, 43);
  SendMessageA(plain, UDM_SETRANGE32, 0, 100000);
  SendMessageA(plain, UDM_SETPOS32, 0, 12345);
  EXPECT_EQ(TextOf(plainEdit), "12,345");
  // Starts as TRUE so that the check below proves the call resets it.
  BOOL error = TRUE;
  EXPECT_EQ(SendMessageA(plain, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 12345);
  EXPECT_FALSE(error);
}

TEST(ListViewTest, ItemTextsComeBackWholeWhateverTheirLength) {
  RecordingParent parent;
  CListCtrl list;
  ASSERT_TRUE(list.Create(LVS_REPORT | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 50));
  list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
  list.InsertItem(0, "");
  // Lengths on both sides of 256 and 1024, and some far beyond, so that a text cut to a buffer of
  // such a size would show.
  for (size_t length : {0u, 1u, 254u, 255u, 256u, 1023u, 1024u, 1025u, 2000u, 5000u}) {
    std::string text(length, 'h');
    // A different last character marks the end of the text. An empty string has no last character,
    // hence the test.
    if (length) text.back() = 'z';
    list.SetItemText(0, 0, text.c_str());
    EXPECT_EQ(std::string(list.GetItemText(0, 0)), text) << length;
  }
}

TEST(ListViewTest, RowsColumnsAndUserSelection) {
  RecordingParent parent;
  CListCtrl list;
  ASSERT_TRUE(list.Create(LVS_REPORT | LVS_SINGLESEL | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 50));
  list.InsertColumn(0, "No", LVCFMT_LEFT, 100);
  list.InsertColumn(1, "Type", LVCFMT_LEFT, 200);
  EXPECT_EQ(list.InsertItem(0, "1"), 0);
  // The row was asked for at 5, but the returned index 1 is the real one and has to be used for
  // the calls that follow.
  EXPECT_EQ(list.InsertItem(5, "2"), 1) << "past the end appends";
  list.SetItemText(1, 1, "IRQ");
  list.SetItemData(1, 0x99);
  EXPECT_EQ(list.GetItemText(1, 1), "IRQ");
  EXPECT_EQ(list.GetItemText(0, 1), "");
  EXPECT_EQ(list.GetItemData(1), 0x99u);
  EXPECT_EQ(list.GetColumnWidth(1), 200);
  ASSERT_NE(list.GetHeaderCtrl(), nullptr);
  EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);

  PelkUser user;
  ASSERT_TRUE(user.DoubleClickListRow(list, 1));
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  ASSERT_TRUE(user.ClickListRow(list, 0));
  EXPECT_EQ(list.GetSelectedCount(), 1u) << "single selection";
  POSITION pos = list.GetFirstSelectedItemPosition();
  // The call moves the position on as it returns the row, and leaves it null after the last
  // selected one.
  EXPECT_EQ(list.GetNextSelectedItem(pos), 0);
  EXPECT_EQ(pos, nullptr);
  // Row -1 stands for the empty space. The double click still reaches the parent, with -1 as its
  // item, as the list of double clicks below shows.
  ASSERT_TRUE(user.DoubleClickListRow(list, -1));
  EXPECT_EQ(list.GetSelectedCount(), 0u) << "empty space clears the selection";
  std::vector<int> doubleClicks;
  for (const Notification& n : parent.log)
    if (n.code == NM_DBLCLK) doubleClicks.push_back(n.item);
  EXPECT_EQ(doubleClicks, (std::vector<int>{1, -1}));
  EXPECT_NE(PelkDumpWindowTree(list).find("rows=[1|; 2|IRQ]"), std::string::npos) << PelkDumpWindowTree(list);
  // Removing every column as the header counts them.
  while (list.GetHeaderCtrl()->GetItemCount() > 0) list.DeleteColumn(0);
  EXPECT_EQ(list.GetColumnWidth(0), 0);
  // The rows outlive their columns, so one can still be selected with no column left.
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  ASSERT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  list.DeleteAllItems();
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1) << "deleting all rows clears the selection";
}

TEST(TabTest, UserSwitchAsksFirstProgrammaticIsSilent) {
  RecordingParent parent;
  HWND tab = parent.Child(WC_TABCONTROLA, 0, 60);
  CTabCtrl owned;
  ASSERT_TRUE(owned.SubclassWindow(tab));
  CTabCtrl* control = &owned;
  control->InsertItem(0, "A");
  control->InsertItem(1, "B");
  // The first tab inserted becomes the current one without a call to select it.
  EXPECT_EQ(control->GetCurSel(), 0);
  control->SetCurSel(1);
  EXPECT_TRUE(parent.log.empty());
  PelkUser user;
  ASSERT_TRUE(user.SwitchTab(tab, 0));
  // The parent is asked before the switch and told after it.
  EXPECT_EQ(parent.CodesFrom(60), (Codes{TCN_SELCHANGING, TCN_SELCHANGE}));
  parent.answerNotify = TRUE;
  // A nonzero answer to TCN_SELCHANGING refuses the switch, so the user action fails and the first
  // tab stays current.
  EXPECT_FALSE(user.SwitchTab(tab, 1));
  EXPECT_EQ(control->GetCurSel(), 0);
  EXPECT_EQ(control->GetItemText(1), "B");
}

TEST(ToolTipTest, ToolsTextsAndActivation) {
  RecordingParent parent;
  HWND edit = parent.Child(WC_EDITA, 0, 70);
  CToolTipCtrl* tip = nullptr;
  // The pointer is passed by reference: creation fills it in, and DeleteToolTip sets it back to
  // null after destroying the window.
  ASSERT_TRUE(CTooltipManager::CreateToolTip(tip, CWnd::FromHandle(edit), AFX_TOOLTIP_TYPE_EDIT));
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(::GetWindow(tip->m_hWnd, GW_OWNER), edit);
  tip->AddTool(CWnd::FromHandle(edit), "first");
  // Replaces the text of the tool already registered for this window, so reading it gives the
  // second text.
  tip->UpdateTipText("second", CWnd::FromHandle(edit));
  CString text;
  tip->GetText(text, CWnd::FromHandle(edit));
  EXPECT_EQ(text, "second");
  tip->Activate(FALSE);
  EXPECT_EQ(tip->SendMessage(PELK_TTM_GETACTIVE), FALSE);
  // The handle is kept because the pointer is null after the deletion, and the last check still
  // needs the window.
  HWND tipWindow = tip->m_hWnd;
  CTooltipManager::DeleteToolTip(tip);
  EXPECT_EQ(tip, nullptr);
  EXPECT_FALSE(IsWindow(tipWindow));
}

}  // namespace
