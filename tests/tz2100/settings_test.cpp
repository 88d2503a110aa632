/*
 * Loads settings files and checks what the chip, its categories and its controls turn into. The
 * data goes from the XML to the settings object, which works out defaults per peripheral, and from
 * there into the configuration records that projects later change. Controls that are missing or of
 * the wrong kind fall back to fixed values. The GPIO ports come from a second file named by the
 * chip entry, and several tests load twice to see what a later load replaces and what it keeps.
 */
#include "plugin_fixture.h"

using namespace tz2100;

namespace {

// UART0 has all ten controls, with values unlike the fixed defaults. Its first combo box selects
// index 1, whose data 0x08 is hexadecimal and gives 8, and the second selects index 5 of a single
// item. UART1 holds plain text where a control belongs, so it is a channel without usable
// controls.
const char* const kUartChannel0 =
    "<Category name='UART'><Driver><init>uart_init</init></Driver>"
    "<Category name='UART0'><Parameter symbol='CFG_UARTID'>DID_CONSOLE</Parameter>"
    "<Parameter symbol='CFG_UART_USE'><CheckBox name='IDC_CHK_UART_USE' checked='true'/></Parameter>"
    "<Parameter symbol='CFG_UART_IPL'><SpinBox name='IDC_ED_UART_IMASK' pos='192'/></Parameter>"
    "<Parameter symbol='CFG_BUFSZ_TX'><SpinBox name='IDC_ED_BUFSZ_TX' pos='256'/></Parameter>"
    "<Parameter symbol='CFG_BUFSZ_RX'><SpinBox name='IDC_ED_BUFSZ_RX' pos='512'/></Parameter>"
    "<Parameter symbol='CFG_XOFF_LVL'><SpinBox name='IDC_ED_XOFF_LVL' pos='400'/></Parameter>"
    "<Parameter symbol='CFG_XON_LVL'><SpinBox name='IDC_ED_XON_LVL' pos='100'/></Parameter>"
    "<Parameter symbol='CFG_UART_CLK'><SpinBox name='IDC_ED_CLK' lower='-5' pos='-1'/></Parameter>"
    "<Parameter symbol='CFG_UART_FIFO'><CheckBox name='IDC_CHK_FIFO' checked='false'/></Parameter>"
    "<Parameter symbol='CFG_RTRG'><ComboBox name='IDC_CB_RTRG' selectedindex='1'><Item data='1'/>"
    "<Item data='0x08'/></ComboBox></Parameter>"
    "<Parameter symbol='CFG_TTRG'><ComboBox name='IDC_CB_TTRG' selectedindex='5'><Item data='4'/></ComboBox>"
    "</Parameter>"
    "</Category>"
    "<Category name='UART1'><Parameter symbol='CFG_UART_USE'>plain</Parameter></Category>"
    "</Category>";

}  // namespace

// The name is matched with its case, so the tz2100 entry with one UART is passed over and the
// count is 2. A count that the matching entry leaves out is 0. Only when no entry matches do the
// built-in counts apply, with 256 pins and 4 UARTs.
TEST_F(Tz2100PluginTest, ChipEntryOfThePluginsChipOrTheDefaultCounts) {
  ASSERT_TRUE(LoadSettingsText(SettingsXml(
      "<chip name='tz2100'><peripheral uart='1'/></chip><chip name='TZ2100'><peripheral uart='2' gpio='0' "
      "ether='1'/></chip>",
      "")));
  EXPECT_EQ(Settings().GetPeripheralCount("uart"), 2);
  EXPECT_EQ(Settings().GetPeripheralCount("ether"), 1);
  EXPECT_EQ(Settings().GetPeripheralCount("pin"), 0);

  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2000'><peripheral uart='2'/></chip>", "")));
  EXPECT_EQ(Settings().GetPeripheralCount("pin"), 256);
  EXPECT_EQ(Settings().GetPeripheralCount("uart"), 4);
  EXPECT_EQ(Settings().GetPeripheralCount("gpio"), 0);
  // Init made one UART record per count, each with the fixed defaults.
  ASSERT_EQ(Configs().uarts.size(), 4u);
  EXPECT_STREQ(Configs().uarts[3].id, "");
  EXPECT_EQ(Configs().uarts[3].level, 224);
}

TEST_F(Tz2100PluginTest, MissingChipsReadsNoCategoryButTheGenerationLists) {
  ASSERT_TRUE(LoadSettingsText(
      "<Settings><Configurations><Category name='INTC'/></Configurations>"
      "<SourceGeneration><Common><ScriptFiles><file>a.c.lua</file></ScriptFiles></Common></SourceGeneration>"
      "</Settings>"));
  // The file does have an INTC category, but without a Chips element it is not read.
  EXPECT_EQ(Settings().GetIntcCategory(), nullptr);
  EXPECT_EQ(Settings().GetPeripheralCount("uart"), 0);
  ASSERT_EQ(Settings().commonSet.scriptFiles.size(), 1u);
}

// A lower-case category name and a lower-case element name are both ignored, without disturbing
// the entries after them: MPCore comes last and is still found.
TEST_F(Tz2100PluginTest, CategoriesByExactNameFirstOfEqualNamesWins) {
  ASSERT_TRUE(LoadSettingsText(
      SettingsXml("<chip name='TZ2100'/>",
                  "<Category name='Timer'><Driver><init>first</init></Driver></Category>"
                  "<Category name='Timer'><Driver><init>second</init></Driver></Category>"
                  "<Category name='uart'/><category name='INTC'/>"
                  "<Category name='MPCore'><Category name='Core0' CoreName='Main'/></Category>")));
  ASSERT_NE(Settings().GetTimerCategory(), nullptr);
  EXPECT_STREQ(Settings().GetTimerCategory()->driver.init, "first");
  EXPECT_EQ(Settings().GetUartCategory(), nullptr);
  EXPECT_EQ(Settings().GetIntcCategory(), nullptr);
  ASSERT_NE(Settings().GetMPCore(), nullptr);
  EXPECT_EQ(Settings().GetMPCore()->GetCoreCount(), 1);
}

// The nameless entry stops the reading of categories but does not fail the load. INTC before it
// stays and Timer after it is never reached.
TEST_F(Tz2100PluginTest, NamelessCategoryEndsConfigurationsKeepingEarlierOnes) {
  ASSERT_TRUE(LoadSettingsText(
      SettingsXml("<chip name='TZ2100'/>", "<Category name='INTC'/><Category/><Category name='Timer'/>")));
  EXPECT_NE(Settings().GetIntcCategory(), nullptr);
  EXPECT_EQ(Settings().GetTimerCategory(), nullptr);
}

TEST_F(Tz2100PluginTest, UartDefaultsFromTheChannelsControls) {
  ASSERT_TRUE(
      LoadSettingsText(SettingsXml("<chip name='TZ2100'><peripheral uart='3'/></chip>", kUartChannel0)));
  const CUart uart = Settings().GetUartDefaults(0);
  EXPECT_TRUE(uart.enable);
  EXPECT_STREQ(uart.id, "DID_CONSOLE");
  // The channel's own name, UART0, is not copied into the record. A name arrives only with a
  // project.
  EXPECT_STREQ(uart.name, "");
  EXPECT_EQ(uart.level, 192);
  EXPECT_EQ(uart.txBuffer, 256);
  EXPECT_EQ(uart.rxBuffer, 512);
  EXPECT_EQ(uart.xoff, 400);
  EXPECT_EQ(uart.xon, 100);
  EXPECT_EQ(uart.clock, UINT64_MAX);  // a position of -1 widened with its sign
  EXPECT_FALSE(uart.fifo);
  EXPECT_EQ(uart.rxTrigger, 8);
  // Index 5 with one item selects nothing, so the fixed default 2 is used, not the item's 4.
  EXPECT_EQ(uart.txTrigger, 2);  // the selected index names no item
  EXPECT_EQ(Settings().GetUartControlMap(0).GetCount(), 10u);

  // A channel without the ten controls: empty map, the fixed defaults with
  // the channel's identifier.
  const CUart second = Settings().GetUartDefaults(1);
  // Text in place of a control adds no entry to the map, although the channel itself exists and
  // still gives the identifier DID_UART1.
  EXPECT_TRUE(Settings().GetUartControlMap(1).IsEmpty());
  EXPECT_STREQ(second.id, "DID_UART1");
  EXPECT_FALSE(second.enable);
  EXPECT_EQ(second.level, 224);

  // No channel at all: the shared empty map and an empty identifier.
  EXPECT_EQ(&Settings().GetUartControlMap(2), &CTZ2kSettings::s_emptyControlMap);
  EXPECT_EQ(&Settings().GetUartControlMap(-1), &CTZ2kSettings::s_emptyControlMap);
  EXPECT_STREQ(Settings().GetUartDefaults(2).id, "");
  EXPECT_TRUE(CTZ2kSettings::s_emptyControlMap.IsEmpty());

  // The chip counts three UARTs while the settings describe two channels. There is still one
  // record per count, each filled by the rule for its channel: from the controls, fixed values
  // with an identifier, or fixed values with none.
  ASSERT_EQ(Configs().uarts.size(), 3u);
  EXPECT_STREQ(Configs().uarts[0].id, "DID_CONSOLE");
  EXPECT_STREQ(Configs().uarts[1].id, "DID_UART1");
  EXPECT_STREQ(Configs().uarts[2].id, "");
}

TEST_F(Tz2100PluginTest, IntcAndTimerDefaultsFromTheirControlsOrFixed) {
  ASSERT_TRUE(LoadSettingsText(SettingsXml(
      "<chip name='TZ2100'/>",
      "<Category name='INTC'><Parameter symbol='CFG_INTC_USE'><CheckBox name='IDC_CHK_INTC_USE'/></Parameter>"
      "<Parameter symbol='CFG_INTC_PRI_BITS'><SpinBox name='IDC_ED_BITS' pos='5'/></Parameter></Category>"
      "<Category name='Timer'><Parameter symbol='CFG_TIM_CH'><ComboBox name='IDC_CB_CH' selectedindex='1'>"
      "<Item data='0'/><Item data='0x3'/></ComboBox></Parameter>"
      "<Parameter symbol='CFG_TIM_IPL'><CheckBox name='IDC_ED_IMASK'/></Parameter>"
      "<Parameter symbol='CFG_TIM_CLKIN'><SpinBox name='IDC_ED_CLKIN' upper='2147483647' pos='2000000000'/>"
      "</Parameter></Category>")));
  const CIntc intc = Settings().GetIntcDefaults();
  EXPECT_FALSE(intc.enable);
  EXPECT_EQ(intc.bits, 5);
  const CTimer timer = Settings().GetTimerDefaults();
  // There is no control for the timer's use, so enable keeps its fixed value of true.
  EXPECT_TRUE(timer.enable);
  // The selected index 1 is not the channel itself. It picks the second item, whose data 0x3 gives
  // 3.
  EXPECT_EQ(timer.channel, 3);
  EXPECT_EQ(timer.level, 224);  // a check box where a spin box belongs is left out
  EXPECT_EQ(timer.clock, 2000000000u);
  // The records take the same defaults during the load, without a separate call.
  EXPECT_EQ(Configs().intc.bits, 5);
  EXPECT_EQ(Configs().timer.channel, 3);

  // The second load has no categories, so the values 5 and 3 from the first must be gone and the
  // fixed ones back.
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2100'/>", "")));
  EXPECT_TRUE(Settings().GetIntcDefaults().enable);
  EXPECT_EQ(Settings().GetIntcDefaults().bits, 4);
  EXPECT_EQ(Settings().GetTimerDefaults().clock, 24000000u);
}

TEST_F(Tz2100PluginTest, GpioFileLoadsOnlyWithAGpioCount) {
  const std::string gpio =
      "<Settings><Configurations><Category name='GPIO0_1'><Pin symbol='CFG_P_0'/></Category></Configurations>"
      "</Settings>";
  // The GPIO file exists and is named, but with a count of 0 it is not read and port 0 stays null.
  // The extra load still reports success, since there was nothing to do.
  ASSERT_TRUE(LoadSettingsText(
      SettingsXml("<chip name='TZ2100'><peripheral gpio='0'/><port>gpio.xml</port></chip>", ""), gpio));
  EXPECT_EQ(Settings().GetGpioSettings().GetPort(0), nullptr);
  EXPECT_TRUE(Settings().LoadExtraFile((folder.path() + "/settings.xml").c_str()));

  ASSERT_TRUE(LoadSettingsText(
      SettingsXml("<chip name='TZ2100'><peripheral gpio='2'/><port>gpio.xml</port></chip>", ""), gpio));
  // With a count of 2 the same file is read, and the category GPIO0_1 supplies port 0.
  EXPECT_NE(Settings().GetGpioSettings().GetPort(0), nullptr);

  // A GPIO file that does not read fails the extra load only; the settings
  // and the ports read before stay.
  ASSERT_TRUE(LoadSettingsText(
      SettingsXml("<chip name='TZ2100'><peripheral gpio='2'/><port>missing.xml</port></chip>", "")));
  EXPECT_FALSE(Settings().LoadExtraFile((folder.path() + "/settings.xml").c_str()));
  // This port comes from the load before, so the order of the steps matters: the failed read must
  // not have emptied the ports.
  EXPECT_NE(Settings().GetGpioSettings().GetPort(0), nullptr);
}

TEST_F(Tz2100PluginTest, GpioFileNamedWithBackslashesIsFound) {
  // A settings file written on Windows names its GPIO file in a subfolder.
  folder.Write("ports/gpio.xml",
               "<Settings><Configurations><Category name='GPIO0_1'><Pin symbol='CFG_P_0'/></Category>"
               "</Configurations></Settings>");
  // The C++ escape puts a single backslash into the XML. Outside Windows that is an ordinary
  // character in a file name, so the path is found only if it is turned into a slash.
  ASSERT_TRUE(LoadSettingsText(
      SettingsXml("<chip name='TZ2100'><peripheral gpio='1'/><port>ports\\gpio.xml</port></chip>", "")));
  EXPECT_TRUE(Settings().LoadExtraFile((folder.path() + "/settings.xml").c_str()));
  EXPECT_NE(Settings().GetGpioSettings().GetPort(0), nullptr);
}

TEST_F(Tz2100PluginTest, SampleSettingsGiveTheDocumentedDefaults) {
  ASSERT_TRUE(LoadSampleSettings());
  EXPECT_EQ(Settings().GetPeripheralCount("uart"), 4);
  EXPECT_EQ(Settings().GetPeripheralCount("gpio"), 8);
  EXPECT_EQ(Settings().GetMPCore()->GetCoreCount(), 2);
  // The size is asserted before indexing, because an ASSERT ends the test at once while an EXPECT
  // would go on and read past the end.
  ASSERT_EQ(Configs().cores.size(), 2u);
  EXPECT_EQ(Configs().cores[0].imaskLower, 16);
  EXPECT_EQ(Configs().cores[0].imaskUpper, 240);
  // From 16 to 240 in steps of 16 there are 15 levels. The default level 224 used below is the
  // fourteenth, so it lies on a step.
  EXPECT_EQ(Configs().cores[0].imaskStep, 16);
  EXPECT_TRUE(Configs().intc.enable);
  EXPECT_EQ(Configs().intc.bits, 4);
  EXPECT_TRUE(Configs().timer.enable);
  EXPECT_EQ(Configs().timer.level, 224);
  EXPECT_EQ(Configs().timer.clock, 24000000u);
  ASSERT_EQ(Configs().uarts.size(), 4u);
  EXPECT_TRUE(Configs().uarts[0].enable);
  EXPECT_FALSE(Configs().uarts[1].enable);
  for (size_t n = 0; n < 4; ++n) {
    const CUart& u = Configs().uarts[n];
    EXPECT_STREQ(u.id, ("DID_UART" + std::to_string(n)).c_str());
    EXPECT_EQ(u.rxTrigger, 14);
    EXPECT_EQ(u.txTrigger, 2);
    // Flow control needs this order: the sender must be stopped before the receive buffer is full,
    // and released at a lower fill than the one that stopped it. With the fixed defaults, 1024,
    // 768 and 128, there are 256 bytes left after the stop.
    EXPECT_GT(u.rxBuffer, u.xoff);
    EXPECT_GT(u.xoff, u.xon);
  }
  // The sample's GPIO count is 8, so every port from 0 to 7 must have been found in the GPIO file.
  for (int i = 0; i < 8; ++i) EXPECT_NE(Settings().GetGpioSettings().GetPort(i), nullptr);
}

TEST_F(Tz2100PluginTest, ASettingsFileThatDoesNotReadChangesNothing) {
  ASSERT_TRUE(LoadSampleSettings());
  // The sample gives 224, so 160 marks the record as changed by hand. If the failed load set up
  // the records again, the level would be back at 224.
  Configs().timer.level = 160;
  EXPECT_FALSE(Document().LoadSettingsFile((folder.path() + "/none.xml").c_str()));
  EXPECT_EQ(Configs().timer.level, 160);
  EXPECT_EQ(Configs().uarts.size(), 4u);
}
