// What only the TZ2100's UART page has: the input clock (the cases both
// libraries share are in tests/chips).
#include "pages/page_ids.h"
#include "pages/uart_view.h"
#include "pages_fixture.h"

namespace {

class UartClockTest : public Tz2100PagesTest {
 protected:
  CUartView* Page(int channel = 0) { return FindPage<CUartView>(channel); }
  HWND Control(int id, int channel = 0) { return Item(Page(channel), id); }
};

TEST_F(UartClockTest, AClockBeyondThirtyTwoBitsKeepsOnlyItsLowBits) {
  NewProject();
  Configs().uarts[1].clock = 4294967296ull + 5;
  Show(Page(1));
  EXPECT_EQ(Text(Control(IDC_UART_CLOCK, 1)), "5");
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().uarts[1].clock, 5u);
}

TEST_F(UartClockTest, TheClockIsShownFollowsTheUseAndIsStoredOnlyOnApply) {
  NewProject();
  Configs().uarts[0].clock = 48000000;
  Show(Page());
  EXPECT_EQ(Text(Control(IDC_UART_CLOCK)), "48000000");
  ASSERT_TRUE(user.ReplaceText(Control(IDC_UART_CLOCK), "12000000"));
  ASSERT_TRUE(user.Focus(Control(IDC_UART_XON)));
  EXPECT_EQ(Configs().uarts[0].clock, 48000000u);
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().uarts[0].clock, 12000000u);

  ASSERT_TRUE(user.Click(Control(IDC_UART_USE)));
  EXPECT_FALSE(Enabled(Control(IDC_UART_CLOCK)));
  EXPECT_FALSE(Enabled(Control(IDC_UART_CLOCK_SPIN)));
  ASSERT_TRUE(user.Click(Control(IDC_UART_USE)));
  EXPECT_TRUE(Enabled(Control(IDC_UART_CLOCK)));
}

}  // namespace
