// The TZ2000 pages in the loaded library, through the stand-in host: the
// private-timer page edited like a person reaches the saved project and the
// host's objects; an English host gets the satellite's dialogs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../support/chip_host.h"
#include "../support/temp_dir.h"
#include "../support/text_helpers.h"
#include "../support/tree_helpers.h"
#include "pages/ptimer_page_ids.h"
#include "testing/user_driver.h"

using pelktest::ReadFile;
using pelktest::TreeFromXml;

namespace {

using pelktest::Contains;

// Drives the pages from outside, through the host's commands and real windows. A case calls Start
// with its language, opens a page with ShowPage and then types into it or reads its window tree.
class Tz2000PagesThroughHost : public ::testing::Test {
 protected:
  // Not in SetUp, because the language has to be known when the library starts. 1041 is Japanese,
  // 1033 English.
  void Start(uint16_t language = 1041) {
    ASSERT_TRUE(pelktest::StartChipPlugin(host, "TZ2000", "EVB", language));
    ASSERT_EQ(host.Api().NewProject(0), 0);
  }
  // The focus is taken away before the library is unloaded, so that none of its windows still
  // holds it at that point.
  void TearDown() override {
    ::SetFocus(nullptr);
    host.Unload();
  }

  // Finds a page by its caption, shows it and returns its window. It returns a value, so it cannot
  // use the ASSERT macros, which need a void function; a caption that is not found is recorded as
  // a failure and gives null.
  HWND ShowPage(const std::string& caption) {
    // Starts at -1, so the loop does not run when the command leaves the count unwritten.
    int32_t count = -1;
    EXPECT_EQ(host.Command(QRINP_CMD_GET_FORM_COUNT, 0, &count), 1);
    for (int i = 0; i < count; ++i) {
      char text[256] = "";
      QRINpFormInfo info{};
      // The caller lends the buffer for the caption, and the library fills it in.
      info.caption = text;
      EXPECT_EQ(host.Command(QRINP_CMD_GET_FORM_INFO, static_cast<unsigned>(i), &info), 1);
      if (caption == text) {
        EXPECT_EQ(host.Command(QRINP_CMD_SHOW_FORM, static_cast<unsigned>(i), nullptr), 1);
        return info.window;
      }
    }
    ADD_FAILURE() << "no page " << caption;
    return nullptr;
  }

  pelkhost::PluginHost host;
  PelkUser user;
  pelktest::TempDir folder;
};

}  // namespace

TEST_F(Tz2000PagesThroughHost, ATypedTimerLevelIsSavedAndDeclared) {
  Start();
  const HWND page = ShowPage("周期タイマ");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(user.ReplaceText(::GetDlgItem(page, IDC_PTIMER_LEVEL), "112"));
  // Read before anything is saved: typing alone must already have brought the new level to the
  // object the host holds. 112 = 7 * 16 is a level on the step.
  std::string held;
  for (const std::string& line : host.Objects().Describe()) held += line + "\n";
  EXPECT_TRUE(Contains(held, "<CFG_ISRIMASK>112</CFG_ISRIMASK>")) << held;
  // The file starts with a Kernel element only, so the CPU element read back below must come from
  // SaveProject.
  const std::string path = folder.Write(
      "p.pkx", "<?xml version='1.0' encoding='utf-8'?>\n<PelkProject><Kernel version='1'/></PelkProject>\n");
  ASSERT_EQ(host.Api().SaveProject(path.c_str()), 1);
  // get throws when the path is missing, so an absent element fails the case just as a wrong
  // number does.
  EXPECT_EQ(TreeFromXml(ReadFile(path)).get<int>("PelkProject.CPU.Timer.CFG_TIM_IPL"), 112);
}

TEST_F(Tz2000PagesThroughHost, AnEnglishHostGetsTheSatellitesDialogs) {
  Start(1033);
  // Finding the page by its English caption is already part of the test, since ShowPage compares
  // the whole text.
  const HWND timer = ShowPage("Cyclic timer");
  ASSERT_NE(timer, nullptr);
  const std::string tree = PelkDumpWindowTree(timer);
  EXPECT_TRUE(Contains(tree, "\"Input clock\"")) << tree;
  const HWND uart = ShowPage("UART0");
  ASSERT_NE(uart, nullptr);
  EXPECT_TRUE(Contains(PelkDumpWindowTree(uart), "\"Receive FIFO trigger\""));
  EXPECT_FALSE(Contains(PelkDumpWindowTree(uart), "Clock source"));
  EXPECT_NE(ShowPage("Interrupt controller"), nullptr);
}
