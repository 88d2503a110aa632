/*
 * Tests the INTC, timer and UART records on their own, with property trees built in memory or from
 * short XML texts. A record has two sets of defaults: those it is constructed with, and those Load
 * uses for a value that is missing or does not convert. Load replaces the old contents of a record
 * instead of keeping them, and Save writes its elements in a fixed order that the tests pin down.
 */
#include <gtest/gtest.h>

#include "../support/tree_helpers.h"
#include "intc_record.h"
#include "timer_record.h"
#include "tz2100_traits.h"
#include "uart_record.h"

using namespace tz2100;

using pelktest::TreeFromXml;
using pelktest::XmlFromTree;

namespace {

// The result refers into the given tree, so the tree must be a named variable that outlives its
// use. A path that does not exist throws.
const tz2k::Tree& Child(const tz2k::Tree& tree, const char* path) { return tree.get_child(path); }

}  // namespace

TEST(PeripheralRecords, FixedDefaults) {
  CIntc intc;
  EXPECT_TRUE(intc.enable);
  EXPECT_EQ(intc.bits, 4);
  CTimer timer;
  EXPECT_TRUE(timer.enable);
  EXPECT_EQ(timer.channel, 0);
  EXPECT_EQ(timer.level, 224);
  EXPECT_EQ(timer.clock, 24000000u);
  CUart uart;
  EXPECT_FALSE(uart.enable);
  // The constructed identifier is empty, whereas Load falls back to DID_UART. This is the one UART
  // value in which the two sets differ.
  EXPECT_STREQ(uart.id, "");
  EXPECT_EQ(uart.level, 224);
  EXPECT_EQ(uart.txBuffer, 1024);
  EXPECT_EQ(uart.rxBuffer, 1024);
  EXPECT_EQ(uart.xoff, 768);
  EXPECT_EQ(uart.xon, 128);
  EXPECT_EQ(uart.clock, 24000000u);
  EXPECT_TRUE(uart.fifo);
  EXPECT_EQ(uart.rxTrigger, 14);
  EXPECT_EQ(uart.txTrigger, 2);
}

TEST(PeripheralRecords, EmptyNodesGiveTheLoadDefaults) {
  CIntc intc;
  // Both values are moved off their defaults first, so a Load that skipped missing entries would
  // leave false and 7 behind.
  intc.enable = false;
  intc.bits = 7;
  intc.Load(tz2k::Tree());
  EXPECT_TRUE(intc.enable);
  EXPECT_EQ(intc.bits, 4);

  CUart uart;
  uart.Load(tz2k::Tree(), tz2100::kChipTraits);
  EXPECT_STREQ(uart.id, "DID_UART");
  EXPECT_FALSE(uart.enable);
}

TEST(PeripheralRecords, EveryMissingUartValueTakesItsLoadDefault) {
  // A record whose every field differs from its load default.
  CUart uart;
  uart.enable = true;
  uart.id = "DID_OLD";
  uart.name = "old";
  uart.level = 1;
  uart.txBuffer = 2;
  uart.rxBuffer = 3;
  uart.xoff = 4;
  uart.xon = 5;
  uart.clock = 6;
  uart.fifo = false;
  uart.rxTrigger = 7;
  uart.txTrigger = 8;
  // Only the name is given, so it is the one value that may come from the tree.
  const auto tree = TreeFromXml("<UART name='UART3'/>");
  uart.Load(Child(tree, "UART"), tz2100::kChipTraits);
  EXPECT_STREQ(uart.name, "UART3");
  EXPECT_FALSE(uart.enable);
  EXPECT_STREQ(uart.id, "DID_UART");
  EXPECT_EQ(uart.level, 224);
  EXPECT_EQ(uart.txBuffer, 1024);
  EXPECT_EQ(uart.rxBuffer, 1024);
  EXPECT_EQ(uart.xoff, 768);
  EXPECT_EQ(uart.xon, 128);
  EXPECT_EQ(uart.clock, 24000000u);
  EXPECT_TRUE(uart.fifo);
  EXPECT_EQ(uart.rxTrigger, 14);
  EXPECT_EQ(uart.txTrigger, 2);
}

TEST(PeripheralRecords, EveryMissingTimerValueTakesItsLoadDefault) {
  CTimer timer;
  timer.enable = false;
  timer.name = "old";
  timer.channel = 3;
  timer.level = 1;
  timer.clock = 2;
  timer.Load(tz2k::Tree());
  EXPECT_TRUE(timer.enable);
  EXPECT_STREQ(timer.name, "");
  EXPECT_EQ(timer.channel, 0);
  EXPECT_EQ(timer.level, 224);
  EXPECT_EQ(timer.clock, 24000000u);
}

TEST(PeripheralRecords, TimerSavesInOrderAndReadsBackLargeClock) {
  CTimer timer;
  timer.enable = false;
  timer.channel = 3;
  timer.level = 208;
  // The sum is 4294967312. Held in 32 bits anywhere on the way it would come back as 16.
  timer.clock = (uint64_t{1} << 32) + 16;
  tz2k::Tree node;
  timer.Save(node);
  EXPECT_EQ(XmlFromTree(node),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CFG_TIM_CH>3</CFG_TIM_CH><CFG_TIM_IPL>208</"
            "CFG_TIM_IPL><CFG_TIM_CLK>4294967312</CFG_TIM_CLK>");
  // The enable flag is an attribute of the node itself and does not appear in the text compared
  // above, so it needs its own check.
  EXPECT_EQ(node.get<std::string>("<xmlattr>.enable"), "false");
  CTimer back;
  back.Load(node);
  EXPECT_FALSE(back.enable);
  EXPECT_EQ(back.channel, 3);
  EXPECT_EQ(back.level, 208);
  EXPECT_EQ(back.clock, (uint64_t{1} << 32) + 16);
}

TEST(PeripheralRecords, ValuesThatDoNotConvertTakeTheirDefaults) {
  // Each value is judged alone: "yes" is no boolean and leaves enable at true, "2x" has a trailing
  // character and gives channel 0, and -1 is refused for the clock. The spaces around 192 do no
  // harm, so one bad neighbour does not spoil a good value.
  const auto tree = TreeFromXml(
      "<Timer enable='yes'><CFG_TIM_CH>2x</CFG_TIM_CH><CFG_TIM_IPL> 192 </CFG_TIM_IPL>"
      "<CFG_TIM_CLK>-1</CFG_TIM_CLK></Timer>");
  CTimer timer;
  timer.Load(Child(tree, "Timer"));
  EXPECT_TRUE(timer.enable);
  EXPECT_EQ(timer.channel, 0);
  EXPECT_EQ(timer.level, 192);
  EXPECT_EQ(timer.clock, 24000000u);
}

// Numbers and booleans of the project file read as the property tree's own
// conversion reads them (white space around, vertical tab and form feed
// included); the clocks, written as unsigned decimal, take no sign but "+".
TEST(PeripheralRecords, ProjectValuesReadAsThePropertyTreeConvertsThem) {
  // 2147483647 is the largest value the 32-bit level can take. 2147483648 is one too many for it
  // and gives 224, but is still an ordinary number for the 64-bit clock.
  const char* const texts[] = {"32",          "\v32", "32\f", " +32 ", "0032", "-32",        "32x",
                               "0x20",        "",     " ",    "+",     "3 2",  "2147483647", "2147483648",
                               "-2147483648", "1",    "0",    "01",    "true", "\vtrue\f",   "false ",
                               "TRUE",        "+1",   "2"};
  for (const char* text : texts) {
    tz2k::Tree node;
    // The same text goes to an integer, two booleans and a clock, so every type meets every form.
    for (const char* key : {"<xmlattr>.enable", "CFG_UART_IPL", "CFG_UART_FIFO", "CFG_UART_CLK"})
      node.put(key, std::string(text));
    CUart uart;
    uart.Load(node, tz2100::kChipTraits);
    tz2k::Tree value;
    value.put_value(std::string(text));
    // The expected value is not written out but converted by the property tree, with the record's
    // load default as fallback. The two booleans have opposite defaults, so for a text such as "2"
    // enable must be false and fifo true.
    EXPECT_EQ(uart.level, value.get_value<int32_t>(224)) << '"' << text << '"';
    EXPECT_EQ(uart.enable, value.get_value<bool>(false)) << '"' << text << '"';
    EXPECT_EQ(uart.fifo, value.get_value<bool>(true)) << '"' << text << '"';
    // Reading "-32" as an unsigned number through a stream wraps it to 18446744073709551584
    // instead of failing. The clock must not follow the tree's conversion there, so any text with
    // a minus expects the default.
    const bool minus = std::string(text).find('-') != std::string::npos;
    EXPECT_EQ(uart.clock, minus ? 24000000u : value.get_value<uint64_t>(24000000)) << '"' << text << '"';
  }
}

TEST(PeripheralRecords, BooleansReadTrueFalseOneZero) {
  struct Case {
    const char* text;
    // The last two texts do not convert, and their false is the load default of enable, not a
    // value read from them.
    bool value;
  } cases[] = {{"true", true}, {"1", true}, {"false", false}, {"0", false}, {"TRUE", false}, {"", false}};
  for (const Case& c : cases) {
    const auto tree = TreeFromXml(std::string("<UART enable='") + c.text + "'/>");
    CUart uart;
    uart.Load(Child(tree, "UART"), tz2100::kChipTraits);
    EXPECT_EQ(uart.enable, c.value) << c.text;
  }
}

TEST(PeripheralRecords, UartRoundTripKeepsEveryValueInWriteOrder) {
  CUart uart;
  uart.enable = true;
  uart.id = "DID_CONSOLE";
  uart.level = 160;
  uart.txBuffer = 256;
  uart.rxBuffer = 512;
  uart.xoff = 384;
  uart.xon = 64;
  uart.clock = 5000000000ull;
  uart.fifo = false;
  uart.rxTrigger = 8;
  uart.txTrigger = 4;
  tz2k::Tree node;
  // The caller supplies the name and Save adds only enable to the same attribute node. That is why
  // <xmlattr> is the first key and name comes before enable.
  node.add("<xmlattr>.name", "UART1");
  uart.Save(node, tz2100::kChipTraits);
  std::vector<std::string> keys;
  for (const auto& child : node) keys.push_back(child.first);
  // The order is compared as well as the presence, because a tree keeps children in the order of
  // adding and that becomes the order in the file.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"<xmlattr>", "CFG_UARTID", "CFG_UART_IPL", "CFG_UART_TXBUFSZ",
                                      "CFG_UART_RXBUFSZ", "CFG_UART_XOFF", "CFG_UART_XON", "CFG_UART_CLK",
                                      "CFG_UART_FIFO", "CFG_UART_RTRG", "CFG_UART_TTRG"}));
  std::vector<std::string> attributes;
  for (const auto& a : node.get_child("<xmlattr>")) attributes.push_back(a.first);
  EXPECT_EQ(attributes, (std::vector<std::string>{"name", "enable"}));
  CUart back;
  back.Load(node, tz2100::kChipTraits);
  EXPECT_STREQ(back.name, "UART1");
  EXPECT_TRUE(back.enable);
  EXPECT_STREQ(back.id, "DID_CONSOLE");
  EXPECT_EQ(back.level, 160);
  EXPECT_EQ(back.txBuffer, 256);
  EXPECT_EQ(back.rxBuffer, 512);
  EXPECT_EQ(back.xoff, 384);
  EXPECT_EQ(back.xon, 64);
  EXPECT_EQ(back.clock, 5000000000ull);
  EXPECT_FALSE(back.fifo);
  EXPECT_EQ(back.rxTrigger, 8);
  EXPECT_EQ(back.txTrigger, 4);
}

TEST(PeripheralRecords, IntcReadsNameButNeverWritesIt) {
  const auto tree =
      TreeFromXml("<INTC name='gic' enable='false'><CFG_INTC_PRI_BITS>5</CFG_INTC_PRI_BITS></INTC>");
  CIntc intc;
  intc.Load(Child(tree, "INTC"));
  EXPECT_STREQ(intc.name, "gic");
  EXPECT_FALSE(intc.enable);
  EXPECT_EQ(intc.bits, 5);
  tz2k::Tree out;
  intc.Save(out);
  // get_optional gives an empty result for a missing path, where get would throw and end the test.
  EXPECT_FALSE(out.get_optional<std::string>("<xmlattr>.name"));
  EXPECT_EQ(out.get<std::string>("<xmlattr>.enable"), "false");
  EXPECT_EQ(out.get<std::string>("CFG_INTC_PRI_BITS"), "5");
}
