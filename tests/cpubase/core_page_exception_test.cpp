// The exception tab of a core page, driven as a person would: the rows the
// host's names give, the handler editor opened by a double-click, and the
// declarations sent when an edit is confirmed or the tab is left.
#include <gtest/gtest.h>

#include "core_page_fixture.h"
#include "cpubase/core_page_exc_edit.h"
#include "cpubase/core_page_ids.h"
#include "win/message_box.h"

namespace pelktest {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each test begins with a new project and host names for exceptions 2 and 4 of core 0 and
// exception 2 of core 1; the remaining exceptions have no name at the host.
class CorePageException : public CorePageTest {
 protected:
  void SetUp() override {
    CorePageTest::SetUp();
    OpenProject();
    // Keys are core and exception number, not row: {0, 2} appears in row 1 and in exceptions[1].
    // The map is filled after OpenProject because that call ends in Forget, which replays the
    // messages sent so far into the same map and could erase entries set earlier.
    hostHandlers = {{{0, 2}, "svc_entry"}, {{0, 4}, "dabt_entry"}, {{1, 2}, "other_core_svc"}};
  }

  // Adding the page loads it once and ShowPage loads it again, so tests call Forget before they
  // count messages. Null comes back when the page could not be added; callers assert on that
  // before using Tab or List, which dereference the view.
  CCortexARView* ShownCorePage(int core) {
    CCortexARView* view = AddCorePage(core);
    if (view) ShowPage(view);
    return view;
  }

  CCortexARException& Tab(CCortexARView* view) { return *view->GetExceptionTab(); }
  HWND List(CCortexARView* view) { return Tab(view).GetList().GetSafeHwnd(); }

  // Double-clicks the row and lets answer drive the handler editor.
  int EditRow(CCortexARView* view, int row, const std::function<void(CDialog&)>& answer) {
    // The answer has to be in place before the double-click, since the editor runs modally inside
    // that call. Count() then tells how many dialogs were answered, 0 when none opened.
    PelkModalAnswer modal(answer);
    EXPECT_TRUE(user.DoubleClickListRow(List(view), row)) << user.Error();
    return modal.Count();
  }

  // Empties the handler edit as a person would: over-type, then Backspace.
  void ClearHandler(CDialog& dialog) {
    // The letter x is among the characters the edit accepts, so exactly one character is left for
    // Backspace to remove.
    EXPECT_TRUE(user.ReplaceText(Item(&dialog, IDC_EXC_HANDLER), "x")) << user.Error();
    EXPECT_TRUE(user.PressKey(Item(&dialog, IDC_EXC_HANDLER), VK_BACK)) << user.Error();
  }

  PelkUser user;
};

TEST_F(CorePageException, RowsShowTheCoresRecordsWithTheHostsNames) {
  CCortexARView* view = AddCorePage(0);
  ASSERT_NE(view, nullptr);
  // Exceptions 1 and 3 have no entry in the host's map, so their third column stays blank while
  // the rows themselves come from the core's own records.
  EXPECT_EQ(RowsOf(Tab(view).GetList()), (Rows{{"1", "Undefined instruction", ""},
                                               {"2", "SVC", "svc_entry"},
                                               {"3", "Prefetch abort", ""},
                                               {"4", "Data abort", "dabt_entry"}}));
  EXPECT_EQ(Core(0).exceptions[1].hdr, "svc_entry");
  EXPECT_EQ(Core(0).exceptions[3].hdr, "dabt_entry");
  // The other core's names are not asked for and not taken.
  EXPECT_EQ(Core(1).exceptions[1].hdr, "");
  // A query's index carries the core in its upper 16 bits and the item in the lower 16, which is
  // how AnswerAsHost takes it apart. A value other than 0 here would mean that core 1 was asked
  // about.
  for (const SentMessage& query : frame.Of(QRINP_MSG_GET_PARAM))
    EXPECT_EQ(query.index >> 16, 0) << query.text;
  // Loading alone declares nothing.
  EXPECT_TRUE(ExceptionMessages().empty());

  CListCtrl& list = Tab(view).GetList();
  const struct {
    const char* header;
    int width;
  } columns[] = {{"ハンドラ番号", 100}, {"例外タイプ", 200}, {"起動番地", 200}};
  for (int i = 0; i < 3; ++i) {
    char text[64] = {};
    // The format starts as -1 because LVCFMT_LEFT is 0: a zeroed field would pass the check below
    // even if the list had not filled it in.
    LVCOLUMNA column{LVCF_TEXT | LVCF_WIDTH | LVCF_FMT, -1, 0, text, sizeof text, 0};
    ASSERT_TRUE(list.SendMessage(LVM_GETCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column)));
    EXPECT_STREQ(text, columns[i].header);
    EXPECT_EQ(column.cx, columns[i].width);
    EXPECT_EQ(column.fmt, LVCFMT_LEFT);
  }
  // A width of 0 for index 3 shows that there is no fourth column.
  EXPECT_EQ(list.GetColumnWidth(3), 0);
  const DWORD listStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
  // Masking with the wanted bits checks that all of them are set and leaves the list free to have
  // further styles.
  EXPECT_EQ(list.GetStyle() & listStyle, listStyle);
  EXPECT_EQ(list.GetExtendedStyle() & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES),
            static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
}

TEST_F(CorePageException, HostNamesForNumbersTheCoreLacksChangeNothing) {
  // The host lists its map in key order, so its items 0, 1 and 2 are the numbers 0, 3 and 99. Item
  // 1 must land in row 2, where number 3 is, which proves that names are matched by exception
  // number and not by item position.
  hostHandlers = {{{0, 99}, "stray"}, {{0, 0}, "zero"}, {{0, 3}, "pabt_entry"}};
  CCortexARView* view = AddCorePage(0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(RowsOf(Tab(view).GetList()), (Rows{{"1", "Undefined instruction", ""},
                                               {"2", "SVC", ""},
                                               {"3", "Prefetch abort", "pabt_entry"},
                                               {"4", "Data abort", ""}}));
  // Numbers 0 and 99 must not add records either; the core still has its four.
  ASSERT_EQ(Core(0).exceptions.size(), 4u);
}

TEST_F(CorePageException, AConfirmedEditDeclaresTheCoreThenReloadsFromTheHost) {
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  // Dropping the messages from loading makes everything in frame.messages below a result of the
  // edit.
  Forget();
  const unsigned beeps = PelkBeepCount();
  std::string shownNumber, shownType, shownName;
  bool openAfterEnter = false;
  // The texts are copied inside the callback because the dialog's controls exist only while it is
  // open.
  const int dialogs = EditRow(view, 1, [&](CDialog& dialog) {
    shownNumber = TextOf(Item(&dialog, IDC_EXC_NUMBER));
    shownType = TextOf(Item(&dialog, IDC_EXC_TYPE));
    shownName = TextOf(Item(&dialog, IDC_EXC_HANDLER));
    EXPECT_TRUE(user.ReplaceText(Item(&dialog, IDC_EXC_HANDLER), "svc.new-entry 2")) << user.Error();
    EXPECT_TRUE(user.PressKey(Item(&dialog, IDC_EXC_HANDLER), VK_RETURN)) << user.Error();
    // Read between Enter and the click on OK, so a dialog that Enter had closed would show up here
    // as false.
    openAfterEnter = ::IsWindow(dialog.GetSafeHwnd()) && dialog.IsModal();
    EXPECT_TRUE(user.Click(&dialog, IDOK)) << user.Error();
  });
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(shownNumber, "2");
  EXPECT_EQ(shownType, "SVC");
  EXPECT_EQ(shownName, "svc_entry");
  EXPECT_TRUE(openAfterEnter) << "Enter must not close the editor";
  // The full stop, the hyphen and the blank are refused with a beep each.
  EXPECT_EQ(PelkBeepCount() - beeps, 3u);

  // Of the 15 characters typed in "svc.new-entry 2", three are refused and 12 remain.
  EXPECT_EQ(Core(0).exceptions[1].hdr, "svcnewentry2");
  // Declaration expands this to six messages: remove 1, remove 2, add 2, remove 3, remove 4, add
  // 4. The removal of 2 already carries the new name, and the unedited exceptions are sent as
  // well.
  EXPECT_EQ(ExceptionMessages(), Declaration(0, {{1, ""}, {2, "svcnewentry2"}, {3, ""}, {4, "dabt_entry"}}));
  // Declared first, then read back: every query follows the last declaration.
  size_t lastDeclaration = 0, firstQuery = frame.messages.size();
  // firstQuery begins at the message count, past any valid index, so the minimum finds the
  // earliest query; whatever is not a query counts as a declaration.
  for (size_t i = 0; i < frame.messages.size(); ++i) {
    if (frame.messages[i].code == QRINP_MSG_GET_PARAM)
      firstQuery = std::min(firstQuery, i);
    else
      lastDeclaration = i;
  }
  EXPECT_LT(lastDeclaration, firstQuery);
  // Without any query firstQuery would keep its start value and the order check above would pass
  // by itself, so the presence of queries is asserted separately. It also guards front() on the
  // next line.
  ASSERT_FALSE(QueryNames().empty());
  EXPECT_EQ(QueryNames().front(), "CFG_EXC_COUNT");
  EXPECT_EQ(RowsOf(Tab(view).GetList())[1], (std::vector<std::string>{"2", "SVC", "svcnewentry2"}));
}

TEST_F(CorePageException, RowsShowWhatTheHostAnswersAfterAnEdit) {
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  // This host renames whatever is declared to it.
  auto previous = frame.answerQuery;
  // The fixture's own answer runs first, so counts and numbers are still served from the map; the
  // wrapper replaces just the one name.
  frame.answerQuery = [&](QRINpParamQuery& query) {
    const LRESULT answer = previous(query);
    // The query name is compared first, which keeps the integer value of a count or number query
    // from being read as text.
    if (std::string(query.name) == "CFG_EXCHDR" && std::string(static_cast<char*>(query.value)) == "mine")
      std::snprintf(static_cast<char*>(query.value), 256, "host_renamed");
    return answer;
  };
  EditRow(view, 2, [&](CDialog& dialog) {
    EXPECT_TRUE(user.ReplaceText(Item(&dialog, IDC_EXC_HANDLER), "mine")) << user.Error();
    EXPECT_TRUE(user.Click(&dialog, IDOK)) << user.Error();
  });
  // The host was told "mine" and answered something else, so the record ends with the answer read
  // back and not with the typed text.
  EXPECT_EQ(Core(0).exceptions[2].hdr, "host_renamed");
  EXPECT_EQ(RowsOf(Tab(view).GetList())[2][2], "host_renamed");
}

TEST_F(CorePageException, APastedNameIsStoredWithoutTheWhiteSpaceAroundIt) {
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  std::string pasted;
  EditRow(view, 0, [&](CDialog& dialog) {
    ClearHandler(dialog);
    EXPECT_TRUE(user.Paste(Item(&dialog, IDC_EXC_HANDLER), " \tundef_entry  ")) << user.Error();
    // Taken before OK, to separate what the edit holds from what is stored afterwards.
    pasted = TextOf(Item(&dialog, IDC_EXC_HANDLER));
    EXPECT_TRUE(user.Click(&dialog, IDOK)) << user.Error();
  });
  EXPECT_EQ(pasted, " \tundef_entry  ");  // pasting is not filtered
  EXPECT_EQ(Core(0).exceptions[0].hdr, "undef_entry");
  // The host was sent the trimmed name too. Its map is current at this point because the queries
  // after a confirmed edit make it replay the declarations first.
  EXPECT_EQ(hostHandlers.at({0, 1}), "undef_entry");
}

TEST_F(CorePageException, AHostsNameWithBlanksIsTakenAsItIsAndTrimmedWhenTheTabIsLeft) {
  // Replaces the fixture's name before the page is created, so the very first load already meets
  // the blanks.
  hostHandlers[{0, 2}] = "  svc_entry\t ";
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Core(0).exceptions[1].hdr, "  svc_entry\t ");
  EXPECT_EQ(RowsOf(Tab(view).GetList())[1][2], "  svc_entry\t ");
  Forget();
  // Switching to the second tab makes the exception tab write its rows into the records, and this
  // is the step that trims.
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 1)) << user.Error();
  EXPECT_EQ(Core(0).exceptions[1].hdr, "svc_entry");
  EXPECT_EQ(ExceptionMessages(), Declaration(0, {{1, ""}, {2, "svc_entry"}, {3, ""}, {4, "dabt_entry"}}));
}

TEST_F(CorePageException, ARecordWithoutARowKeepsItsNameWhenTheTabIsLeft) {
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  // The core gains a record after the rows were made (a later load).
  Kernel::Vorel::CQRINExc extra = Core(0).exceptions[0];
  // A copy of the first record with a new number and name: five records now face four rows.
  extra.no = 5;
  extra.hdr = "extra_entry";
  Core(0).exceptions.push_back(extra);
  Forget();
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 1)) << user.Error();
  // Write-back goes through the rows, so the record without one is neither blanked nor dropped,
  // yet it is declared with the others.
  EXPECT_EQ(Core(0).exceptions[4].hdr, "extra_entry");
  EXPECT_EQ(Core(0).exceptions[1].hdr, "svc_entry");
  EXPECT_EQ(ExceptionMessages(),
            Declaration(0, {{1, ""}, {2, "svc_entry"}, {3, ""}, {4, "dabt_entry"}, {5, "extra_entry"}}));
}

TEST_F(CorePageException, AClearedNameIsWithdrawnAndNotDeclaredAgain) {
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  Forget();
  EditRow(view, 1, [&](CDialog& dialog) {
    ClearHandler(dialog);
    EXPECT_TRUE(user.Click(&dialog, IDOK)) << user.Error();
  });
  // Exception 2 gets a removal with an empty name and no add after it, which is how a handler is
  // withdrawn.
  EXPECT_EQ(ExceptionMessages(), Declaration(0, {{1, ""}, {2, ""}, {3, ""}, {4, "dabt_entry"}}));
  // Forget replays pending messages into the host's map before clearing them, so the count below
  // sees the withdrawal.
  Forget();
  EXPECT_EQ(hostHandlers.count({0, 2}), 0u);
  EXPECT_EQ(Core(0).exceptions[1].hdr, "");
  EXPECT_EQ(RowsOf(Tab(view).GetList())[1][2], "");
}

TEST_F(CorePageException, CancelAndEscapeChangeNothing) {
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  Forget();
  bool openAfterEscape = false;
  EditRow(view, 1, [&](CDialog& dialog) {
    EXPECT_TRUE(user.ReplaceText(Item(&dialog, IDC_EXC_HANDLER), "discarded")) << user.Error();
    EXPECT_TRUE(user.PressKey(Item(&dialog, IDC_EXC_HANDLER), VK_ESCAPE)) << user.Error();
    openAfterEscape = ::IsWindow(dialog.GetSafeHwnd()) && dialog.IsModal();
    EXPECT_TRUE(user.Click(&dialog, IDCANCEL)) << user.Error();
  });
  EXPECT_TRUE(openAfterEscape) << "Escape must not close the editor";
  EXPECT_EQ(Core(0).exceptions[1].hdr, "svc_entry");
  // No message at all: a cancelled edit neither declares the core nor reads the names back.
  EXPECT_TRUE(frame.messages.empty());
  EXPECT_EQ(RowsOf(Tab(view).GetList())[1][2], "svc_entry");
}

TEST_F(CorePageException, ADoubleClickWithoutARowOpensNothing) {
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  Forget();
  // Row 1 is selected first, so the test would notice an editor opened for a leftover selection.
  // Row -1 in the call below stands for the area under the rows.
  ASSERT_TRUE(user.ClickListRow(List(view), 1)) << user.Error();
  // A double-click below the rows clears the selection first.
  EXPECT_EQ(EditRow(view, -1, [&](CDialog& dialog) { user.Click(&dialog, IDOK); }), 0);
  EXPECT_TRUE(frame.messages.empty());
}

TEST_F(CorePageException, LeavingTheTabWritesEachRowIntoItsRecordAndDeclaresAll) {
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  // The records drift from the rows; the rows are what the person saw.
  Core(0).exceptions[0].hdr = "not_shown";
  Core(0).exceptions[3].hdr = "also_not_shown";
  Forget();
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 1)) << user.Error();
  // Row 0 was blank when loaded, so the drifted name is overwritten with an empty one and
  // exception 1 is not added below.
  EXPECT_EQ(Core(0).exceptions[0].hdr, "");
  EXPECT_EQ(Core(0).exceptions[1].hdr, "svc_entry");
  EXPECT_EQ(Core(0).exceptions[3].hdr, "dabt_entry");
  EXPECT_EQ(ExceptionMessages(), Declaration(0, {{1, ""}, {2, "svc_entry"}, {3, ""}, {4, "dabt_entry"}}));

  // Coming back reads the host's names again; leaving again declares again,
  // although nothing changed.
  Forget();
  // Returning loads the tab, which sends queries and no declarations; the host answers with what
  // it was sent on leaving.
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 0)) << user.Error();
  EXPECT_EQ(QueryNames().front(), "CFG_EXC_COUNT");
  EXPECT_TRUE(ExceptionMessages().empty());
  Forget();
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 1)) << user.Error();
  EXPECT_EQ(ExceptionMessages(), Declaration(0, {{1, ""}, {2, "svc_entry"}, {3, ""}, {4, "dabt_entry"}}));
}

TEST_F(CorePageException, ALongHandlerNameTheHostDoesNotAnswerIsWrittenBackWhole) {
  // A name from the project, longer than any buffer a row is read through.
  std::string name(2000, 'h');
  // A different last character shows that the very end of the name survives.
  name.back() = 'z';
  // Set before the page loads, for an exception the host has no name for, so loading leaves it
  // alone. The host answers through a 256-byte buffer and could not supply a name of this length.
  Core(0).exceptions[0].hdr = name.c_str();
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(RowsOf(Tab(view).GetList())[0][2], name);
  ASSERT_TRUE(user.SwitchTab(view->GetSheet()->GetSafeHwnd(), 1)) << user.Error();
  EXPECT_EQ(Core(0).exceptions[0].hdr.str(), name);
}

TEST_F(CorePageException, EachCorePageReadsAndWritesItsOwnCore) {
  CCortexARView* zero = AddCorePage(0);
  CCortexARView* one = AddCorePage(1);
  ASSERT_NE(zero, nullptr);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(RowsOf(Tab(zero).GetList())[1][2], "svc_entry");
  EXPECT_EQ(RowsOf(Tab(one).GetList())[1][2], "other_core_svc");
  // Core 0 has a handler for this same exception number; the blank proves it did not leak into the
  // other page.
  EXPECT_EQ(RowsOf(Tab(one).GetList())[3][2], "");

  Forget();
  // The page added last has the highest form index, so this shows core 1's page.
  ASSERT_TRUE(plugin->Command(QRINP_CMD_SHOW_FORM, plugin->GetFormManager().GetFormCount() - 1, nullptr));
  for (const SentMessage& query : frame.Of(QRINP_MSG_GET_PARAM))
    EXPECT_EQ(query.index >> 16, 1) << query.text;
  Forget();
  EditRow(one, 3, [&](CDialog& dialog) {
    EXPECT_TRUE(user.ReplaceText(Item(&dialog, IDC_EXC_HANDLER), "core1_dabt")) << user.Error();
    EXPECT_TRUE(user.Click(&dialog, IDOK)) << user.Error();
  });
  EXPECT_EQ(ExceptionMessages(),
            Declaration(1, {{1, ""}, {2, "other_core_svc"}, {3, ""}, {4, "core1_dabt"}}));
  EXPECT_EQ(Core(1).exceptions[3].hdr, "core1_dabt");
  // Same exception number, other core: neither core 0's record nor its row may follow the edit.
  EXPECT_EQ(Core(0).exceptions[3].hdr, "dabt_entry");
  EXPECT_EQ(RowsOf(Tab(zero).GetList())[3][2], "dabt_entry");
}

TEST_F(CorePageException, TheHandlerEditorKeepsToTheFunctionNameCharacters) {
  // Compares the whole set in its exact order, so adding or moving a character fails here.
  EXPECT_STREQ(CCortexARExcEdit::kHandlerChars,
               "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  CCortexARView* view = ShownCorePage(0);
  ASSERT_NE(view, nullptr);
  std::string typed;
  EditRow(view, 0, [&](CDialog& dialog) {
    // The hyphen, the full stop, the blank and the dollar sign are refused; the other eight
    // characters stay in the order typed.
    EXPECT_TRUE(user.ReplaceText(Item(&dialog, IDC_EXC_HANDLER), "_Az09-x.y z$")) << user.Error();
    typed = TextOf(Item(&dialog, IDC_EXC_HANDLER));
    EXPECT_TRUE(user.Click(&dialog, IDCANCEL)) << user.Error();
  });
  EXPECT_EQ(typed, "_Az09xyz");
}

}  // namespace
}  // namespace pelktest
