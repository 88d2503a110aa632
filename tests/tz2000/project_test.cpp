// The TZ2000's part of the project file: INTC, Timer and one UART element
// per channel, loaded with their defaults.
#include <fstream>
#include <sstream>

#include "../support/tree_helpers.h"
#include "plugin_fixture.h"

using pelktest::TreeFromXml;

namespace {

// There is no CPU element here, so the save has to create the whole CPU part itself.
const char* const kHostProject =
    "<?xml version='1.0' encoding='utf-8'?>\n<PelkProject><Kernel version='1'/></PelkProject>";

// The property tree keeps attributes in a child called <xmlattr>; leaving it out makes the list
// hold elements only.
std::vector<std::string> ChildTags(const tz2k::Tree& node) {
  std::vector<std::string> tags;
  for (const auto& child : node)
    if (child.first != "<xmlattr>") tags.push_back(child.first);
  return tags;
}

// The given elements go after chip and MPCore, as the last children of CPU. An empty string gives
// a CPU part without any peripheral.
std::string ProjectWithCpu(const std::string& cpuChildren) {
  return "<?xml version='1.0' encoding='utf-8'?><PelkProject><Kernel/><CPU fileversion='300'><chip/>"
         "<MPCore><Core id='Core0'/><Core id='Core1'/></MPCore>" +
         cpuChildren + "</CPU></PelkProject>";
}

}  // namespace

TEST_F(Tz2000PluginTest, SaveWritesIntcTimerAndTheUartsInOrder) {
  ASSERT_TRUE(LoadSampleSettings());
  // The value is 4294967312, one that needs more than 32 bits. Had the save cut it to 32 bits, the
  // file would hold 16.
  Configs().ptimer.clock = (uint64_t{1} << 32) + 16;
  const std::string path = folder.Write("p.pkx", kHostProject);
  ASSERT_TRUE(Document().SaveProject(path.c_str()));
  const auto tree = TreeFromXml(ReadFile(path));
  const tz2k::Tree& cpu = tree.get_child("PelkProject.CPU");
  EXPECT_EQ(ChildTags(cpu),
            (std::vector<std::string>{"chip", "MPCore", "INTC", "Timer", "UART", "UART", "UART", "UART"}));
  EXPECT_EQ(ChildTags(cpu.get_child("Timer")), (std::vector<std::string>{"CFG_TIM_IPL", "CFG_TIM_CLK"}));
  EXPECT_EQ(cpu.get<std::string>("Timer.CFG_TIM_CLK"), "4294967312");
  // The counter rises only on UART elements, so the names must run from UART0 to UART3 in file
  // order.
  int n = 0;
  for (const auto& child : cpu) {
    if (child.first != "UART") continue;
    EXPECT_EQ(child.second.get<std::string>("<xmlattr>.name"), "UART" + std::to_string(n++));
    EXPECT_FALSE(child.second.get_child_optional("CFG_UART_CLK"));
  }

  // Loaded back, the full clock returns; the answer is its low 32 bits.
  Configs().ptimer.Reset();
  // The reset just before puts the default clock back, so the large value can only come from the
  // file.
  ASSERT_TRUE(Document().LoadProject(path.c_str()));
  EXPECT_EQ(Configs().ptimer.clock, (uint64_t{1} << 32) + 16);
  EXPECT_EQ(QueryInt("CFG_TIM_CLK"), 16);
}

// The settings first set 6 bits and level 64, both different from the load defaults. Loading a
// project without INTC and Timer must then give 4 and 240, which shows that absent elements do not
// leave the earlier values standing. The UART list becomes empty even though the chip lists four
// channels.
TEST_F(Tz2000PluginTest, MissingElementsTakeTheLoadDefaultsNotTheSettings) {
  const std::string settings = SettingsXml(
      "<chip name='TZ2000'><peripheral uart='4'/></chip>",
      "<Category name='INTC'><Parameter symbol='CFG_INTC_PRI_BITS'><SpinBox name='IDC_ED_BITS' pos='6'/>"
      "</Parameter></Category>"
      "<Category name='PrivateTimer'><Parameter symbol='CFG_TIM_IPL'>"
      "<SpinBox name='IDC_ED_PTIMER_IMASK' pos='64'/></Parameter></Category>");
  ASSERT_TRUE(LoadSettingsText(settings));
  EXPECT_EQ(Configs().intc.bits, 6);
  EXPECT_EQ(Configs().ptimer.level, 64);
  ASSERT_TRUE(Document().LoadProject(folder.Write("bare.pkx", ProjectWithCpu("")).c_str()));
  EXPECT_EQ(Configs().intc.bits, 4);
  EXPECT_TRUE(Configs().intc.enable);
  EXPECT_TRUE(Configs().ptimer.enable);
  EXPECT_EQ(Configs().ptimer.level, 240);
  EXPECT_EQ(Configs().ptimer.clock, 200000000u);
  EXPECT_TRUE(Configs().uarts.empty());
}

// The list follows the UART elements of the file, not the channel count of the settings, and other
// elements between them take no place in it. A bare element still gets a record, but its id stays
// empty; one with a name and no id element takes DID_UART.
TEST_F(Tz2000PluginTest, UartElementsMakeTheListWhateverTheCount) {
  ASSERT_TRUE(LoadSampleSettings());
  const std::string project = ProjectWithCpu(
      "<Timer/><UART/><UART name='UART1'/><Misc/>"
      "<UART name='UART2' enable='true'><CFG_UARTID>DID_Z</CFG_UARTID></UART>");
  ASSERT_TRUE(Document().LoadProject(folder.Write("three.pkx", project).c_str()));
  ASSERT_EQ(Configs().uarts.size(), 3u);
  EXPECT_EQ(Configs().uarts[0].id, "");
  EXPECT_EQ(Configs().uarts[1].id, "DID_UART");
  EXPECT_EQ(Configs().uarts[2].id, "DID_Z");
  EXPECT_EQ(QueryInt("CFG_UART_COUNT"), 3);
  EXPECT_EQ(QueryInt("CFG_PERIPH_UART"), 3);
  EXPECT_TRUE(Configs().ptimer.enable);
  EXPECT_EQ(Configs().ptimer.level, 240);

  // A second load replaces the list: the count is 2, not 3 + 2 = 5.
  ASSERT_TRUE(Document().LoadProject(
      folder.Write("two.pkx", ProjectWithCpu("<UART name='UART0'/><UART name='UART1'/>")).c_str()));
  EXPECT_EQ(QueryInt("CFG_UART_COUNT"), 2);
  // With two records the valid indices are 0 and 1. Asking for index 2 must answer 0 and send
  // exactly one message, so older messages are cleared first.
  host.ClearMessages();
  QueryInt("CFG_UART_IPL", 2);
  EXPECT_EQ(lastAnswer, 0);
  ASSERT_EQ(host.Messages().size(), 1u);
}

// Values other than the defaults are set first to make the difference visible: bits stays at 7,
// while the level goes from 16 back to 240.
TEST_F(Tz2000PluginTest, TheResetKeepsTheInterruptControllerAndDropsTheRest) {
  ASSERT_TRUE(LoadSampleSettings());
  Configs().intc.bits = 7;
  Configs().ptimer.level = 16;
  Document().Reset();
  EXPECT_EQ(Configs().intc.bits, 7);
  EXPECT_EQ(Configs().ptimer.level, 240);
  EXPECT_TRUE(Configs().uarts.empty());
  EXPECT_TRUE(Configs().cores.empty());
}
