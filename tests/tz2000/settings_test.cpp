// The Cortex-A9 layer's and the TZ2000's settings: categories, the private
// timer's element and the record defaults that the controls give.
#include "model/ormel/spin_box.h"
#include "plugin_fixture.h"

using namespace tz2000;

namespace {

// The interrupt entries go in front of the driver and the controls behind it; either part may be
// empty.
std::string PTimerCategory(const std::string& controls, const std::string& isrs = "") {
  return "<Category name='PrivateTimer'>" + isrs + "<Driver><init>ptim_init</init></Driver>" + controls +
         "</Category>";
}

// The three positions, false, 160 and -1, all differ from the record's own defaults, so a control
// that is not read cannot go unnoticed.
const char* const kPTimerControls =
    "<Parameter symbol='CFG_TIM_USE'><CheckBox name='IDC_CHK_PTIMER_USE' checked='false'/></Parameter>"
    "<Parameter symbol='CFG_TIM_IPL'><SpinBox name='IDC_ED_PTIMER_IMASK' lower='16' upper='240' pos='160'/>"
    "</Parameter>"
    "<Parameter symbol='CFG_TIM_CLK'><SpinBox name='IDC_ED_PTIMER_CLK' lower='-2' upper='9' pos='-1'/>"
    "</Parameter>";

const char* const kChip = "<chip name='TZ2000'><peripheral uart='2' gpio='8'/></chip>";

}  // namespace

TEST_F(Tz2000PluginTest, PrivateTimerDefaultsFromItsControls) {
  ASSERT_TRUE(LoadSettingsText(SettingsXml(kChip, PTimerCategory(kPTimerControls))));
  const CPTimer& timer = Configs().ptimer;
  EXPECT_FALSE(timer.enable);
  EXPECT_EQ(timer.level, 160);
  // A clock position of -1 widens with its sign to all 64 bits.
  EXPECT_EQ(timer.clock, UINT64_MAX);
  // The query answers the low 32 bits of the clock; all of them are set, which reads as -1 in a
  // signed integer.
  EXPECT_EQ(QueryInt("CFG_TIM_CLK"), -1);
  EXPECT_EQ(QueryText("CFG_TIM_INIT"), "ptim_init");
  EXPECT_EQ(Settings().GetTimerCategory()->GetControlMap().Find("IDC_ED_PTIMER_CLK")->AsSpinBox()->pos, -1);
}

// Each control fails to match in its own way: a spin box where a check box is wanted, a check box
// where a spin box is wanted, and the right spin box under the symbol CFG_TIM_CLOCK instead of
// CFG_TIM_CLK. The record keeps true, 240 and 200000000, not the 5 given for the clock.
TEST_F(Tz2000PluginTest, ControlsOfAnotherKindOrMissingKeepTheRecordDefaults) {
  const std::string controls =
      "<Parameter symbol='CFG_TIM_USE'><SpinBox name='IDC_CHK_PTIMER_USE' pos='0'/></Parameter>"
      "<Parameter symbol='CFG_TIM_IPL'><CheckBox name='IDC_ED_PTIMER_IMASK'/></Parameter>"
      "<Parameter symbol='CFG_TIM_CLOCK'><SpinBox name='IDC_ED_PTIMER_CLK' pos='5'/></Parameter>";
  ASSERT_TRUE(LoadSettingsText(SettingsXml(kChip, PTimerCategory(controls))));
  const CPTimer& timer = Configs().ptimer;
  EXPECT_TRUE(timer.enable);
  EXPECT_EQ(timer.level, 240);
  EXPECT_EQ(timer.clock, 200000000u);
}

// The category name decides the type. Under the name Timer the same IPL control is not applied to
// the private timer, so the level stays 240 and not 16.
TEST_F(Tz2000PluginTest, ATimerCategoryIsPlainAndThePrivateTimerKeepsItsDefaults) {
  const std::string timer =
      "<Category name='Timer'><Driver><init>cyclic</init></Driver><Parameter symbol='CFG_TIM_IPL'>"
      "<SpinBox name='IDC_ED_PTIMER_IMASK' pos='16'/></Parameter></Category>";
  ASSERT_TRUE(LoadSettingsText(SettingsXml(kChip, timer)));
  EXPECT_EQ(Settings().GetTimerCategory(), nullptr);
  ORMEL::CQRINOrmelElement* plain = Settings().FindChild("Timer");
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(plain->AsCategory(), nullptr);
  // The element does answer as a category, so only the cast shows that it is not the private
  // timer's own type.
  EXPECT_EQ(dynamic_cast<ORMEL::CQRINOrmelVrlPTimer*>(plain), nullptr);
  EXPECT_EQ(Configs().ptimer.level, 240);
  EXPECT_EQ(QueryText("CFG_TIM_INIT"), "");
  // With no private timer category the text is empty, yet the query itself still answers 1.
  EXPECT_EQ(lastAnswer, 1);
}

// The search goes by id and the first match wins: 61 belongs to another id, 29 is the first
// ID_ISR_PTIM, and 30 is passed over. All three entries stay in the category's list.
TEST_F(Tz2000PluginTest, TheTimersIsrIsTheOneNamedForThePrivateTimer) {
  const std::string isrs =
      "<Isr CFG_ISRID='ID_ISR_TIM0'><CFG_ISRINTNO>61</CFG_ISRINTNO></Isr>"
      "<Isr CFG_ISRID='ID_ISR_PTIM'><CFG_ISRINTNO>29</CFG_ISRINTNO></Isr>"
      "<Isr CFG_ISRID='ID_ISR_PTIM'><CFG_ISRINTNO>30</CFG_ISRINTNO></Isr>";
  ASSERT_TRUE(LoadSettingsText(SettingsXml(kChip, PTimerCategory("", isrs))));
  const ORMEL::CQRINOrmelVrlPTimer* category = Settings().GetTimerCategory();
  ASSERT_NE(category, nullptr);
  EXPECT_EQ(category->isrs.size(), 3u);
  EXPECT_EQ(category->GetIsr().intno, 29u);

  // Without a match GetIsr answers an entry whose id equals that of a newly constructed one, so
  // callers get no null to test for.
  ASSERT_TRUE(LoadSettingsText(SettingsXml(kChip, PTimerCategory("", "<Isr CFG_ISRID='ID_ISR_TIM0'/>"))));
  EXPECT_EQ(Settings().GetTimerCategory()->GetIsr().id, Kernel::Vorel::CQRINIsr().id);
}

// Besides the plain id, nine controls feed the record, each found by its symbol and control name
// together. The clock's spin box is a tenth that this chip does not take up.
TEST_F(Tz2000PluginTest, UartDefaultsComeFromNinePairsWithoutAClock) {
  const std::string uart =
      "<Category name='UART'><Category name='UART0'>"
      "<Parameter symbol='CFG_UARTID'>DID_A</Parameter>"
      "<Parameter symbol='CFG_UART_USE'><CheckBox name='IDC_CHK_UART_USE' checked='true'/></Parameter>"
      "<Parameter symbol='CFG_UART_IPL'><SpinBox name='IDC_ED_UART_IMASK' pos='192'/></Parameter>"
      "<Parameter symbol='CFG_BUFSZ_TX'><SpinBox name='IDC_ED_BUFSZ_TX' pos='64'/></Parameter>"
      "<Parameter symbol='CFG_BUFSZ_RX'><SpinBox name='IDC_ED_BUFSZ_RX' pos='512'/></Parameter>"
      "<Parameter symbol='CFG_XOFF_LVL'><SpinBox name='IDC_ED_XOFF_LVL' pos='400'/></Parameter>"
      "<Parameter symbol='CFG_XON_LVL'><SpinBox name='IDC_ED_XON_LVL' pos='40'/></Parameter>"
      "<Parameter symbol='CFG_UART_CLK'><SpinBox name='IDC_ED_CLK' pos='7'/></Parameter>"
      "<Parameter symbol='CFG_UART_FIFO'><CheckBox name='IDC_CHK_FIFO' checked='false'/></Parameter>"
      "<Parameter symbol='CFG_RTRG'><ComboBox name='IDC_CB_RTRG' selectedindex='1'><Item text='a' data='1'/>"
      "<Item text='b' data='0x08'/></ComboBox></Parameter>"
      "<Parameter symbol='CFG_TTRG'><ComboBox name='IDC_CB_TTRG' selectedindex='5'><Item text='a' data='4'/>"
      "</ComboBox></Parameter>"
      "</Category></Category>";
  ASSERT_TRUE(LoadSettingsText(SettingsXml(kChip, uart)));
  ASSERT_EQ(Configs().uarts.size(), 2u);
  const CUart& first = Configs().uarts[0];
  EXPECT_TRUE(first.enable);
  EXPECT_EQ(first.id, "DID_A");
  EXPECT_EQ(first.level, 192);
  EXPECT_EQ(first.txBuffer, 64);
  EXPECT_EQ(first.rxBuffer, 512);
  EXPECT_EQ(first.xoff, 400);
  EXPECT_EQ(first.xon, 40);
  EXPECT_FALSE(first.fifo);
  // The selected index counts from 0, so 1 picks the second item, and its data 0x08 is read as
  // hexadecimal. For the transmit trigger, index 5 lies beyond the single item, so the value stays
  // 2.
  EXPECT_EQ(first.rxTrigger, 8);
  EXPECT_EQ(first.txTrigger, 2);  // no item selected

  const ORMEL::CQRINOrmelUIContainer& map = Settings().GetUartControlMap(0);
  // The unused clock control does not enter the map, while the combo box with no valid selection
  // does.
  EXPECT_EQ(map.Find("IDC_ED_CLK"), nullptr);
  EXPECT_NE(map.Find("IDC_CB_TTRG"), nullptr);
  // The second channel has no settings: reset values and the shared empty map.
  EXPECT_EQ(&Settings().GetUartControlMap(1), &CTZ2kSettings::s_emptyControlMap);
  // The empty map is shared by channels without settings, so an entry added through one of them
  // would show up in the others.
  EXPECT_TRUE(CTZ2kSettings::s_emptyControlMap.IsEmpty());
  EXPECT_FALSE(Configs().uarts[1].enable);
  EXPECT_EQ(Configs().uarts[1].id, "");
}

// The chip lists eight GPIO channels and names a port file, and the load must still succeed. GPIO
// is no parameter of this chip: asking for its count sends one message with the get-parameter
// code.
TEST_F(Tz2000PluginTest, AGpioCountChangesNothing) {
  ASSERT_TRUE(
      LoadSettingsText(SettingsXml("<chip name='TZ2000'><peripheral uart='1' gpio='8'/>"
                                   "<port>missing_gpio.xml</port></chip>",
                                   "")));
  EXPECT_EQ(Configs().uarts.size(), 1u);
  host.ClearMessages();
  QueryInt("CFG_GPIO_COUNT");
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].code, static_cast<UINT>(QRINP_MSG_GET_PARAM));
}

// The chip entry is named TZ2100, so its count of 1 is not used and the default of four UART
// channels applies.
TEST_F(Tz2000PluginTest, AnUnlistedChipTakesTheDefaultCounts) {
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2100'><peripheral uart='1'/></chip>", "")));
  EXPECT_EQ(Settings().GetPeripheralCount("uart"), 4);
  EXPECT_EQ(Configs().uarts.size(), 4u);
}

// These values come from the sample settings file, so a change to that file can break this test
// without any change in the code.
TEST_F(Tz2000PluginTest, SampleSettingsGiveTheDocumentedDefaults) {
  ASSERT_TRUE(LoadSampleSettings());
  EXPECT_EQ(Settings().GetMPCore()->GetCoreCount(), 2);
  EXPECT_TRUE(Configs().ptimer.enable);
  EXPECT_EQ(Configs().ptimer.level, 240);
  EXPECT_EQ(Configs().ptimer.clock, 200000000u);
  EXPECT_EQ(Configs().intc.bits, 4);
  ASSERT_EQ(Configs().uarts.size(), 4u);
  EXPECT_TRUE(Configs().uarts[0].enable);
  EXPECT_EQ(Configs().uarts[3].id, "DID_UART3");
  EXPECT_EQ(Settings().GetTimerCategory()->GetIsr().id, "ID_ISR_PTIM");
}
