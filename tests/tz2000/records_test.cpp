// The private timer's and the UART channel's project-file records.
#include <gtest/gtest.h>

#include <limits>

#include "../support/tree_helpers.h"
#include "ptimer_record.h"
#include "tz2000_traits.h"
#include "uart_record.h"

using namespace tz2000;

using pelktest::TreeFromXml;

namespace {

// The attribute node is kept in the list, so its place ahead of the elements is checked too.
std::vector<std::string> ChildTags(const tz2k::Tree& node) {
  std::vector<std::string> tags;
  for (const auto& child : node) tags.push_back(child.first);
  return tags;
}

// Each field starts with a value that is not its default, so a field that Load leaves untouched
// shows up in the comparison.
CPTimer LoadedTimer(const std::string& xml) {
  CPTimer timer;
  timer.enable = false;
  timer.level = 1;
  timer.clock = 1;
  timer.Load(TreeFromXml(xml).get_child("Timer"));
  return timer;
}

}  // namespace

// Text that is not wholly a number, such as 12x, gives the default, and so does a negative clock.
// The largest 64-bit value, 18446744073709551615, is accepted, while one more overflows and falls
// back to 200000000. For the enable flag 0 and 1 count as false and true, and an unknown word such
// as yes gives the default true.
TEST(PrivateTimerRecord, LoadTakesEachValueOrItsDefault) {
  struct Case {
    const char* xml;
    bool enable;
    int32_t level;
    uint64_t clock;
    const char* name;
  } cases[] = {
      {"<Timer/>", true, 240, 200000000u, ""},
      {"<Timer enable='false' "
       "name='T'><CFG_TIM_IPL>208</CFG_TIM_IPL><CFG_TIM_CLK>4294967312</CFG_TIM_CLK></Timer>",
       false, 208, 4294967312u, "T"},
      {"<Timer enable='0'><CFG_TIM_IPL>12x</CFG_TIM_IPL><CFG_TIM_CLK>-5</CFG_TIM_CLK></Timer>", false, 240,
       200000000u, ""},
      {"<Timer enable='1'><CFG_TIM_CLK>18446744073709551615</CFG_TIM_CLK></Timer>", true, 240,
       std::numeric_limits<uint64_t>::max(), ""},
      {"<Timer "
       "enable='yes'><CFG_TIM_CH>3</CFG_TIM_CH><CFG_TIM_CLK>18446744073709551616</CFG_TIM_CLK></Timer>",
       true, 240, 200000000u, ""},
  };
  for (const Case& c : cases) {
    const CPTimer timer = LoadedTimer(c.xml);
    EXPECT_EQ(timer.enable, c.enable) << c.xml;
    EXPECT_EQ(timer.level, c.level) << c.xml;
    EXPECT_EQ(timer.clock, c.clock) << c.xml;
    EXPECT_EQ(timer.name, c.name) << c.xml;
  }
}

TEST(PrivateTimerRecord, SaveWritesEnableLevelAndTheFullClockOnly) {
  CPTimer timer;
  timer.enable = false;
  // Load reads a name attribute but Save leaves it out, so a name does not survive a round trip.
  timer.name = "never written";
  timer.level = 176;
  timer.clock = (uint64_t{1} << 32) + 16;
  tz2k::Tree node;
  timer.Save(node);
  EXPECT_EQ(ChildTags(node), (std::vector<std::string>{"<xmlattr>", "CFG_TIM_IPL", "CFG_TIM_CLK"}));
  EXPECT_EQ(node.get<std::string>("<xmlattr>.enable"), "false");
  EXPECT_FALSE(node.get_optional<std::string>("<xmlattr>.name"));
  EXPECT_EQ(node.get<std::string>("CFG_TIM_CLK"), "4294967312");

  CPTimer back;
  // The saved node is loaded directly, without passing through XML text, and must give back the
  // values set above.
  back.Load(node);
  EXPECT_EQ(back.enable, false);
  EXPECT_EQ(back.level, 176);
  EXPECT_EQ(back.clock, timer.clock);

  // The record now holds false, 176 and the large clock, so each of the three fields has to change
  // back.
  back.Reset();
  EXPECT_TRUE(back.enable);
  EXPECT_EQ(back.level, 240);
  EXPECT_EQ(back.clock, 200000000u);
}

TEST(Tz2000UartRecord, ResetLoadAndSaveHaveNoClock) {
  CUart uart;
  EXPECT_FALSE(uart.enable);
  EXPECT_EQ(uart.id, "");
  uart.Load(TreeFromXml("<UART name='UART0'/>").get_child("UART"), tz2000::kChipTraits);
  EXPECT_EQ(uart.id, "DID_UART");
  EXPECT_EQ(uart.name, "UART0");

  uart.Load(TreeFromXml("<UART enable='true'><CFG_UARTID>DID_X</CFG_UARTID><CFG_UART_CLK>9</CFG_UART_CLK>"
                        "<CFG_UART_IPL>192</CFG_UART_IPL><CFG_UART_FIFO>0</CFG_UART_FIFO>"
                        "<CFG_UART_RTRG>8</CFG_UART_RTRG></UART>")
                .get_child("UART"),
            tz2000::kChipTraits);
  EXPECT_TRUE(uart.enable);
  EXPECT_EQ(uart.clock, 24000000u) << "the channel's clock is never read";
  EXPECT_EQ(uart.id, "DID_X");
  EXPECT_EQ(uart.level, 192);
  EXPECT_FALSE(uart.fifo);
  EXPECT_EQ(uart.rxTrigger, 8);
  EXPECT_EQ(uart.txBuffer, 1024);

  tz2k::Tree node;
  uart.clock = 5;
  uart.Save(node, tz2000::kChipTraits);
  EXPECT_EQ(ChildTags(node),
            (std::vector<std::string>{"<xmlattr>", "CFG_UARTID", "CFG_UART_IPL", "CFG_UART_TXBUFSZ",
                                      "CFG_UART_RXBUFSZ", "CFG_UART_XOFF", "CFG_UART_XON", "CFG_UART_FIFO",
                                      "CFG_UART_RTRG", "CFG_UART_TTRG"}));
  EXPECT_EQ(node.get<std::string>("CFG_UART_FIFO"), "false");
}
