// A TZ2100 core page in the loaded library, through the stand-in host: the
// handler names a person confirms reach the host's exception objects and come
// back from them, and an English host gets the satellite's texts.
#include <gtest/gtest.h>

#include <string>

#include "../support/chip_host.h"
#include "../support/text_helpers.h"
#include "cpubase/core_page_ids.h"
#include "testing/user_driver.h"

namespace {

using pelktest::Contains;

std::string ClassOf(HWND hwnd) {
  // The zeroed buffer makes a failed call yield an empty name, which matches no class asked for.
  char name[64] = "";
  ::GetClassNameA(hwnd, name, sizeof name);
  return name;
}

// The first descendant of root, depth first, with the id and class.
HWND FindControl(HWND root, int id, const std::string& className) {
  // A child is tested before its own descendants, and those before its next sibling. The class is
  // compared as well because ids are unique at most within one parent, and a page nests several
  // windows.
  for (HWND child = ::GetWindow(root, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(child) == id && ClassOf(child) == className) return child;
    if (HWND found = FindControl(child, id, className)) return found;
  }
  return nullptr;
}

class CorePageThroughHost : public ::testing::Test {
 protected:
  void Start(uint16_t language) {
    ASSERT_TRUE(pelktest::StartChipPlugin(host, "TZ2100", "EVB", language));
    ASSERT_EQ(host.Api().NewProject(0), 0);
  }
  void TearDown() override {
    ::SetFocus(nullptr);
    host.Unload();
  }

  // Shows page 0, the first core's page; answers its window.
  HWND ShowFirstCore() {
    QRINpFormInfo info{};
    char caption[256] = "";
    // The caller lends the caption buffer; the command fills it together with the window handle
    // returned below. EXPECT is used here since ASSERT needs a function that returns void.
    info.caption = caption;
    EXPECT_EQ(host.Command(QRINP_CMD_GET_FORM_INFO, 0, &info), 1);
    EXPECT_STREQ(caption, "Cortex-A9 Core0");
    EXPECT_EQ(host.Command(QRINP_CMD_SHOW_FORM, 0, nullptr), 1);
    return info.window;
  }

  // Double-clicks the row and types the name into the editor, then OK.
  void ConfirmName(HWND list, int row, const std::string& name) {
    // The answer has to exist before the double-click: the dialog is modal, so DoubleClickListRow
    // does not come back until the callback has pressed OK.
    PelkModalAnswer answer([&](CDialog& dialog) {
      const HWND edit = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_EXC_HANDLER);
      if (name.empty()) {
        // An empty name is reached by typing one character and deleting it, so the field is
        // emptied by real key input.
        EXPECT_TRUE(user.ReplaceText(edit, "x")) << user.Error();
        EXPECT_TRUE(user.PressKey(edit, VK_BACK)) << user.Error();
      } else {
        EXPECT_TRUE(user.ReplaceText(edit, name)) << user.Error();
      }
      EXPECT_TRUE(user.Click(::GetDlgItem(dialog.GetSafeHwnd(), IDOK))) << user.Error();
    });
    ASSERT_TRUE(user.DoubleClickListRow(list, row)) << user.Error();
    // Guards against a double-click that opened no dialog, in which case the callback's checks
    // would never have run.
    EXPECT_EQ(answer.Count(), 1);
  }

  // Gathers text for failure messages. Lines are picked by containing the identity, so an identity
  // that is part of a longer one brings in that line too.
  std::string HeldExceptions(uint32_t core) {
    std::string text;
    for (const pelkhost::HeldObject* held : host.Objects().ExceptionsOf(core)) {
      for (const std::string& line : host.Objects().Describe())
        if (Contains(line, held->identity)) text += line + "\n";
    }
    return text;
  }

  pelkhost::PluginHost host;
  PelkUser user;
};

TEST_F(CorePageThroughHost, ConfirmedNamesBecomeTheHostsExceptionObjects) {
  // 1041 is the Japanese language id; 1033 in the next test is US English.
  Start(1041);
  const HWND page = ShowFirstCore();
  ASSERT_NE(page, nullptr);
  const HWND list = FindControl(page, IDC_EXC_LIST, "SysListView32");
  ASSERT_NE(list, nullptr) << PelkDumpWindowTree(page);
  EXPECT_TRUE(host.Objects().ExceptionsOf(0).empty());

  // Rows count from zero while the first column counts from one, so row 1 is shown as 2, SVC, and
  // row 3 as 4, Data abort.
  ConfirmName(list, 1, "svc_handler");
  ConfirmName(list, 3, "dabt_handler");
  ASSERT_EQ(host.Objects().ExceptionsOf(0).size(), 2u) << HeldExceptions(0);
  // The names went in on the first core's page, so the second core must hold none.
  EXPECT_TRUE(host.Objects().ExceptionsOf(1).empty());
  // The rows show what the host answers back.
  const std::string rows = PelkDumpWindowTree(list);
  EXPECT_TRUE(Contains(rows, "2|SVC|svc_handler")) << rows;
  EXPECT_TRUE(Contains(rows, "4|Data abort|dabt_handler")) << rows;

  // Confirming an empty name removes the object instead of keeping one without a name: the count
  // falls from two to one and the row's last column is blank.
  ConfirmName(list, 1, "");
  ASSERT_EQ(host.Objects().ExceptionsOf(0).size(), 1u) << HeldExceptions(0);
  EXPECT_TRUE(Contains(PelkDumpWindowTree(list), "2|SVC|;")) << PelkDumpWindowTree(list);

  // The answers stay the host's: a second show reads them back.
  EXPECT_EQ(host.Command(QRINP_CMD_SHOW_FORM, 0, nullptr), 1);
  EXPECT_TRUE(Contains(PelkDumpWindowTree(list), "4|Data abort|dabt_handler"));
}

TEST_F(CorePageThroughHost, AnEnglishHostGetsTheSatellitesTabsAndHeaders) {
  Start(1033);
  const HWND page = ShowFirstCore();
  ASSERT_NE(page, nullptr);
  const std::string tree = PelkDumpWindowTree(page);
  EXPECT_TRUE(Contains(tree, "CPU exception handlers")) << tree;
  EXPECT_TRUE(Contains(tree, "Low power mode")) << tree;
  const HWND list = FindControl(page, IDC_EXC_LIST, "SysListView32");
  ASSERT_NE(list, nullptr);
  char header[64] = "";
  // The fields are filled by position: mask, format, width, text buffer, its size and subitem.
  // Column 2 is the third one, the handler's.
  LVCOLUMNA column{LVCF_TEXT, 0, 0, header, sizeof header, 0};
  ASSERT_TRUE(::SendMessageA(list, LVM_GETCOLUMNA, 2, reinterpret_cast<LPARAM>(&column)));
  EXPECT_STREQ(header, "Entry address");

  // The title is copied out inside the callback, because the dialog is gone once the double-click
  // returns.
  std::string caption;
  PelkModalAnswer answer([&](CDialog& dialog) {
    char text[64] = "";
    ::GetWindowTextA(dialog.GetSafeHwnd(), text, sizeof text);
    caption = text;
  });
  ASSERT_TRUE(user.DoubleClickListRow(list, 0)) << user.Error();
  EXPECT_EQ(caption, "Exception handler");
}

}  // namespace
