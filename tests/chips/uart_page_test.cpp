// The UART page of either library driven like a person, with the device,
// event flag and interrupt service routines each channel keeps at the host.
// Run for each chip (chips_under_test.h);
// the clock, which only the TZ2100's channels have, is tested there.
#include "chips_under_test.h"
#include "pages/page_ids.h"
#include "pages/uart_view.h"
#include "win/message_box.h"

namespace {

using Events = std::vector<std::string>;

// The lines channel 0's objects produce in events, without their leading verb. The tests compare
// whole vectors, so the order is part of the expectation: device first, then event flag, then
// interrupt service routine.
const Events kUart0Objects{"Device uart0", "EventFlag uart0_flg", "Isr uart0_rx"};

// Builds the expected event lines for one action on every object. Only entries that begin with
// "Isr" get the level appended, so "add" with level "176" gives "add Device uart0", "add EventFlag
// uart0_flg" and "add Isr uart0_rx 176".
Events Prefixed(const char* verb, const Events& objects, const char* level) {
  Events lines;
  for (const std::string& object : objects)
    lines.push_back(std::string(verb) + " " + object +
                    (object.rfind("Isr", 0) == 0 ? std::string(" ") + level : ""));
  return lines;
}

// Each case runs once per chip, named after it.
template <typename Chip>
class UartPageTest : public ChipPagesTestOf<Chip> {
 protected:
  CUartView* Page(int channel = 0) { return this->template FindPage<CUartView>(channel); }
  HWND Control(int id, int channel = 0) { return this->Item(this->Page(channel), id); }
};
TYPED_TEST_SUITE(UartPageTest, ChipsUnderTest, ChipNames);

TYPED_TEST(UartPageTest, EachChannelHasItsOwnPageAndCaption) {
  this->NewProject();
  for (int channel = 0; channel < 4; ++channel) {
    ASSERT_NE(this->Page(channel), nullptr);
    EXPECT_EQ(this->Page(channel)->GetChannel(), channel);
    EXPECT_EQ(this->Text(this->Control(IDC_UART_GROUP, channel)), "UART" + std::to_string(channel));
    EXPECT_EQ(
        this->Manager().GetEntry(static_cast<unsigned>(this->IndexOf(this->Page(channel))))->caption.str(),
        "UART" + std::to_string(channel));
  }
}

TYPED_TEST(UartPageTest, ShowsTheRecordWithTheTriggerItemsCarryingItsLevels) {
  this->NewProject();
  CUart& uart = this->Configs().uarts[0];
  uart.id = "DID_CONSOLE";
  uart.level = 176;
  uart.txBuffer = 2048;
  uart.rxBuffer = 512;
  uart.xoff = 384;
  uart.xon = 64;
  uart.rxTrigger = 8;
  uart.txTrigger = 4;
  this->Show(this->Page());
  const std::pair<int, const char*> texts[] = {{IDC_UART_ID, "DID_CONSOLE"}, {IDC_UART_LEVEL, "176"},
                                               {IDC_UART_TXBUF, "2048"},     {IDC_UART_RXBUF, "512"},
                                               {IDC_UART_XOFF, "384"},       {IDC_UART_XON, "64"}};
  for (const auto& text : texts) EXPECT_EQ(this->Text(this->Control(text.first)), text.second) << text.first;
  EXPECT_EQ(this->Text(this->Control(IDC_UART_RXTRG)), "8バイト");
  EXPECT_EQ(this->Text(this->Control(IDC_UART_TXTRG)), "4バイト");
  EXPECT_TRUE(this->Checked(this->Control(IDC_UART_USE)));
  EXPECT_TRUE(this->Checked(this->Control(IDC_UART_FIFO)));
  EXPECT_EQ(this->events, Prefixed("add", kUart0Objects, "176"));
}

TYPED_TEST(UartPageTest, TheDefaultsShowExactlyAndApplyKeepsThem) {
  this->NewProject();
  const CUart before = this->Configs().uarts[0];
  ASSERT_EQ(before.rxTrigger, 14);
  ASSERT_EQ(before.txTrigger, 2);
  this->Show(this->Page());
  EXPECT_EQ(this->Text(this->Control(IDC_UART_RXTRG)), "14バイト");
  EXPECT_EQ(this->Text(this->Control(IDC_UART_TXTRG)), "2バイト");
  EXPECT_EQ(this->Text(this->Control(IDC_UART_XOFF)), "768");
  EXPECT_EQ(this->Text(this->Control(IDC_UART_XON)), "128");
  EXPECT_EQ(this->Apply(), 1);
  const CUart& after = this->Configs().uarts[0];
  EXPECT_EQ(after.id, before.id);
  EXPECT_EQ(after.level, before.level);
  EXPECT_EQ(after.txBuffer, before.txBuffer);
  EXPECT_EQ(after.rxBuffer, before.rxBuffer);
  EXPECT_EQ(after.xoff, before.xoff);
  EXPECT_EQ(after.xon, before.xon);
  EXPECT_EQ(after.fifo, before.fifo);
  EXPECT_EQ(after.rxTrigger, 14);
  EXPECT_EQ(after.txTrigger, 2);
  EXPECT_EQ(after.enable, before.enable);
}

TYPED_TEST(UartPageTest, TheUseCheckBoxMovesTheObjectsAtOnceAndTheFlagOnlyOnApply) {
  this->NewProject();
  this->Show(this->Page());
  this->events.clear();
  ASSERT_TRUE(this->user.Click(this->Control(IDC_UART_USE)));
  EXPECT_EQ(this->events, Prefixed("remove", kUart0Objects, "224"));
  EXPECT_TRUE(this->Configs().uarts[0].enable);
  for (int id : {IDC_UART_ID, IDC_UART_LEVEL, IDC_UART_LEVEL_SPIN, IDC_UART_TXBUF, IDC_UART_XON_SPIN,
                 IDC_UART_FIFO, IDC_UART_RXTRG, IDC_UART_TXTRG})
    EXPECT_FALSE(this->Enabled(this->Control(id))) << id;

  // Showing the page again puts the check box back to the stored flag.
  this->events.clear();
  this->Show(this->Page());
  EXPECT_TRUE(this->Checked(this->Control(IDC_UART_USE)));
  EXPECT_EQ(this->events, Prefixed("add", kUart0Objects, "224"));

  ASSERT_TRUE(this->user.Click(this->Control(IDC_UART_USE)));
  EXPECT_EQ(this->Apply(), 1);
  EXPECT_FALSE(this->Configs().uarts[0].enable);
  this->events.clear();
  ASSERT_TRUE(this->user.Click(this->Control(IDC_UART_USE)));
  EXPECT_EQ(this->events, Prefixed("add", kUart0Objects, "224"));
  EXPECT_TRUE(this->Enabled(this->Control(IDC_UART_ID)));
}

TYPED_TEST(UartPageTest, AValidLevelUpdatesTheObjectsAsItIsTyped) {
  this->NewProject();
  this->Show(this->Page());
  this->events.clear();
  ASSERT_TRUE(this->user.ReplaceText(this->Control(IDC_UART_LEVEL), "96"));  // 9 is below the range
  EXPECT_EQ(this->events, Prefixed("update", kUart0Objects, "96"));
  EXPECT_EQ(this->Configs().uarts[0].level, 96);

  this->events.clear();
  ASSERT_TRUE(this->user.ReplaceText(this->Control(IDC_UART_LEVEL), "2"));
  EXPECT_TRUE(this->events.empty());
  ASSERT_TRUE(this->user.Focus(this->Control(IDC_UART_TXBUF)));
  EXPECT_EQ(this->Text(this->Control(IDC_UART_LEVEL)), "16");
  EXPECT_EQ(this->Configs().uarts[0].level, 16);
  EXPECT_EQ(this->events, Prefixed("update", kUart0Objects, "16"));
}

TYPED_TEST(UartPageTest, OtherValuesWaitForApplyAndAreNotNormalised) {
  this->NewProject();
  this->Show(this->Page());
  ASSERT_TRUE(this->user.ReplaceText(this->Control(IDC_UART_TXBUF), "5000"));
  ASSERT_TRUE(this->user.ReplaceText(this->Control(IDC_UART_RXBUF), "9"));  // below its range
  ASSERT_TRUE(this->user.Focus(this->Control(IDC_UART_XOFF)));
  EXPECT_EQ(this->Text(this->Control(IDC_UART_RXBUF)), "9");
  this->Show(this->template FindPage<CUartView>(1));
  EXPECT_EQ(this->Configs().uarts[0].txBuffer, 1024);

  this->Show(this->Page());  // reloads the record
  EXPECT_EQ(this->Text(this->Control(IDC_UART_TXBUF)), "1024");
  ASSERT_TRUE(this->user.ReplaceText(this->Control(IDC_UART_TXBUF), "5000"));
  ASSERT_TRUE(this->user.ReplaceText(this->Control(IDC_UART_XON), "100"));
  ASSERT_TRUE(this->user.ReplaceText(this->Control(IDC_UART_ID), "DID_SERIAL-1"));
  ASSERT_TRUE(this->user.PickComboItem(this->Control(IDC_UART_RXTRG), "4バイト"));
  ASSERT_TRUE(this->user.PickComboItem(this->Control(IDC_UART_TXTRG), "8バイト"));
  EXPECT_EQ(this->Apply(), 1);
  const CUart& uart = this->Configs().uarts[0];
  EXPECT_EQ(uart.txBuffer, 5000);
  EXPECT_EQ(uart.xon, 100);
  EXPECT_EQ(uart.id, "DID_SERIAL-1");
  EXPECT_EQ(uart.rxTrigger, 4);
  EXPECT_EQ(uart.txTrigger, 8);
}

TYPED_TEST(UartPageTest, TheTriggerListsFollowTheFifoCheckBoxAtOnce) {
  this->NewProject();
  this->Show(this->Page());
  ASSERT_TRUE(this->Enabled(this->Control(IDC_UART_RXTRG)));
  ASSERT_TRUE(this->user.Click(this->Control(IDC_UART_FIFO)));
  EXPECT_FALSE(this->Enabled(this->Control(IDC_UART_RXTRG)));
  EXPECT_FALSE(this->Enabled(this->Control(IDC_UART_TXTRG)));
  EXPECT_TRUE(this->Configs().uarts[0].fifo);
  ASSERT_TRUE(this->user.Click(this->Control(IDC_UART_FIFO)));
  EXPECT_TRUE(this->Enabled(this->Control(IDC_UART_RXTRG)));
  EXPECT_TRUE(this->Enabled(this->Control(IDC_UART_TXTRG)));
  ASSERT_TRUE(this->user.Click(this->Control(IDC_UART_FIFO)));
  EXPECT_EQ(this->Apply(), 1);
  EXPECT_FALSE(this->Configs().uarts[0].fifo);
}

TYPED_TEST(UartPageTest, TheIdentifierAcceptsOnlyItsCharacters) {
  this->NewProject();
  this->Show(this->Page());
  const HWND id = this->Control(IDC_UART_ID);
  ASSERT_TRUE(this->user.ReplaceText(id, "Ab-_7"));
  EXPECT_EQ(this->Text(id), "Ab-_7");
  const unsigned beeps = PelkBeepCount();
  ASSERT_TRUE(this->user.Type(id, ". "));
  EXPECT_EQ(this->Text(id), "Ab-_7");
  EXPECT_EQ(PelkBeepCount(), beeps + 2);
}

TYPED_TEST(UartPageTest, AChannelWithoutARecordReadsWritesAndSendsNothing) {
  this->NewProject();
  this->Configs().uarts.resize(2);
  this->Show(this->Page(3));
  EXPECT_TRUE(this->events.empty());
  ASSERT_TRUE(this->user.Click(this->Control(IDC_UART_USE, 3)));
  ASSERT_TRUE(this->user.ReplaceText(this->Control(IDC_UART_LEVEL, 3), "32"));
  EXPECT_TRUE(this->events.empty());
  EXPECT_EQ(this->Apply(), 1);
  EXPECT_EQ(this->Configs().uarts.size(), 2u);
}

TYPED_TEST(UartPageTest, AChannelTheSettingsLackShowsItsRecordWithEverythingButTheUseDisabled) {
  this->BuildWithSample({{R"(uart="4")", R"(uart="5")"}});
  ASSERT_EQ(this->Configs().uarts.size(), 5u);
  this->Configs().uarts[4].id = "DID_EXTRA";
  this->Configs().uarts[4].enable = true;
  this->Show(this->Page(4));
  EXPECT_EQ(this->Text(this->Control(IDC_UART_GROUP, 4)), "UART4");
  EXPECT_EQ(this->Text(this->Control(IDC_UART_ID, 4)), "DID_EXTRA");
  EXPECT_TRUE(this->Enabled(this->Control(IDC_UART_USE, 4)));
  for (int id : {IDC_UART_ID, IDC_UART_LEVEL, IDC_UART_XON, IDC_UART_FIFO, IDC_UART_RXTRG})
    EXPECT_FALSE(this->Enabled(this->Control(id, 4))) << id;
  // No channel element, so no objects to declare.
  EXPECT_TRUE(this->events.empty());
}

// The receive trigger list of channel 0 with items whose texts begin with
// one another: "1" is the start of "14".
const std::vector<std::pair<std::string, std::string>> kPrefixTriggers{{R"(<Item text="1バイト" data="1"/>
            <Item text="4バイト" data="4"/>
            <Item text="8バイト" data="8"/>
            <Item text="14バイト" data="0x0e"/>)",
                                                                        R"(<Item text="14" data="14"/>
            <Item text="8" data="8"/>
            <Item text="4" data="4"/>
            <Item text="1" data="1"/>)"}};

TYPED_TEST(UartPageTest, ATriggerIsSelectedByTheItemCarryingItNotByAPrefixOfItsText) {
  const struct {
    int stored;
    int position;
    const char* text;
  } cases[] = {{14, 0, "14"}, {8, 1, "8"}, {4, 2, "4"}, {1, 3, "1"}};
  this->BuildWithSample(kPrefixTriggers);
  for (const auto& c : cases) {
    this->Configs().uarts[0].rxTrigger = c.stored;
    this->Show(this->Page());
    EXPECT_EQ(this->Selection(this->Control(IDC_UART_RXTRG)), c.position) << c.stored;
    EXPECT_EQ(this->Text(this->Control(IDC_UART_RXTRG)), c.text) << c.stored;
    EXPECT_EQ(this->Apply(), 1);
    EXPECT_EQ(this->Configs().uarts[0].rxTrigger, c.stored);
  }
}

TYPED_TEST(UartPageTest, ATriggerNoItemCarriesLeavesTheSelectionAndNothingSelectedKeepsTheLevel) {
  // The description selects its fourth item: a level no item carries shows
  // it and is stored as that item's on apply.
  this->NewProject();
  this->Configs().uarts[0].rxTrigger = 3;
  this->Show(this->Page());
  EXPECT_EQ(this->Text(this->Control(IDC_UART_RXTRG)), "14バイト");
  EXPECT_EQ(this->Apply(), 1);
  EXPECT_EQ(this->Configs().uarts[0].rxTrigger, 14);

  // A description selecting no item at all: the stored level stays.
  this->BuildWithSample({{R"(<ComboBox name="IDC_CB_RTRG" selectedindex="3">)",
                          R"(<ComboBox name="IDC_CB_RTRG" selectedindex="9">)"}});
  this->Configs().uarts[0].rxTrigger = 3;
  this->Configs().uarts[0].txTrigger = 8;
  this->Show(this->Page());
  EXPECT_EQ(this->Selection(this->Control(IDC_UART_RXTRG)), CB_ERR);
  EXPECT_EQ(this->Apply(), 1);
  EXPECT_EQ(this->Configs().uarts[0].rxTrigger, 3);
  EXPECT_EQ(this->Configs().uarts[0].txTrigger, 8);
}

TYPED_TEST(UartPageTest, APastedNegativeNumberWrapsAsAnUnsignedReadingAndComesBackUnchanged) {
  // The edits take digits only when typed; a paste or a project brings a
  // sign. The number is read unsigned, so -5 is 4294967291: out of the
  // level's range while typed, and the same 32 bits in the record on apply.
  this->NewProject();
  this->Show(this->Page());
  this->events.clear();
  for (const auto& paste : {std::make_pair(IDC_UART_XON, "-5"), std::make_pair(IDC_UART_LEVEL, "-16")}) {
    ASSERT_TRUE(this->user.Focus(this->Control(paste.first)));
    ::SendMessageA(this->Control(paste.first), EM_SETSEL, 0, -1);  // the whole text, as a drag would
    ASSERT_TRUE(this->user.Paste(this->Control(paste.first), paste.second));
    EXPECT_EQ(this->Text(this->Control(paste.first)), paste.second);
  }
  EXPECT_EQ(this->Configs().uarts[0].level, 224);
  EXPECT_TRUE(this->events.empty());
  EXPECT_EQ(this->Apply(), 1);
  EXPECT_EQ(this->Configs().uarts[0].level, -16);
  EXPECT_EQ(this->Configs().uarts[0].xon, -5);
  // Leaving the level edit clamps the wrapped number to the range's top.
  ASSERT_TRUE(this->user.Focus(this->Control(IDC_UART_XON)));
  EXPECT_EQ(this->Text(this->Control(IDC_UART_LEVEL)), "240");
  EXPECT_EQ(this->Configs().uarts[0].level, 240);

  // Negative values from a project are shown and applied back unchanged.
  this->Configs().uarts[0].level = -16;
  this->Configs().uarts[0].xon = -5;
  this->Show(this->Page());
  EXPECT_EQ(this->Text(this->Control(IDC_UART_LEVEL)), "-16");
  EXPECT_EQ(this->Text(this->Control(IDC_UART_XON)), "4294967291");
  EXPECT_EQ(this->Apply(), 1);
  EXPECT_EQ(this->Configs().uarts[0].level, -16);
  EXPECT_EQ(this->Configs().uarts[0].xon, -5);
}

}  // namespace
