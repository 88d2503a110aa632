/*
 * Loads GPIO settings files into CGPIOSettings and checks what they offer: ports with their pins,
 * a function list for each pin, and the choice lists of the registers. The first case reads the
 * sample file, the others write small files into a temporary folder. GetPort takes an index from 0
 * to 7 that stands for the names GPIO0_1 to GPIO3_2 in order, so GPIO1_2 is index 3. A successful
 * load replaces everything read before, while a failed one leaves it in place.
 */
#include "gpio_settings.h"

#include <gtest/gtest.h>

#include "../support/sample_tree.h"
#include "../support/temp_dir.h"

using namespace tz2100;

using pelktest::SampleDataPath;

namespace {

// Puts the given markup inside Configurations as it stands, without escaping, so callers have to
// pass well-formed elements.
std::string GpioFile(const std::string& configurations) {
  return "<?xml version='1.0' encoding='utf-8'?><Settings><Identity fileversion='7'/><Configurations>" +
         configurations + "</Configurations></Settings>";
}

}  // namespace

TEST(GpioSettings, PortsPinsAndFunctionListsOfTheSampleFile) {
  CGPIOSettings settings;
  ASSERT_TRUE(settings.LoadFile(SampleDataPath("cfg/Vorel/Cpu/TZ2100/TZ2100_gpio.ormel.xml").c_str()));
  // The position of a key in this table is the index that GetPort expects.
  const char* keys[] = {"GPIO0_1", "GPIO0_2", "GPIO1_1", "GPIO1_2",
                        "GPIO2_1", "GPIO2_2", "GPIO3_1", "GPIO3_2"};
  for (int i = 0; i < 8; ++i) {
    ORMEL::COrmelPort* port = settings.GetPort(i);
    ASSERT_NE(port, nullptr) << i;
    EXPECT_STREQ(port->GetName(), keys[i]);
    EXPECT_EQ(port->pinCount, 16);
    for (int p = 0; p < 16; ++p) {
      ORMEL::COrmelPin* pin = port->GetPin(p);
      ASSERT_NE(pin, nullptr);
      EXPECT_EQ(pin->index, p);
      ASSERT_NE(pin->GetFunctionCombo(), nullptr);
      // Each function list starts with the descriptor of an unused pin. It is the same text that a
      // new CGPIOPort record holds, so an unset pin finds its own entry in the list.
      EXPECT_STREQ(pin->GetFunctionCombo()->items.front().data, "1_0x00000000_255_255");
    }
  }
  // Indexes on either side of 0..7 give null, the same answer as for a port that the file does not
  // describe.
  EXPECT_EQ(settings.GetPort(8), nullptr);
  EXPECT_EQ(settings.GetPort(-1), nullptr);
  // Pairs each getter with the symbol and combo box name expected below it. A getter that returned
  // another register's element would not find its control there.
  struct Choice {
    ORMEL::CQRINOrmelElement* element;
    const char* symbol;
    const char* combo;
  } choices[] = {{settings.GetPdr(), "CFG_PDR", "IDC_CB_DIR"},
                 {settings.GetPcr(), "CFG_PCR", "IDC_CB_PCR"},
                 {settings.GetPodr(), "CFG_PODR", "IDC_CB_OUTPUT"},
                 {settings.GetIen(), "CFG_IEN", "IDC_CB_IEN"},
                 {settings.GetCdsCtl(), "CFG_CDS_CTL", "IDC_CB_CDS_CTL"},
                 {settings.GetImask(), "CFG_IMASK", "IDC_CB_IMASK"},
                 {settings.GetIntev(), "CFG_INTEV", "IDC_CB_INTEV"},
                 {settings.GetIntse(), "CFG_INTSE", "IDC_CB_INTSE"},
                 {settings.GetIntbe(), "CFG_INTBE", "IDC_CB_INTBE"}};
  for (const Choice& c : choices) {
    ASSERT_NE(c.element, nullptr) << c.symbol;
    ORMEL::CQRINOrmelElement* combo = c.element->FindControl(c.symbol, c.combo);
    ASSERT_NE(combo, nullptr) << c.symbol;
    // Finding the control by name is not enough; it also has to be a combo box, because AsComboBox
    // gives null otherwise.
    EXPECT_NE(combo->AsComboBox(), nullptr) << c.symbol;
  }
  // The direction choice "output" has the data 2.
  const auto* dir = settings.GetPdr()->FindControl("CFG_PDR", "IDC_CB_DIR")->AsComboBox();
  EXPECT_NE(dir->FindItemByData(2), dir->items.end());
}

// A pin's function list is chosen by the position of its element, not by the number in its symbol.
// The second CFG_P_0 is not reachable through GetPin, yet it takes position 1 and counts in
// pinCount. CFG_P_1 is therefore pin 1 with index 2 and reads IDC_CB_FUNC2, which gives "c".
// Renumbering after dropping the duplicate would pick IDC_CB_FUNC1 and give "wrong".
TEST(GpioSettings, DuplicatePinKeepsPositionsSoFunctionListsFollowThem) {
  pelktest::TempDir folder;
  const std::string path = folder.Write(
      "gpio.xml",
      GpioFile("<Category name='GPIO0_1'>"
               "<Pin symbol='CFG_P_0'><ComboBox name='IDC_CB_FUNC0'><Item data='a'/></ComboBox></Pin>"
               "<Pin symbol='CFG_P_0'><ComboBox name='IDC_CB_FUNC1'><Item data='b'/></ComboBox></Pin>"
               "<Pin symbol='CFG_P_1'><ComboBox name='IDC_CB_FUNC1'><Item data='wrong'/></ComboBox>"
               "<ComboBox name='IDC_CB_FUNC2'><Item data='c'/></ComboBox></Pin>"
               "</Category>"));
  CGPIOSettings settings;
  ASSERT_TRUE(settings.LoadFile(path.c_str()));
  ORMEL::COrmelPort* port = settings.GetPort(0);
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->pinCount, 3);
  ASSERT_NE(port->GetPin(0), nullptr);
  EXPECT_EQ(port->GetPin(0)->index, 0);
  EXPECT_STREQ(port->GetPin(0)->GetFunctionCombo()->items.front().data, "a");
  ASSERT_NE(port->GetPin(1), nullptr);
  EXPECT_EQ(port->GetPin(1)->index, 2);
  EXPECT_STREQ(port->GetPin(1)->GetFunctionCombo()->items.front().data, "c");
}

TEST(GpioSettings, SupselAndResetForms) {
  // Without the attributes supsel is 0x01 and reset is 0. A lower-case 0x prefix means
  // hexadecimal, and other text is read as decimal up to the first character that does not fit, so
  // '3x' gives 3 while '0X10' and 'abc' give 0. Only the low byte is kept: 0x110 becomes 0x10, and
  // both 0x1FF and -1 become 0xFF.
  struct Case {
    const char* attributes;
    int supsel;
    int reset;
  } cases[] = {{"", 0x01, 0x00},
               {"supsel='0x11'", 0x11, 0},
               {"supsel='16'", 0x10, 0},
               {"supsel='0x'", 0, 0},
               {"supsel='0X10'", 0, 0},
               {"supsel='abc'", 0, 0},
               {"supsel='0x110' reset='0x1FF'", 0x10, 0xFF},
               {"supsel=' 17' reset='3x'", 17, 3},
               // A sign is read as every number-text reader reads it.
               {"supsel='+16' reset='-1'", 0x10, 0xFF},
               {"supsel=' +17' reset='+16'", 17, 0x10}};
  for (const Case& c : cases) {
    // Each case has its own folder and settings object, so a value cannot carry over from the case
    // before.
    pelktest::TempDir folder;
    const std::string path =
        folder.Write("gpio.xml", GpioFile(std::string("<Category name='GPIO1_2'><Pin symbol='CFG_P_0' ") +
                                          c.attributes + "/></Category>"));
    CGPIOSettings settings;
    ASSERT_TRUE(settings.LoadFile(path.c_str()));
    ORMEL::COrmelPort* port = settings.GetPort(3);
    ASSERT_NE(port, nullptr);
    ASSERT_NE(port->GetPin(0), nullptr);
    EXPECT_EQ(port->GetPin(0)->supsel, c.supsel) << c.attributes;
    EXPECT_EQ(port->GetPin(0)->reset, c.reset) << c.attributes;
  }
}

TEST(GpioSettings, FilesThatYieldNoPort) {
  // The first body has no Configurations. In the second, the nameless category comes first and
  // ends the reading before GPIO0_1. The names in the third are all near misses: they must match
  // exactly, including case and leading spaces, and GPIO0_10 must not pass for GPIO0_1.
  const char* bodies[] = {
      "<?xml version='1.0'?><Settings><Identity fileversion='1'/></Settings>",
      "<?xml version='1.0'?><Settings><Configurations><Category/><Category name='GPIO0_1'/></Configurations>"
      "</Settings>",
      "<?xml version='1.0'?><Settings><Configurations><Category name='gpio0_1'/><Category name=' GPIO0_1'/>"
      "<Category name='GPIO4_1'/><Category name='GPIO0_10'/></Configurations></Settings>",
  };
  for (const char* body : bodies) {
    pelktest::TempDir folder;
    CGPIOSettings settings;
    // A file that describes no port is still a successful load, so callers have to check GetPort
    // for null even after LoadFile returns true.
    EXPECT_TRUE(settings.LoadFile(folder.Write("gpio.xml", body).c_str())) << body;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(settings.GetPort(i), nullptr) << body;
  }
}

TEST(GpioSettings, ReadingStopsAtANamelessCategoryKeepingWhatCameBefore) {
  pelktest::TempDir folder;
  CGPIOSettings settings;
  ASSERT_TRUE(settings.LoadFile(
      folder.Write("gpio.xml", GpioFile("<Category name='GPIO0_1'/><Category/><Category name='GPIO0_2'/>"))
          .c_str()));
  EXPECT_NE(settings.GetPort(0), nullptr);
  // GPIO0_2 has a valid name but stands after the nameless category, where reading has already
  // ended.
  EXPECT_EQ(settings.GetPort(1), nullptr);
}

TEST(GpioSettings, SecondLoadReplacesAndAFailedLoadKeeps) {
  pelktest::TempDir folder;
  CGPIOSettings settings;
  ASSERT_TRUE(settings.LoadFile(
      folder
          .Write("a.xml",
                 GpioFile("<Category name='GPIO2_2'/><Category name='PDR'><Parameter symbol='CFG_PDR'>"
                          "<ComboBox name='IDC_CB_DIR'/></Parameter></Category>"))
          .c_str()));
  EXPECT_NE(settings.GetPort(5), nullptr);
  EXPECT_NE(settings.GetPdr(), nullptr);
  ASSERT_TRUE(settings.LoadFile(folder.Write("b.xml", GpioFile("<Category name='GPIO3_1'/>")).c_str()));
  // The second file names only GPIO3_1. Port 5 and the PDR list are gone, which shows that the two
  // files are not merged.
  EXPECT_EQ(settings.GetPort(5), nullptr);
  EXPECT_EQ(settings.GetPdr(), nullptr);
  EXPECT_NE(settings.GetPort(6), nullptr);
  EXPECT_FALSE(settings.LoadFile((folder.path() + "/missing.xml").c_str()));
  // The file does not exist, so LoadFile returns false and port 6 from the load before is still
  // there.
  EXPECT_NE(settings.GetPort(6), nullptr);
}

TEST(GpioSettings, RegisterChoiceMayBeAParameterAndADisabledFunctionListShows) {
  pelktest::TempDir folder;
  CGPIOSettings settings;
  ASSERT_TRUE(settings.LoadFile(
      folder
          .Write("gpio.xml",
                 GpioFile("<Parameter symbol='PCR'><Parameter symbol='CFG_PCR'><ComboBox name='IDC_CB_PCR'>"
                          "<Item text='up' data='0x01'/></ComboBox></Parameter></Parameter>"
                          "<Category name='GPIO0_1'><Pin symbol='CFG_P_0'><ComboBox name='IDC_CB_FUNC0' "
                          "enable='false'/></Pin><Pin symbol='CFG_P_1'>text only</Pin></Category>"))
          .c_str()));
  // Here PCR is described by a Parameter with that symbol, where the other cases use a Category
  // with that name; GetPcr accepts both.
  ASSERT_NE(settings.GetPcr(), nullptr);
  EXPECT_NE(settings.GetPcr()->FindControl("CFG_PCR", "IDC_CB_PCR"), nullptr);
  ORMEL::COrmelPort* port = settings.GetPort(0);
  ASSERT_NE(port, nullptr);
  ASSERT_NE(port->GetPin(0)->GetFunctionCombo(), nullptr);
  // A list with enable='false' is still returned and carries the flag, so the caller has to look
  // at enable before offering it.
  EXPECT_FALSE(port->GetPin(0)->GetFunctionCombo()->enable);
  // A pin without a combo box gives null, so the result must be checked before use. The element's
  // text remains available through GetValue.
  EXPECT_EQ(port->GetPin(1)->GetFunctionCombo(), nullptr);
  EXPECT_STREQ(port->GetPin(1)->GetValue(), "text only");
}
