/*
 * Parses category elements from XML literals and checks what the INTC, timer and UART classes keep
 * from them. Driver, Isr, Dev and EventFlag elements go into typed members, while parameters and
 * nested categories become children that can be found by name. GetControlMap then gathers the
 * known controls found below those children. The UART category additionally lists its numbered
 * channels, which are the same objects as its children, so clearing has to empty both views
 * together.
 */
#include <gtest/gtest.h>

#include <boost/property_tree/exceptions.hpp>
#include <memory>
#include <vector>

#include "model/cpu/device_driver.h"
#include "model/cpu/file_list.h"
#include "model/ormel/spin_box.h"
#include "model/ormel/vrl_intc.h"
#include "model/ormel/vrl_timer.h"
#include "model/ormel/vrl_uart.h"
#include "xml_fixture.h"

using namespace ORMEL;
using model_test::XmlNode;
using Strings = std::vector<std::string>;

namespace {

// The parsed document is destroyed on return, so the tests see only what Parse copied out of it.
// Passing a null parent makes the category a root, and an exception from Parse reaches the caller
// after the unique_ptr has freed the half-built category.
template <typename T>
std::unique_ptr<T> ParseCategory(const std::string& xml) {
  XmlNode doc(xml);
  auto category = std::make_unique<T>();
  category->Parse(doc.node(), nullptr);
  return category;
}

Strings Texts(const std::vector<CString>& list) {
  Strings texts;
  for (const CString& text : list) texts.push_back(text.str());
  return texts;
}

// Two entries are near misses on purpose: the lower-case "isr" element, and a channel control that
// is a SpinBox named IDC_SPIN_CH where the control map looks for IDC_CB_CH.
const char kTimer[] = R"(
<Category name="Timer">
  <Isr CFG_ISRID="ID_ISR_TIM0"><CFG_ISRINTNO>61</CFG_ISRINTNO></Isr>
  <isr CFG_ISRID="ID_ISR_LOWER"/>
  <Isr CFG_ISRID="ID_ISR_TIM1"><CFG_ISRINTNO>62</CFG_ISRINTNO><CFG_ISR>tim1_isr</CFG_ISR></Isr>
  <Driver><init>tim_init</init><ScriptFiles><file>tim.lua</file></ScriptFiles></Driver>
  <Parameter symbol="CFG_TIM_USE"><CheckBox name="IDC_CHK_USE"/></Parameter>
  <Parameter symbol="CFG_TIM_IPL"><SpinBox name="IDC_ED_IMASK"/></Parameter>
  <Parameter symbol="CFG_TIM_CLKIN"><SpinBox name="IDC_ED_CLKIN"/></Parameter>
  <Parameter symbol="CFG_TIM_CH"><SpinBox name="IDC_SPIN_CH"/></Parameter>
</Category>)";

}  // namespace

// The reader appends, so clearing old entries is up to the caller. Names are case-sensitive, which
// skips "File", and an empty file element still yields an empty entry.
TEST(FileList, AppendsFileTextsInOrder) {
  XmlNode doc(
      "<ScriptFiles><file>a.lua</file><File>skip</File><file/><x>no</x><file>b.lua</file></ScriptFiles>");
  std::vector<CString> list{"existing"};
  ReadFileList(doc.element(), list);
  EXPECT_EQ(Texts(list), (Strings{"existing", "a.lua", "", "b.lua"}));
}

// A repeated init overwrites the earlier one, giving "second", while repeated operation and file
// list elements accumulate. The init attribute is not read, and "$(PELK_CFG)" is stored
// unexpanded. Load drops old contents first, so "stale" disappears.
TEST(DeviceDriver, ReadsInitOperationsAndLists) {
  XmlNode doc(R"(<Driver init="attr"><init>first</init><init>second</init>
      <operation>open</operation><operation>close</operation>
      <ScriptFiles><file>a.lua</file></ScriptFiles><ScriptFiles><file>b.lua</file></ScriptFiles>
      <CopyFiles><file>$(PELK_CFG)/x.h</file><file/></CopyFiles><Other>ignored</Other></Driver>)");
  CPU::CQRINDeviceDriver driver;
  driver.operations.push_back("stale");
  driver.Load(doc.element());
  EXPECT_EQ(driver.init, "second");
  EXPECT_EQ(Texts(driver.operations), (Strings{"open", "close"}));
  EXPECT_EQ(Texts(driver.scriptFiles), (Strings{"a.lua", "b.lua"}));
  EXPECT_EQ(Texts(driver.copyFiles), (Strings{"$(PELK_CFG)/x.h", ""}));
  CPU::CQRINDeviceDriver copied(driver);
  EXPECT_EQ(copied.init, "second");
  EXPECT_EQ(copied.copyFiles.size(), 2u);
  CPU::CQRINDeviceDriver assigned;
  assigned = driver;
  EXPECT_EQ(Texts(assigned.operations), (Strings{"open", "close"}));
  driver.Clear();
  EXPECT_EQ(driver.init, "");
  EXPECT_TRUE(driver.scriptFiles.empty() && driver.copyFiles.empty() && driver.operations.empty());
}

// The driver is kept in its own member and not among the children, hence two children for the two
// parameters and a null result for "Driver". Clear must empty the control map too, since its
// entries refer to controls below the children being removed.
TEST(IntcCategory, ReadsItsDriverAndControls) {
  auto intc = ParseCategory<CQRINOrmelVrlINTC>(R"(<Category name="INTC">
      <Driver><init>intc_init</init></Driver>
      <Parameter symbol="CFG_INTC_USE"><CheckBox name="IDC_CHK_INTC_USE" checked="true"/></Parameter>
      <Parameter symbol="CFG_INTC_PRI_BITS"><SpinBox name="IDC_ED_BITS" lower="3" upper="5"/></Parameter>
    </Category>)");
  EXPECT_EQ(intc->GetName(), "INTC");
  EXPECT_EQ(intc->AsCategory(), intc.get());
  EXPECT_EQ(intc->driver.init, "intc_init");
  EXPECT_EQ(intc->GetChildren().size(), 2u);
  EXPECT_EQ(intc->FindChild("Driver"), nullptr);
  CQRINOrmelUIContainer& map = intc->GetControlMap();
  EXPECT_EQ(map.GetCount(), 2u);
  ASSERT_NE(map.Find("IDC_ED_BITS"), nullptr);
  EXPECT_EQ(map.Find("IDC_ED_BITS")->AsSpinBox()->upper, 5);
  EXPECT_NE(map.Find("IDC_CHK_INTC_USE"), nullptr);
  intc->Clear();
  EXPECT_TRUE(intc->GetChildren().empty());
  EXPECT_TRUE(intc->controlMap.IsEmpty());
  EXPECT_EQ(intc->driver.init, "");
}

// The four children are the four parameters; Isr and Driver elements do not count. The records
// keep document order, which matters because GetIsr uses the channel number as an index.
TEST(TimerCategory, ReadsIsrRecordsInOrder) {
  auto timer = ParseCategory<CQRINOrmelVrlTimer>(kTimer);
  ASSERT_EQ(timer->isrs.size(), 2u);  // "isr" is not an Isr
  EXPECT_EQ(timer->isrs[0].id, "ID_ISR_TIM0");
  EXPECT_EQ(timer->isrs[1].id, "ID_ISR_TIM1");
  EXPECT_EQ(timer->driver.init, "tim_init");
  EXPECT_EQ(Texts(timer->driver.scriptFiles), (Strings{"tim.lua"}));
  EXPECT_EQ(timer->GetChildren().size(), 4u);
}

TEST(TimerCategory, GetIsrCopiesTheChannelsRecordOrAnswersADefault) {
  auto timer = ParseCategory<CQRINOrmelVrlTimer>(kTimer);
  Kernel::Vorel::CQRINIsr second = timer->GetIsr(1);
  EXPECT_EQ(second.id, "ID_ISR_TIM1");
  EXPECT_EQ(second.intno, 62u);
  EXPECT_EQ(second.isr, "tim1_isr");
  // GetIsr returns a copy, so changing it leaves the timer's own record at 62.
  second.intno = 1;
  EXPECT_EQ(timer->isrs[1].intno, 62u);
  // One index lies past the end and one is negative; both must give a default record, not an
  // access outside the list.
  for (int32_t channel : {5, -1}) {
    Kernel::Vorel::CQRINIsr none = timer->GetIsr(channel);
    EXPECT_EQ(none.id, "ID_ISR");
    EXPECT_EQ(none.isr, "isr_func");
    EXPECT_EQ(none.imask, 1u);
  }
}

// The category has four controls but the map holds three, because IDC_SPIN_CH is not a name it
// looks for. A missing control such as IDC_CB_CH is left out altogether and not stored as a null
// entry.
TEST(TimerCategory, ControlMapLeavesOutWhatIsMissing) {
  auto timer = ParseCategory<CQRINOrmelVrlTimer>(kTimer);
  CQRINOrmelUIContainer& map = timer->GetControlMap();
  EXPECT_EQ(map.GetCount(), 3u);
  EXPECT_EQ(map.Find("IDC_CB_CH"), nullptr);
  EXPECT_NE(map.Find("IDC_CHK_USE"), nullptr);
  EXPECT_NE(map.Find("IDC_ED_IMASK"), nullptr);
  EXPECT_NE(map.Find("IDC_ED_CLKIN"), nullptr);
  timer->Clear();
  EXPECT_TRUE(timer->isrs.empty());
  EXPECT_TRUE(timer->controlMap.IsEmpty());
  EXPECT_TRUE(timer->GetControlMap().IsEmpty());
}

// An empty map is not remembered as a finished result. The first call finds nothing, and the
// second searches again and sees the control added in between; otherwise early callers would fix
// the map as empty.
TEST(TimerCategory, AnEmptyControlMapIsLookedUpAgain) {
  auto timer = ParseCategory<CQRINOrmelVrlTimer>(R"(<Category name="Timer"/>)");
  EXPECT_TRUE(timer->GetControlMap().IsEmpty());
  auto* parameter = CQRINOrmelElement::CreateElement("Parameter");
  XmlNode doc(R"(<Parameter symbol="CFG_TIM_CH"><ComboBox name="IDC_CB_CH"/></Parameter>)");
  // Parse runs before AddChild because the child is stored under the name that GetName returns.
  parameter->Parse(doc.node(), timer.get());
  ASSERT_TRUE(timer->AddChild({parameter->GetName(), parameter}));
  EXPECT_NE(timer->GetControlMap().Find("IDC_CB_CH"), nullptr);
}

// A channel is named "UART" followed by nothing or by digits alone, in upper case. Surrounding
// blanks are ignored when matching but stay in the name, so " UART2 " is channel 2 under its
// original text, and a bare "UART" is number 0. The seven children are four channels and three
// plain categories.
TEST(UartCategory, ListsChannelsInDocumentOrder) {
  auto uart = ParseCategory<CQRINOrmelVrlUart>(R"(<Category name="UART">
      <Driver><init>uart_init</init></Driver>
      <Parameter symbol="CFG_UART_TOP">ignored</Parameter>
      <Category name="UART0"/><Category name="UART1"/><Category name="Misc"/>
      <Category name=" UART2 "/><Category name="UART"/><Category name="uart1"/><Category name="UART1a"/>
      <SubCategory name="UART7"/>
    </Category>)");
  EXPECT_EQ(uart->driver.init, "uart_init");
  ASSERT_EQ(uart->channels.size(), 4u);
  EXPECT_EQ(uart->channels[0]->GetName(), "UART0");
  EXPECT_EQ(uart->channels[0]->number, 0);
  EXPECT_EQ(uart->channels[1]->number, 1);
  EXPECT_EQ(uart->channels[2]->GetName(), " UART2 ");
  EXPECT_EQ(uart->channels[2]->number, 2);
  EXPECT_EQ(uart->channels[3]->GetName(), "UART");
  EXPECT_EQ(uart->channels[3]->number, 0);
  for (auto* channel : uart->channels) {
    EXPECT_EQ(uart->FindChild(channel->GetName()), channel);
    EXPECT_EQ(channel->GetParent(), uart.get());
  }
  // Plain categories for the names that are no channel; nothing else is read.
  for (const char* plain : {"Misc", "uart1", "UART1a"}) {
    CQRINOrmelElement* element = uart->FindChild(plain);
    ASSERT_NE(element, nullptr) << plain;
    EXPECT_EQ(dynamic_cast<CQRINOrmelVrlUart::Channel*>(element), nullptr) << plain;
  }
  EXPECT_EQ(uart->FindChild("CFG_UART_TOP"), nullptr);
  EXPECT_EQ(uart->FindChild("UART7"), nullptr);
  EXPECT_EQ(uart->GetChildren().size(), 7u);
}

// Numbers stop at INT32_MAX where plain 32-bit arithmetic would wrap, turning 4294967297 into 1.
// Leading zeros are not an overflow, however many there are. Five channels share a number yet all
// six are listed, so duplicates are judged by name and not by number.
TEST(UartCategory, ChannelNumbersBeyond32BitsStopAtTheLargest) {
  auto uart = ParseCategory<CQRINOrmelVrlUart>(R"(<Category name="UART">
      <Category name="UART2147483647"/><Category name="UART2147483648"/><Category name="UART4294967296"/>
      <Category name="UART4294967297"/><Category name="UART000000000000000000005"/>
      <Category name="UART99999999999999999999999"/>
    </Category>)");
  ASSERT_EQ(uart->channels.size(), 6u);
  const int32_t expected[] = {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 5, INT32_MAX};
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(uart->channels[i]->number, expected[i]) << uart->channels[i]->GetName();
  // The default id is built from the limited number, not from the digits in the name, which were
  // 4294967296.
  EXPECT_EQ(uart->channels[2]->GetUartId(), "DID_UART2147483647");
}

// The first channel of a name wins. The refused one must stay out of the channels list as well, or
// the list would point to a deleted object.
TEST(UartCategory, ARepeatedChannelIsDeletedAndNotListed) {
  auto uart = ParseCategory<CQRINOrmelVrlUart>(R"(<Category name="UART">
      <Category name="UART1"><Parameter symbol="CFG_UARTID">FIRST</Parameter></Category>
      <Category name="UART1"><Parameter symbol="CFG_UARTID">SECOND</Parameter></Category>
    </Category>)");
  ASSERT_EQ(uart->channels.size(), 1u);
  EXPECT_EQ(uart->GetChildren().size(), 1u);
  EXPECT_EQ(uart->channels[0]->GetUartId(), "FIRST");
}

// Boost throws ptree_bad_path when a required path is absent, and the parse passes it on. The
// valid UART0 before it does not rescue the result, and the message has to name the missing
// attribute.
TEST(UartCategory, ANamelessCategoryFailsTheParse) {
  try {
    ParseCategory<CQRINOrmelVrlUart>(
        R"(<Category name="UART"><Category name="UART0"/><Category/></Category>)");
    FAIL() << "no error";
  } catch (const boost::property_tree::ptree_bad_path& e) {
    EXPECT_NE(std::string(e.what()).find("No such node"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("<xmlattr>.name"), std::string::npos) << e.what();
  }
}

// The channels are reachable through both the list and the children, so a list left filled after
// Clear would hold dangling pointers.
TEST(UartCategory, ClearDeletesTheChannels) {
  auto uart = ParseCategory<CQRINOrmelVrlUart>(
      R"(<Category name="UART"><Driver><init>i</init></Driver><Category name="UART0"/></Category>)");
  uart->Clear();
  EXPECT_TRUE(uart->channels.empty());
  EXPECT_TRUE(uart->GetChildren().empty());
  EXPECT_EQ(uart->driver.init, "");
}

// Dev and EventFlag are single records, while Isr elements collect in a list. They are not
// children, so the one child left is the CFG_UART_REG parameter. Without a CFG_UARTID parameter
// the id is "DID_UART" plus the number.
TEST(UartChannel, LoadsItsKernelObjects) {
  auto uart = ParseCategory<CQRINOrmelVrlUart>(R"(<Category name="UART">
      <Category name="UART3">
        <Dev CFG_DEVID="ID_DEV_UART3"><CFG_DEVHDR>uart_dev</CFG_DEVHDR><CFG_CTRBLK>blk3</CFG_CTRBLK></Dev>
        <EventFlag CFG_FLGID="ID_FLG_UART3"><CFG_FLGATR>2</CFG_FLGATR><CFG_IFLGPTN>0x10</CFG_IFLGPTN></EventFlag>
        <Isr CFG_ISRID="ID_ISR_UART3_RX"><CFG_ISRINTNO>90</CFG_ISRINTNO></Isr>
        <Isr CFG_ISRID="ID_ISR_UART3_TX"><CFG_ISRINTNO>91</CFG_ISRINTNO></Isr>
        <Parameter symbol="CFG_UART_REG">0xE0001000</Parameter>
      </Category>
      <Category name="UART4"><Dev CFG_DEVID="A"/><Dev><CFG_CTRBLK>b</CFG_CTRBLK></Dev></Category>
    </Category>)");
  ASSERT_EQ(uart->channels.size(), 2u);
  CQRINOrmelVrlUart::Channel& channel = *uart->channels[0];
  EXPECT_EQ(channel.number, 3);
  EXPECT_EQ(channel.AsCategory(), &channel);
  EXPECT_EQ(channel.dev.id, "ID_DEV_UART3");
  EXPECT_EQ(channel.dev.devhdr, "uart_dev");
  EXPECT_EQ(channel.dev.ctrblk, "blk3");
  EXPECT_EQ(channel.eventFlag.id, "ID_FLG_UART3");
  EXPECT_EQ(channel.eventFlag.atr, 2u);
  EXPECT_EQ(channel.eventFlag.iflgptn, 16u);
  ASSERT_EQ(channel.isrs.size(), 2u);
  EXPECT_EQ(channel.isrs[0].id, "ID_ISR_UART3_RX");
  EXPECT_EQ(channel.isrs[1].intno, 91u);
  EXPECT_EQ(channel.GetUartId(), "DID_UART3");
  EXPECT_EQ(channel.GetUartReg(), "0xE0001000");
  EXPECT_EQ(channel.GetChildren().size(), 1u);
  // A second Dev loads over the first.
  CQRINOrmelVrlUart::Channel& next = *uart->channels[1];
  // The second Dev has no id, so "A" gives way to the default "ID_DEV" instead of surviving: the
  // later element replaces the record and is not merged into it.
  EXPECT_EQ(next.dev.id, "ID_DEV");
  EXPECT_EQ(next.dev.ctrblk, "b");
  EXPECT_EQ(next.GetUartReg(), "");
  EXPECT_EQ(next.GetUartId(), "DID_UART4");
  // Clear keeps the device and event flag.
  channel.Clear();
  EXPECT_TRUE(channel.isrs.empty());
  EXPECT_EQ(channel.dev.id, "ID_DEV_UART3");
  EXPECT_EQ(channel.eventFlag.iflgptn, 16u);
  EXPECT_TRUE(channel.GetChildren().empty());
}

// Built directly and without Parse, a channel has a number but no name, and GetUartId still works
// because it needs just the number.
TEST(UartChannel, ANewChannelHasDefaultRecords) {
  CQRINOrmelVrlUart::Channel channel(7);
  EXPECT_EQ(channel.number, 7);
  EXPECT_EQ(channel.GetName(), "");
  EXPECT_EQ(channel.dev.id, "ID_DEV");
  EXPECT_EQ(channel.eventFlag.id, "ID_FLG");
  EXPECT_TRUE(channel.isrs.empty());
  EXPECT_TRUE(channel.controlMap.IsEmpty());
  EXPECT_EQ(channel.GetUartId(), "DID_UART7");
}
