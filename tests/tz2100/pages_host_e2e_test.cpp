// The TZ2100 pages in the loaded library, through the stand-in host: a
// person edits them, the host applies and saves, and pelk-host lists, shows
// and applies them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../support/chip_host.h"
#include "../support/temp_dir.h"
#include "../support/text_helpers.h"
#include "../support/tree_helpers.h"
#include "host/cli.h"
#include "pages/page_ids.h"
#include "pages/timer_gpio_page_ids.h"
#include "testing/user_driver.h"

using pelktest::ReadFile;
using pelktest::TreeFromXml;
using pelktest::XmlFromTree;

namespace {

const std::string kTree = PELK_TREE_DIR;
// Has no CPU element, so what the tests read under PelkProject.CPU was put there by the save.
const char* const kHostProject =
    "<?xml version='1.0' encoding='utf-8'?>\n<PelkProject><Kernel version='1'/></PelkProject>\n";

using pelktest::Contains;

// Start() must come first in a test, since the helpers talk to the loaded plugin. Edits made
// through user show up in HeldObjects() or SaveProject().
class PagesThroughHost : public ::testing::Test {
 protected:
  // Takes the language, so a test calls it itself: 1041 is Japanese, 1033 is US English, and the
  // captions to look for follow from it.
  void Start(uint16_t language = 1041) {
    ASSERT_TRUE(pelktest::StartChipPlugin(host, "TZ2100", "EVB", language));
    ASSERT_EQ(host.Api().NewProject(0), 0);
  }
  // Clearing the focus sends WM_KILLFOCUS to a control that still has it. That has to happen
  // before Unload(), while the code that handles it is still loaded.
  void TearDown() override {
    ::SetFocus(nullptr);
    host.Unload();
  }

  int PageCount() {
    int32_t count = -1;
    EXPECT_EQ(host.Command(QRINP_CMD_GET_FORM_COUNT, 0, &count), 1);
    return count;
  }
  // Shows the page with that caption; answers its window.
  HWND ShowPage(const std::string& caption) {
    for (int i = 0; i < PageCount(); ++i) {
      // The command writes the caption here. The buffer is emptied on each pass, so the caption of
      // the page before cannot match.
      char text[256] = "";
      QRINpFormInfo info{};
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
  std::string HeldObjects() {
    std::string text;
    for (const std::string& line : host.Objects().Describe()) text += line + "\n";
    return text;
  }
  // Saves a host-written project; answers the CPU part.
  std::string SaveProject() {
    const std::string path = folder.Write("project.pkx", kHostProject);
    EXPECT_EQ(host.Api().SaveProject(path.c_str()), 1);
    return XmlFromTree(TreeFromXml(ReadFile(path)).get_child("PelkProject.CPU"));
  }

  pelkhost::PluginHost host;
  PelkUser user;
  pelktest::TempDir folder;
};

TEST_F(PagesThroughHost, EditsReachTheHostsObjectsAndTheSavedProject) {
  Start();
  // Two cores, the interrupt controller, the timer, four UARTs and GPIO: 2 + 1 + 1 + 4 + 1 = 9.
  EXPECT_EQ(PageCount(), 9);
  const HWND timer = ShowPage("周期タイマ");
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(user.ReplaceText(::GetDlgItem(timer, IDC_TIMER_LEVEL), "64"));
  ASSERT_TRUE(user.PickComboItem(::GetDlgItem(timer, IDC_TIMER_CHANNEL), 2));
  // No apply yet: the timer page passes level and channel on while they are edited. The routine
  // must have moved, so channel 0's has to be gone.
  std::string held = HeldObjects();
  EXPECT_FALSE(Contains(held, "ID_ISR_TIM0")) << held;
  EXPECT_TRUE(Contains(held, "CFG_ISRID=\"ID_ISR_TIM2\"")) << held;
  EXPECT_TRUE(Contains(held, "<CFG_ISRIMASK>64</CFG_ISRIMASK>")) << held;

  const HWND uart = ShowPage("UART0");
  ASSERT_NE(uart, nullptr);
  ASSERT_TRUE(user.ReplaceText(::GetDlgItem(uart, IDC_UART_TXBUF), "2048"));
  // The box is ticked in a new project, so one click turns UART0 off, and its object is withdrawn
  // before the apply command.
  ASSERT_TRUE(user.Click(::GetDlgItem(uart, IDC_UART_USE)));
  EXPECT_FALSE(Contains(HeldObjects(), "DID_UART0"));
  EXPECT_EQ(host.Command(QRINP_CMD_APPLY_FORM, 0, nullptr), 1);

  const std::string cpu = SaveProject();
  EXPECT_TRUE(Contains(cpu, "<CFG_TIM_CH>2</CFG_TIM_CH>")) << cpu;
  EXPECT_TRUE(Contains(cpu, "<CFG_TIM_IPL>64</CFG_TIM_IPL>")) << cpu;
  EXPECT_TRUE(Contains(cpu, "<CFG_UART_TXBUFSZ>2048</CFG_UART_TXBUFSZ>")) << cpu;
  // A UART turned off is still saved with its values, here the 2048 typed above, and marked by
  // enable.
  EXPECT_TRUE(Contains(cpu, "<UART name=\"UART0\" enable=\"false\">")) << cpu;
}

TEST_F(PagesThroughHost, GpioChoicesAreSavedWithTheProject) {
  Start();
  const HWND gpio = ShowPage("GPIO Port");
  ASSERT_NE(gpio, nullptr);
  // The first tab's dialog lies inside the sheet; its controls are found by id.
  HWND pin0 = nullptr;
  // GetDlgItem() looks at direct children, so the walk goes down two levels, page to sheet to tab.
  // Both loops test pin0 and stop at the first tab that has the control.
  for (HWND sheet = ::GetWindow(gpio, GW_CHILD); sheet && !pin0; sheet = ::GetWindow(sheet, GW_HWNDNEXT))
    for (HWND tab = ::GetWindow(sheet, GW_CHILD); tab && !pin0; tab = ::GetWindow(tab, GW_HWNDNEXT))
      pin0 = ::GetDlgItem(tab, IDC_GPIO_FUNC0);
  ASSERT_NE(pin0, nullptr);
  ASSERT_TRUE(user.PickComboItem(pin0, "GPIO"));
  EXPECT_EQ(host.Command(QRINP_CMD_APPLY_FORM, 0, nullptr), 1);
  const std::string cpu = SaveProject();
  EXPECT_TRUE(Contains(cpu, "0_0x00000001_0_0")) << cpu;
}

TEST_F(PagesThroughHost, AnEnglishHostGetsTheSatellitesCaptionsAndDialogs) {
  Start(1033);
  const HWND intc = ShowPage("Interrupt controller");
  ASSERT_NE(intc, nullptr);
  const std::string tree = PelkDumpWindowTree(intc);
  EXPECT_TRUE(Contains(tree, "\"Implemented priority bits\"")) << tree;
  EXPECT_TRUE(Contains(tree, "\"Sets the mask value of the interrupt priorities.\"")) << tree;
  EXPECT_NE(ShowPage("Cyclic timer"), nullptr);
  const HWND uart = ShowPage("UART1");
  ASSERT_NE(uart, nullptr);
  EXPECT_TRUE(Contains(PelkDumpWindowTree(uart), "\"Receive FIFO trigger\""));
}

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

// Takes the arguments by value to put the plugin option before the commands. Runs the tool inside
// the test process, with its output caught in strings.
CliResult PelkHost(std::vector<std::string> args) {
  args.insert(args.begin(), {"--plugin", kTree + "/plugins/PelkVrlCpuTZ2100.so"});
  std::ostringstream out, err;
  const int status = pelkhost::RunCommandLine(args, out, err);
  return CliResult{status, out.str(), err.str()};
}

TEST(PagesThroughPelkHost, ListsShowsAndAppliesThePages) {
  pelktest::TempDir folder;
  const std::string project = folder.Write("p.pkx", kHostProject);
  // The order matters: new makes the project whose pages are listed, and page 3 is shown before it
  // is dumped and applied. Counting from 0, two cores and the interrupt controller precede the
  // timer at 3.
  const CliResult r =
      PelkHost({"new", "pages", "show", "3", "dump", "3", "apply", "objects", "save", project});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_TRUE(Contains(r.out, "pages: 9\n0: Cortex-A9 Core0 (image 0, selected 0)\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "3: 周期タイマ (image 7, selected 7)\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "8: GPIO Port (image 3, selected 3)\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "show 3: 1\n")) << r.out;
  // 224 is the level of a new project; unedited, it goes through the apply and comes back from the
  // saved file as CFG_TIM_IPL.
  EXPECT_TRUE(Contains(r.out, "Edit #1009 \"224\"")) << r.out;
  EXPECT_TRUE(Contains(r.out, "apply: 1\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "CFG_ISRID=\"ID_ISR_TIM0\"")) << r.out;
  EXPECT_TRUE(Contains(ReadFile(project), "<CFG_TIM_IPL>224</CFG_TIM_IPL>"));
}

}  // namespace
