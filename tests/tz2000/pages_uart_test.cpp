// The TZ2000 UART page driven like a person: a page without a clock.
#include "pages/page_ids.h"
#include "pages/uart_view.h"
#include "pages_fixture.h"

namespace {

using Events = std::vector<std::string>;

// Channels count from 0, so Page(1) is the page whose group box reads UART1.
class Tz2000UartPageTest : public Tz2000PagesTest {
 protected:
  CUartView* Page(int channel) { return FindPage<CUartView>(channel); }
};

}  // namespace

// A channel is switched on and edited as a user would do it. The level edit is disabled until the
// use box is clicked, so the click has to come before the two text replacements.
TEST_F(Tz2000UartPageTest, NoClockControlAndTheValuesGoBackOnApply) {
  NewProject();
  CUartView* page = Page(1);
  ASSERT_NE(page, nullptr);
  Show(page);
  EXPECT_EQ(Item(page, IDC_UART_CLOCK), nullptr);
  EXPECT_EQ(Item(page, IDC_UART_CLOCK_SPIN), nullptr);
  EXPECT_EQ(Text(Item(page, IDC_UART_GROUP)), "UART1");
  EXPECT_FALSE(Enabled(Item(page, IDC_UART_LEVEL)));
  // Events recorded by showing the page are dropped, so the list below holds only what the click
  // sends.
  events.clear();
  ASSERT_TRUE(user.Click(page, IDC_UART_USE));
  EXPECT_EQ(events, (Events{"add Device uart1", "add EventFlag uart1_flg", "add Isr uart1_rx 224",
                            "add Isr uart1_tx 224"}));
  ASSERT_TRUE(user.ReplaceText(Item(page, IDC_UART_RXBUF), "2048"));
  ASSERT_TRUE(user.ReplaceText(Item(page, IDC_UART_LEVEL), "176"));
  // The level is in the record before Apply runs; the enable flag and the receive buffer are
  // checked after it.
  EXPECT_EQ(Configs().uarts[1].level, 176);
  EXPECT_EQ(Apply(), 1);
  EXPECT_TRUE(Configs().uarts[1].enable);
  EXPECT_EQ(Configs().uarts[1].rxBuffer, 2048);
}

TEST_F(Tz2000UartPageTest, AChannelWithoutARecordNeitherReadsNorWritesNorSends) {
  NewProject();
  // Two UART elements give two records, at indices 0 and 1, so channel 3 has a page but nothing
  // behind it.
  const std::string project = folder.Write(
      "two.pkx",
      "<?xml version='1.0' encoding='utf-8'?><PelkProject><CPU><chip/><MPCore><Core/><Core/></MPCore>"
      "<UART name='UART0' enable='true'><CFG_UARTID>DID_A</CFG_UARTID></UART><UART name='UART1'/></CPU>"
      "</PelkProject>");
  ASSERT_TRUE(Document().LoadProject(project.c_str()));
  ASSERT_EQ(Configs().uarts.size(), 2u);
  CUartView* page = Page(3);
  ASSERT_NE(page, nullptr);
  events.clear();
  Show(page);
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(user.Click(page, IDC_UART_USE));
  EXPECT_TRUE(events.empty());
  // Apply still answers 1 with nothing to store, and it must not grow the list to make room for
  // channel 3.
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().uarts.size(), 2u);
  EXPECT_EQ(Configs().uarts[0].id, "DID_A");
}
