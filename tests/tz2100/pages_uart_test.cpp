// What only the TZ2100's UART page has: the input clock (the cases both
// libraries share are in tests/chips).
#include "pages/page_ids.h"
#include "pages/uart_view.h"
#include "pages_fixture.h"

namespace {

// UART pages are found by their position among the pages of that class, which equals the channel
// because they are listed in channel order.
class UartClockTest : public Tz2100PagesTest {
 protected:
  CUartView* Page(int channel = 0) { return FindPage<CUartView>(channel); }
  HWND Control(int id, int channel = 0) { return Item(Page(channel), id); }
};

// The first value cut to 32 bits would be 24000000, which looks like an ordinary clock, and the
// second would be 0. The third is the largest 64-bit number. Each has to survive both showing and
// applying.
TEST_F(UartClockTest, AClockKeepsAllItsSixtyFourBits) {
  const uint64_t clocks[] = {4294967296ull + 24000000, 4294967296ull, 18446744073709551615ull, 0};
  NewProject();
  for (uint64_t clock : clocks) {
    Configs().uarts[1].clock = clock;
    Show(Page(1));
    EXPECT_EQ(Text(Control(IDC_UART_CLOCK, 1)), std::to_string(clock));
    EXPECT_EQ(Apply(), 1);
    EXPECT_EQ(Configs().uarts[1].clock, clock);
  }
}

// The clock is read as the page's other edits are read, with all 64 bits:
// a sign is taken, a minus wraps and a number beyond 64 bits is the largest.
TEST_F(UartClockTest, ATypedClockIsReadWithAllItsBitsAsTheOtherEditsAre) {
  const struct {
    const char* typed;
    uint64_t stored;
  } cases[] = {{"4318967296", 4318967296ull},
               {"18446744073709551615", 18446744073709551615ull},
               {"18446744073709551616", 18446744073709551615ull},
               {"+24000000", 24000000},
               {"-1", 18446744073709551615ull},
               {"\v12Hz", 12},
               {"clock", 0}};
  NewProject();
  for (const auto& c : cases) {
    Show(Page());
    ::SetWindowTextA(Control(IDC_UART_CLOCK), c.typed);  // pasted: longer than the typing limit
    EXPECT_EQ(Apply(), 1);
    EXPECT_EQ(Configs().uarts[0].clock, c.stored) << c.typed;
  }
}

// A text pasted into the clock edit gives the number it gives in the XON
// edit: a leading sign is read, not taken for no number.
TEST_F(UartClockTest, APastedClockIsReadAsTheSameTextInTheXonEdit) {
  const struct {
    const char* pasted;
    uint64_t stored;
  } cases[] = {{"+48000000", 48000000},
               {"48000000", 48000000},
               {" +48000000 ", 48000000},
               {"+48000000Hz", 48000000},
               {"+", 0},
               {"Hz", 0}};
  NewProject();
  for (const auto& c : cases) {
    Show(Page());
    ::SetWindowTextA(Control(IDC_UART_CLOCK), c.pasted);
    ::SetWindowTextA(Control(IDC_UART_XON), c.pasted);
    EXPECT_EQ(Apply(), 1);
    EXPECT_EQ(Configs().uarts[0].clock, c.stored) << c.pasted;
    EXPECT_EQ(static_cast<uint64_t>(Configs().uarts[0].xon), c.stored) << c.pasted;
  }
}

// Moving the focus to another control shows that leaving the edit does not store the clock; only
// Apply does.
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

  // The first click clears the use box and the second sets it again; the clock edit and its arrows
  // have to follow each time.
  ASSERT_TRUE(user.Click(Control(IDC_UART_USE)));
  EXPECT_FALSE(Enabled(Control(IDC_UART_CLOCK)));
  EXPECT_FALSE(Enabled(Control(IDC_UART_CLOCK_SPIN)));
  ASSERT_TRUE(user.Click(Control(IDC_UART_USE)));
  EXPECT_TRUE(Enabled(Control(IDC_UART_CLOCK)));
}

}  // namespace
