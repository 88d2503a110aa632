// The TZ2000 pages driven like a person: the page list, the private-timer
// page with the routine it keeps at the host, and the UART page without a
// clock.
#include "cpubase/core_page_view.h"
#include "intc_view.h"
#include "pages/page_ids.h"
#include "pages/ptimer_page_ids.h"
#include "pages/ptimer_view.h"
#include "pages/uart_view.h"
#include "pages_fixture.h"

namespace {

using Events = std::vector<std::string>;

// Holds what the page tree shows plus the core or channel number, so that an expected list can be
// written as a table.
struct Listed {
  std::string kind;
  std::string caption;
  int image;
  int index;
  bool operator==(const Listed& o) const {
    return kind == o.kind && caption == o.caption && image == o.image && index == o.index;
  }
};

std::ostream& operator<<(std::ostream& out, const Listed& l) {
  return out << l.kind << " '" << l.caption << "' " << l.image << " #" << l.index;
}

class Tz2000PagesListTest : public Tz2000PagesTest {
 protected:
  // Walks the manager's entries in their order and tries the known view types one after another. A
  // type that none of the casts accepts stays "?" and cannot match the expected table.
  std::vector<Listed> Listing() {
    std::vector<Listed> listing;
    for (const QRINpFormEntry& entry : Manager().GetEntries()) {
      Listed l{"?", entry.caption.str(), entry.image, -1};
      EXPECT_EQ(entry.image, entry.selectedImage);
      if (auto* core = dynamic_cast<CCortexARView*>(entry.view)) {
        l.kind = "core";
        l.index = core->GetCoreIndex();
      } else if (dynamic_cast<CA9IntcView*>(entry.view)) {
        l.kind = "intc";
      } else if (dynamic_cast<CA9PTimerView*>(entry.view)) {
        l.kind = "ptimer";
      } else if (auto* uart = dynamic_cast<CUartView*>(entry.view)) {
        l.kind = "uart";
        l.index = uart->GetChannel();
      }
      listing.push_back(l);
    }
    return listing;
  }
};

// The controls are looked up anew on each call, so the helpers stay valid after a test builds the
// pages again.
class PTimerPageTest : public Tz2000PagesTest {
 protected:
  CA9PTimerView* Page() { return FindPage<CA9PTimerView>(); }
  HWND Level() { return Item(Page(), IDC_PTIMER_LEVEL); }
  HWND Clock() { return Item(Page(), IDC_PTIMER_CLOCK); }
};

class Tz2000UartPageTest : public Tz2000PagesTest {
 protected:
  // All UART pages share one view type, so the channel number is needed to tell them apart.
  CUartView* Page(int channel) { return FindPage<CUartView>(channel); }
};

}  // namespace

TEST_F(Tz2000PagesListTest, CoresThenControllerPrivateTimerAndUarts) {
  NewProject();
  EXPECT_EQ(Listing(), (std::vector<Listed>{{"core", "Cortex-A9 Core0", 0, 0},
                                            {"core", "Cortex-A9 Core1", 0, 1},
                                            {"intc", "割込みコントローラ", 0, -1},
                                            {"ptimer", "周期タイマ", 7, -1},
                                            {"uart", "UART0", 2, 0},
                                            {"uart", "UART1", 2, 1},
                                            {"uart", "UART2", 2, 2},
                                            {"uart", "UART3", 2, 3}}));
}

TEST_F(PTimerPageTest, BuildingDeclaresTheRoutineAndShowsTheRecord) {
  // Calls the plugin directly and looks at the events at once, because the message sent while the
  // project is built is what is being tested.
  ASSERT_EQ(plugin->NewProject(0), 0);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "add Isr ptim 240");
  Configs().ptimer.level = 160;
  // 4294967296 + 16 does not fit into 32 bits; a clock cut to that size would show as 16.
  Configs().ptimer.clock = (uint64_t{1} << 32) + 16;
  events.clear();
  Show(Page());
  EXPECT_EQ(Text(Level()), "160");
  EXPECT_EQ(Text(Clock()), "4294967312");
  // Showing the page declares the routine again with the level from the record, now 160 in place
  // of 240.
  EXPECT_EQ(events, (Events{"add Isr ptim 160"}));
  EXPECT_FALSE(::IsWindowVisible(Item(Page(), IDC_PTIMER_USE)));
  EXPECT_TRUE(Enabled(Level()));
  // The sample's clock description is disabled.
  EXPECT_FALSE(Enabled(Clock()));
  // The hidden check box keeps the use flag; the full clock is written back.
  EXPECT_EQ(Apply(), 1);
  EXPECT_TRUE(Configs().ptimer.enable);
  EXPECT_EQ(Configs().ptimer.clock, (uint64_t{1} << 32) + 16);
}

TEST_F(PTimerPageTest, TypingALevelStoresOnlyValuesWithinTheSpinRange) {
  NewProject();
  Show(Page());
  events.clear();
  // 8 is below the lower bound of 16, so the record keeps 240 and the host hears nothing.
  ASSERT_TRUE(user.ReplaceText(Level(), "8"));
  EXPECT_EQ(Configs().ptimer.level, 240);
  EXPECT_TRUE(events.empty());
  // While typing, "9" is still below 16 and is skipped; "96" is inside the range, is stored and is
  // sent as an update.
  ASSERT_TRUE(user.ReplaceText(Level(), "96"));
  EXPECT_EQ(Configs().ptimer.level, 96);
  EXPECT_EQ(events.back(), "update Isr ptim 96");
}

TEST_F(PTimerPageTest, LeavingTheLevelClampsItAndTheClockIsTakenOnlyByApply) {
  // The sample disables the clock field; removing that attribute makes it possible to type into
  // it.
  BuildWithSample(
      {{"<SpinBox name=\"IDC_ED_PTIMER_CLK\" enable=\"false\"", "<SpinBox name=\"IDC_ED_PTIMER_CLK\""}});
  Show(Page());
  ASSERT_TRUE(user.ReplaceText(Level(), "999"));
  // Typed one character at a time: "99" was within the range, "999" is not.
  EXPECT_EQ(Configs().ptimer.level, 99);
  events.clear();
  // Typing here moves the focus out of the level edit, which triggers the clamping checked below.
  // The events were cleared before, so the one update comes from that move.
  ASSERT_TRUE(user.ReplaceText(Clock(), "5000000000"));
  // Leaving the level edit clamped it to the upper bound, which is stored.
  EXPECT_EQ(Text(Level()), "240");
  EXPECT_EQ(Configs().ptimer.level, 240);
  EXPECT_EQ(events, (Events{"update Isr ptim 240"}));
  // Unlike the level, a typed clock remains in the control until Apply; leaving the field does not
  // store it either. 5000000000 is again above the 32-bit range.
  EXPECT_EQ(Configs().ptimer.clock, 200000000u);
  user.Focus(Level());
  EXPECT_EQ(Text(Clock()), "5000000000");
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().ptimer.clock, 5000000000u);
}

TEST_F(PTimerPageTest, ANegativeLowerBoundStoresNothingWhileTyping) {
  BuildWithSample(
      {{"name=\"IDC_ED_PTIMER_IMASK\" lower=\"16\"", "name=\"IDC_ED_PTIMER_IMASK\" lower=\"-16\""}});
  Show(Page());
  events.clear();
  // 32 lies between -16 and 240, yet the record stays at 240 and no update is sent.
  ASSERT_TRUE(user.ReplaceText(Level(), "32"));
  EXPECT_EQ(Configs().ptimer.level, 240);
  EXPECT_TRUE(events.empty());
}

TEST_F(PTimerPageTest, TheHiddenUseCheckBoxWritesTheStoredFlagBackEitherWay) {
  // The order false, true, false covers a change in both directions, so a state left over from the
  // previous round would be noticed.
  for (bool enable : {false, true, false}) {
    NewProject();
    Configs().ptimer.enable = enable;
    Show(Page());
    EXPECT_EQ(Checked(Item(Page(), IDC_PTIMER_USE)), enable);
    EXPECT_EQ(Enabled(Level()), enable);
    // The one expected event comes from Show: a used timer is added, an unused one removed.
    // Setting the flag in the record sends nothing by itself.
    EXPECT_EQ(events, (Events{std::string(enable ? "add" : "remove") + " Isr ptim 240"}));
    EXPECT_EQ(Apply(), 1);
    EXPECT_EQ(Configs().ptimer.enable, enable);
  }
}

TEST_F(PTimerPageTest, WithoutThePrivateTimerCategoryTheControlsStayAsCreated) {
  // The second argument, which holds the category in other tests, is empty, so the page has no
  // timer description to work from.
  BuildWith(SettingsXml("<chip name='TZ2000'><peripheral uart='1'/></chip>", ""));
  events.clear();
  Show(Page());
  // The default routine is still sent. It has no name, which is why two spaces stand before the
  // level.
  EXPECT_EQ(events, (Events{"add Isr  240"}));
  EXPECT_FALSE(Enabled(Level()));
  EXPECT_FALSE(Enabled(Clock()));
  EXPECT_EQ(Text(Level()), "240");
}

TEST_F(Tz2000UartPageTest, NoClockControlAndTheValuesGoBackOnApply) {
  NewProject();
  CUartView* page = Page(1);
  ASSERT_NE(page, nullptr);
  Show(page);
  // The controls do not exist at all on this chip's page; they are not merely hidden.
  EXPECT_EQ(Item(page, IDC_UART_CLOCK), nullptr);
  EXPECT_EQ(Item(page, IDC_UART_CLOCK_SPIN), nullptr);
  EXPECT_EQ(Text(Item(page, IDC_UART_GROUP)), "UART1");
  // The channel is unused in a new project, so its level cannot be edited until the use box is
  // clicked.
  EXPECT_FALSE(Enabled(Item(page, IDC_UART_LEVEL)));
  events.clear();
  ASSERT_TRUE(user.Click(page, IDC_UART_USE));
  // Ticking the box declares the channel's objects at once, without waiting for Apply.
  EXPECT_EQ(events, (Events{"add Device uart1", "add EventFlag uart1_flg", "add Isr uart1_rx 224",
                            "add Isr uart1_tx 224"}));
  ASSERT_TRUE(user.ReplaceText(Item(page, IDC_UART_RXBUF), "2048"));
  ASSERT_TRUE(user.ReplaceText(Item(page, IDC_UART_LEVEL), "176"));
  // The level is stored while typing, so it is checked before Apply; the use flag and the buffer
  // size are checked after it.
  EXPECT_EQ(Configs().uarts[1].level, 176);
  EXPECT_EQ(Apply(), 1);
  EXPECT_TRUE(Configs().uarts[1].enable);
  EXPECT_EQ(Configs().uarts[1].rxBuffer, 2048);
}

TEST_F(Tz2000UartPageTest, AChannelWithoutARecordNeitherReadsNorWritesNorSends) {
  NewProject();
  const std::string project = folder.Write(
      "two.pkx",
      "<?xml version='1.0' encoding='utf-8'?><PelkProject><CPU><chip/><MPCore><Core/><Core/></MPCore>"
      "<UART name='UART0' enable='true'><CFG_UARTID>DID_A</CFG_UARTID></UART><UART name='UART1'/></CPU>"
      "</PelkProject>");
  // Loading through the document replaces the records but leaves the pages built for four
  // channels. The page of channel 3 is then without a record, since two remain.
  ASSERT_TRUE(Document().LoadProject(project.c_str()));
  ASSERT_EQ(Configs().uarts.size(), 2u);
  CUartView* page = Page(3);
  ASSERT_NE(page, nullptr);
  events.clear();
  Show(page);
  EXPECT_TRUE(events.empty());
  // Neither showing the page nor clicking its box may send objects for a channel that the project
  // does not have.
  ASSERT_TRUE(user.Click(page, IDC_UART_USE));
  EXPECT_TRUE(events.empty());
  // Apply still reports success, but it must not add a record to hold the page's values.
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Configs().uarts.size(), 2u);
  EXPECT_EQ(Configs().uarts[0].id, "DID_A");
}
