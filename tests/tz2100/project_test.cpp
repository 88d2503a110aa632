/*
 * Saves the chip's settings into a host project file and loads them back, comparing the XML and
 * the records in memory. Each test loads settings first, because they give the records their
 * starting values, and a project loaded afterwards overrides them. Reset followed by a new
 * settings load separates one project from the next within a test.
 */
#include <boost/property_tree/xml_parser.hpp>
#include <fstream>
#include <sstream>

#include "../support/text_helpers.h"
#include "../support/tree_helpers.h"
#include "plugin_fixture.h"

using pelktest::TreeFromXml;
using pelktest::XmlFromTree;

namespace {

// It has no CPU element, so whatever stands there after a save was written by the save, while the
// Kernel part has to survive it.
const char* const kHostProject =
    "<?xml version='1.0' encoding='utf-8'?>\n<PelkProject><Kernel version='1'><Task name='main'/></Kernel>"
    "</PelkProject>";

using pelktest::CpuPart;

// The property tree keeps attributes in a child named <xmlattr>, which is skipped here so that
// only real elements are compared, in file order.
std::vector<std::string> ChildTags(const tz2k::Tree& node) {
  std::vector<std::string> tags;
  for (const auto& child : node)
    if (child.first != "<xmlattr>") tags.push_back(child.first);
  return tags;
}

// The chip and core parts stay fixed, so a test varies just the peripheral elements placed after
// them.
std::string ProjectWithCpu(const std::string& cpuChildren) {
  return "<?xml version='1.0' encoding='utf-8'?><PelkProject><Kernel/><CPU fileversion='300'><chip/>"
         "<MPCore><Core id='Core0'/><Core id='Core1'/></MPCore>" +
         cpuChildren + "</CPU></PelkProject>";
}

}  // namespace

TEST_F(Tz2100PluginTest, SaveWritesTheChipPartInOrder) {
  ASSERT_TRUE(LoadSampleSettings());
  const std::string path = folder.Write("p.pkx", kHostProject);
  ASSERT_TRUE(Document().SaveProject(path.c_str()));
  const auto tree = TreeFromXml(ReadFile(path));
  const tz2k::Tree& cpu = tree.get_child("PelkProject.CPU");
  EXPECT_EQ(ChildTags(cpu), (std::vector<std::string>{"chip", "MPCore", "INTC", "Timer", "UART", "UART",
                                                      "UART", "UART", "IO"}));
  EXPECT_EQ(ChildTags(cpu.get_child("INTC")), (std::vector<std::string>{"CFG_INTC_PRI_BITS"}));
  EXPECT_EQ(ChildTags(cpu.get_child("Timer")),
            (std::vector<std::string>{"CFG_TIM_CH", "CFG_TIM_IPL", "CFG_TIM_CLK"}));
  // Counts UART elements only, so the names must run UART0, UART1 and so on without a gap,
  // whatever other elements stand between them.
  int n = 0;
  for (const auto& child : cpu) {
    if (child.first != "UART") continue;
    EXPECT_EQ(child.second.get<std::string>("<xmlattr>.name"), "UART" + std::to_string(n++));
  }
  const tz2k::Tree& io = cpu.get_child("IO");
  EXPECT_EQ(io.count("GPIO"), 8u);
  // The last child is port 7, which with the count of 8 shows that the ports end in the right
  // place.
  EXPECT_EQ(io.back().second.get<std::string>("<xmlattr>.m"), "7");
  EXPECT_EQ(tree.get<std::string>("PelkProject.Kernel.Task.<xmlattr>.name"), "main");
}

TEST_F(Tz2100PluginTest, SaveLoadSaveGivesTheSameCpuPart) {
  ASSERT_TRUE(LoadSampleSettings());
  // The values differ from the defaults, so one lost on the way shows up. Both clocks exceed 32
  // bits: 6000000000 cut to 32 bits would come back as 1705032704. Port 7, pin 15 is the last slot
  // of the set.
  Configs().intc.bits = 5;
  Configs().timer.channel = 2;
  Configs().timer.level = 208;
  Configs().timer.clock = 6000000000ull;
  Configs().uarts[1].enable = true;
  Configs().uarts[1].clock = 5000000001ull;
  Configs().uarts[2].id = "DID_AUX";
  Configs().ports.ports[7].pins[15] = "0_0x80000000_0_3";
  Configs().ports.ports[7].intbe[15] = 1;
  const std::string a = folder.Write("a.pkx", kHostProject);
  ASSERT_TRUE(Document().SaveProject(a.c_str()));

  // Without this the records would still hold the values set above, and a load that read nothing
  // would pass.
  Document().Reset();
  ASSERT_TRUE(LoadSampleSettings());
  ASSERT_TRUE(Document().LoadProject(a.c_str()));
  EXPECT_EQ(Configs().timer.clock, 6000000000ull);
  EXPECT_EQ(Configs().uarts[1].clock, 5000000001ull);
  EXPECT_STREQ(Configs().ports.GetPinText(7, 15), "0_0x80000000_0_3");
  // The second save starts from the same host text as the first, so a difference between the CPU
  // parts can come only from the load or the save.
  const std::string b = folder.Write("b.pkx", kHostProject);
  ASSERT_TRUE(Document().SaveProject(b.c_str()));
  EXPECT_EQ(CpuPart(a), CpuPart(b));
  // Two equal files could share the same wrong form, so the clock is also checked as plain decimal
  // digits.
  EXPECT_NE(CpuPart(a).find("<CFG_TIM_CLK>6000000000</CFG_TIM_CLK>"), std::string::npos);
}

// The UART elements of the project set the number of records, not the count in the settings: four
// records become three, then none. An element with no content at all keeps the reset values, while
// a name attribute alone is enough for the load defaults to apply.
TEST_F(Tz2100PluginTest, ProjectUartElementsDecideTheRecords) {
  ASSERT_TRUE(LoadSampleSettings());
  ASSERT_EQ(Configs().uarts.size(), 4u);
  const std::string path = folder.Write(
      "two.pkx", ProjectWithCpu("<UART name='UART0' enable='true'><CFG_UARTID>DID_A</CFG_UARTID></UART>"
                                "<UART/><UART name='UART2'/>"));
  ASSERT_TRUE(Document().LoadProject(path.c_str()));
  ASSERT_EQ(Configs().uarts.size(), 3u);
  EXPECT_STREQ(Configs().uarts[0].id, "DID_A");
  EXPECT_TRUE(Configs().uarts[0].enable);
  EXPECT_STREQ(Configs().uarts[1].id, "");          // nothing in it: the reset values
  EXPECT_STREQ(Configs().uarts[2].id, "DID_UART");  // read with the load defaults
  // The queried counts follow the loaded records too, so they say 3 although the sample settings
  // gave 4.
  EXPECT_EQ(QueryInt("CFG_UART_COUNT"), 3);
  EXPECT_EQ(QueryInt("CFG_PERIPH_UART"), 3);

  // The path returned by Write is a temporary that lives until the end of the whole statement, so
  // its c_str() stays valid during the load.
  ASSERT_TRUE(Document().LoadProject(folder.Write("none.pkx", ProjectWithCpu("")).c_str()));
  EXPECT_TRUE(Configs().uarts.empty());
}

// A check box without a checked attribute reads as off, so the settings give false and 6. The
// project has no INTC element, and its load must put true and 4 in their place, not keep what the
// settings said. The Timer element shows the same per value: enable is given, the level falls back
// to 224.
TEST_F(Tz2100PluginTest, AMissingIntcElementLoadsItsDefaultsOverTheSettings) {
  ASSERT_TRUE(LoadSettingsText(SettingsXml(
      "<chip name='TZ2100'/>",
      "<Category name='MPCore'><Category name='Core0'/><Category name='Core1'/></Category>"
      "<Category name='INTC'><Parameter symbol='CFG_INTC_USE'><CheckBox name='IDC_CHK_INTC_USE'/></Parameter>"
      "<Parameter symbol='CFG_INTC_PRI_BITS'><SpinBox name='IDC_ED_BITS' pos='6'/></Parameter></Category>")));
  EXPECT_FALSE(Configs().intc.enable);
  EXPECT_EQ(Configs().intc.bits, 6);
  ASSERT_TRUE(
      Document().LoadProject(folder.Write("p.pkx", ProjectWithCpu("<Timer enable='false'/>")).c_str()));
  EXPECT_TRUE(Configs().intc.enable);
  EXPECT_EQ(Configs().intc.bits, 4);
  EXPECT_FALSE(Configs().timer.enable);
  EXPECT_EQ(Configs().timer.level, 224);
}

TEST_F(Tz2100PluginTest, AnotherProjectDoesNotInheritTheGpioChoices) {
  ASSERT_TRUE(LoadSampleSettings());
  ASSERT_TRUE(Document().LoadProject(
      folder
          .Write("gpio.pkx",
                 ProjectWithCpu("<IO><GPIO m='3'><CFG_PSEL pdr='2'>0_0x1_0_1</CFG_PSEL></GPIO></IO>"))
          .c_str()));
  EXPECT_STREQ(Configs().ports.GetPinText(3, 0), "0_0x1_0_1");
  // The second project has no IO element and so sets no pin itself. Pin 0 of port 3 must be back
  // at its none text and its pdr at 0 before that load.
  Document().Reset();
  ASSERT_TRUE(LoadSampleSettings());
  ASSERT_TRUE(Document().LoadProject(folder.Write("plain.pkx", ProjectWithCpu("")).c_str()));
  EXPECT_STREQ(Configs().ports.GetPinText(3, 0), "1_0x00000000_255_255");
  EXPECT_EQ(Configs().ports.ports[3].pdr[0], 0);
}

TEST_F(Tz2100PluginTest, WithoutGpioTheIoElementIsEmpty) {
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2100'><peripheral uart='1'/></chip>", "")));
  const std::string path = folder.Write("p.pkx", kHostProject);
  ASSERT_TRUE(Document().SaveProject(path.c_str()));
  const auto tree = TreeFromXml(ReadFile(path));
  // get_child throws when the path is missing, so this also proves that IO is written even when it
  // has nothing to hold.
  EXPECT_TRUE(tree.get_child("PelkProject.CPU.IO").empty());
  EXPECT_EQ(tree.get_child("PelkProject.CPU").count("UART"), 1u);
}
