// The GPIO page driven like a person: its port tabs, the pin rows and the
// interrupt dialog.
#include "pages/gpio_port_page.h"
#include "pages/gpio_view.h"
#include "pages/page_ids.h"
#include "pages/timer_gpio_page_ids.h"
#include "pages_fixture.h"

using namespace tz2100;

namespace {

// Descriptor of an unused pin: the default of a record's pin and the first entry of the function
// lists. Pages store such descriptors as text, so the tests compare them character by character.
const char kUnused[] = "1_0x00000000_255_255";
// Data of the "GPIO" entry in the list of port 0, pin 0. The hexadecimal part is a mask with the
// pin's bit, so the same choice has other data on other pins: pin 3 has 0x00000008.
const char kPin0Gpio[] = "0_0x00000001_0_0";

class GpioPageTest : public Tz2100PagesTest {
 protected:
  // Finds the first GPIO view. After a second project has been opened this is still the earlier
  // one; FindPage with index 1 gives the later.
  CGPIOView* View() { return FindPage<CGPIOView>(); }
  HWND Sheet() { return View()->GetSheet().GetSafeHwnd(); }
  // at() checks the index and throws, so a test asking for a tab that was not created fails there
  // and does not read past the pages.
  CPageGPIOPort* Port(int index) { return View()->GetPages().at(static_cast<size_t>(index)); }
  // Works because the sixteen control IDs of a column follow each other, so a row's control is the
  // column's first ID plus the pin index.
  HWND Row(int port, int firstId, int pin) { return Item(Port(port), firstId + pin); }
  // Returns a reference to the live configuration. Tests use it both to plant values before a page
  // loads them and to see what a page has stored.
  CGPIOPort& Record(int port) { return Configs().ports.ports[port]; }
  std::vector<std::string> Tabs() {
    std::vector<std::string> texts;
    CTabCtrl* tabs = View()->GetSheet().GetTabControl();
    for (int i = 0; i < tabs->GetItemCount(); ++i) texts.push_back(tabs->GetItemText(i).str());
    return texts;
  }
  // The enabled state of one row: function, direction, pull, output,
  // interrupt, input enable, drive.
  std::string RowStates(int port, int pin) {
    // One letter for each column, E for enabled. "EE--EEE" means that only pull and output cannot
    // be used. The column order is that of the list below, not that of the control IDs.
    std::string states;
    for (int first : {IDC_GPIO_FUNC0, IDC_GPIO_DIR0, IDC_GPIO_PULL0, IDC_GPIO_OUTPUT0, IDC_GPIO_INT0,
                      IDC_GPIO_IEN0, IDC_GPIO_DRIVE0})
      states += Enabled(Row(port, first, pin)) ? 'E' : '-';
    return states;
  }

  // The sample's register choices with the second item of each column that
  // offers only 0 and 1 carrying a value of its own, so that a value shown or
  // stored in another field's place does not pass for the right one.
  static Edits WithDistinctRegisterValues(Edits gpio) {
    // The replacements give the six columns the values 4 to 9. Together with 2, 1 and 3 for
    // direction, pull and drive, each of the nine fields that FillPins sets has a number of its
    // own. They go behind the caller's edits and change items only, so they also apply when a
    // caller has renamed the category around them.
    gpio.insert(gpio.end(),
                {{R"(<Item text="High" data="0x01"/>)", R"(<Item text="High" data="0x04"/>)"},
                 {R"(<Item text="有効" data="0x01"/>)", R"(<Item text="有効" data="0x05"/>)"},
                 {R"(<Item text="マスクする" data="0x01"/>)", R"(<Item text="マスクする" data="0x06"/>)"},
                 {R"(<Item text="High レベル / 立ち上がり" data="0x01"/>)",
                  R"(<Item text="High レベル / 立ち上がり" data="0x07"/>)"},
                 {R"(<Item text="エッジ検出" data="0x01"/>)", R"(<Item text="エッジ検出" data="0x08"/>)"},
                 {R"(<Item text="両エッジ" data="0x01"/>)", R"(<Item text="両エッジ" data="0x09"/>)"}});
    return gpio;
  }
  // Distinct values in every field of port 0's pin 5 and port 1's pin 2, each
  // one a choice of its column (WithDistinctRegisterValues) and none of them
  // the records' defaults.
  void FillPins() {
    for (int port : {0, 1}) {
      CGPIOPort& record = Record(port);
      const int pin = port == 0 ? 5 : 2;
      // The mask counts through both tabs of one GPIO. Pin 5 of port 0 is bit 5, or 0x20; pin 2 of
      // port 1 is bit 16 + 2 = 18, or 0x00040000.
      record.pins[pin] = port == 0 ? "0_0x00000020_0_0" : "0_0x00040000_0_0";
      record.pdr[pin] = 2;
      record.pcr[pin] = 1;
      record.cds[pin] = 3;
      record.podr[pin] = 4;
      record.ien[pin] = 5;
      record.imask[pin] = 6;
      record.intev[pin] = 7;
      record.intse[pin] = 8;
      record.intbe[pin] = 9;
    }
  }
  // What a person does who only looks: shows the view and both tabs, opens
  // pin 5's interrupt dialog and closes it with OK, and applies.
  void ShowBothTabsAndApply() {
    Show(View());
    // Has to be in place before the click, because the click opens a modal dialog and does not
    // return until that dialog is closed.
    PelkModalAnswer answer([&](CDialog& dialog) { EXPECT_TRUE(user.Click(Item(&dialog, IDOK))); });
    ASSERT_TRUE(user.Click(Row(0, IDC_GPIO_INT0, 5)));
    EXPECT_EQ(answer.Count(), 1);
    // Leaving a tab saves it and entering one loads it, so going there and back takes both pages
    // through storing and loading even before Apply.
    ASSERT_TRUE(user.SwitchTab(Sheet(), 1));
    ASSERT_TRUE(user.SwitchTab(Sheet(), 0));
    EXPECT_EQ(Apply(), 1);
  }
};

TEST_F(GpioPageTest, OneTabPerPortNamedByItsKeyWithItsRowNumbers) {
  NewProject();
  Show(View());
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"GPIO0_1", "GPIO0_2", "GPIO1_1", "GPIO1_2", "GPIO2_1",
                                              "GPIO2_2", "GPIO3_1", "GPIO3_2"}));
  EXPECT_FALSE(::IsWindowVisible(Item(View(), IDC_GPIO_SHEET_FRAME)));
  EXPECT_EQ(Text(Row(0, IDC_GPIO_LABEL0, 0)), "1");
  EXPECT_EQ(Text(Row(0, IDC_GPIO_LABEL0, 15)), "16");
  ASSERT_TRUE(user.SwitchTab(Sheet(), 1));
  // Two tabs share one GPIO, and the second continues the numbering: row 0 of tab 1 is 16 + 1 =
  // 17. Tab 6, GPIO3_1, is the first of its pair and starts at 1 again.
  EXPECT_EQ(Text(Row(1, IDC_GPIO_LABEL0, 0)), "17");
  EXPECT_EQ(Text(Row(1, IDC_GPIO_LABEL0, 15)), "32");
  ASSERT_TRUE(user.SwitchTab(Sheet(), 6));
  EXPECT_EQ(Text(Row(6, IDC_GPIO_LABEL0, 0)), "1");
  EXPECT_EQ(Text(Row(6, IDC_GPIO_LABEL0, 15)), "16");
}

TEST_F(GpioPageTest, TheGpioCountDecidesTheTabs) {
  // Three ports give the first three keys in order, so the second half of GPIO1 gets no tab.
  BuildWithSample({{R"(gpio="8")", R"(gpio="3")"}});
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"GPIO0_1", "GPIO0_2", "GPIO1_1"}));
}

TEST_F(GpioPageTest, AChipWithoutGpioHasAViewWithoutTabsThatStillApplies) {
  BuildWithSample({{R"(gpio="8")", R"(gpio="0")"}});
  // The page exists even with no ports; it has no tabs, and Apply must still report success.
  ASSERT_NE(View(), nullptr);
  Show(View());
  EXPECT_TRUE(View()->GetPages().empty());
  EXPECT_EQ(Apply(), 1);
}

TEST_F(GpioPageTest, TheRowControlIdsAreOneTableOfSixteenRecords) {
  NewProject();
  ASSERT_EQ(View()->GetPages().size(), 8u);
  ASSERT_EQ(CPageGPIOPort::s_pinControlIds.size(), 16u);
  // Each column covers sixteen IDs, so the values of one row lie 16 apart. Output (9147) comes
  // before pull (9163), the reverse of their order in the fields, which is where a mix-up would be
  // easiest.
  const PinControlIds& row3 = CPageGPIOPort::s_pinControlIds[3];
  EXPECT_EQ(row3.label, 9099);
  EXPECT_EQ(row3.function, 9115);
  EXPECT_EQ(row3.direction, 9131);
  EXPECT_EQ(row3.pull, 9163);
  EXPECT_EQ(row3.output, 9147);
  EXPECT_EQ(row3.interrupt, 9179);
  EXPECT_EQ(row3.inputEnable, 9195);
  EXPECT_EQ(row3.drive, 9211);
}

// Three conditions work together. Any function other than GPIO leaves only the function list
// usable, the direction "出力" adds the output value, and bit 0x10 of the pin's supsel adds the
// pull. The states are checked after each pick because they must follow at once, without Apply.
TEST_F(GpioPageTest, TheChosenFunctionAndDirectionDecideWhatTheRowOffers) {
  NewProject();
  Show(View());
  // An unused pin offers only its function.
  EXPECT_EQ(RowStates(0, 0), "E------");
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_FUNC0, 0), "GPIO"));
  EXPECT_EQ(RowStates(0, 0), "EEE-EEE");  // supsel 0x11: the pull may be chosen
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_DIR0, 0), "出力"));
  EXPECT_EQ(RowStates(0, 0), "EEEEEEE");
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_DIR0, 0), "入力"));
  EXPECT_EQ(RowStates(0, 0), "EEE-EEE");
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_FUNC0, 1), "GPIO"));
  EXPECT_EQ(RowStates(0, 1), "EE--EEE");  // supsel 0x01: no pull
  // Going from GPIO to a peripheral function has to disable the other columns again, not only
  // leave them as they were.
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_FUNC0, 1), "UART0 RXD"));
  EXPECT_EQ(RowStates(0, 1), "E------");
}

TEST_F(GpioPageTest, APullBitWrittenWithASignLetsThePullBeChosen) {
  // The first argument edits the chip settings and the second the GPIO settings file. +16 is read
  // as 0x10, the bit that allows a pull, so this pin now behaves like one with supsel 0x11.
  BuildWithSample({}, {{R"(<Pin symbol="CFG_P_1" supsel="0x01")", R"(<Pin symbol="CFG_P_1" supsel="+16")"}});
  Show(View());
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_FUNC0, 1), "GPIO"));
  EXPECT_EQ(RowStates(0, 1), "EEE-EEE");
}

TEST_F(GpioPageTest, AFunctionListThatIsNotEnabledDisablesTheWholeRow) {
  BuildWithSample({}, {{R"(<ComboBox name="IDC_CB_FUNC2" enable="true")",
                        R"(<ComboBox name="IDC_CB_FUNC2" enable="false")"}});
  // The record holds the GPIO function, which would normally enable the row. The disabled list
  // must win over it.
  Record(0).pins[2] = "0_0x00000004_0_0";
  Show(View());
  EXPECT_EQ(RowStates(0, 2), "-------");
  EXPECT_TRUE(Enabled(Row(0, IDC_GPIO_LABEL0, 2)));
}

TEST_F(GpioPageTest, ApplyStoresTheRowsAndUnknownValuesFallBackToTheFirstItem) {
  NewProject();
  // Planted before the view is shown, because showing a page is what loads the records into its
  // controls.
  Record(0).pins[0] = "9_no_such_function";
  Record(0).pdr[0] = 7;  // carried by no item
  Record(0).pins[3] = "0_0x00000008_0_0";
  Record(0).cds[3] = 3;
  Show(View());
  EXPECT_EQ(Text(Row(0, IDC_GPIO_FUNC0, 0)), "未使用");
  EXPECT_EQ(Text(Row(0, IDC_GPIO_DIR0, 0)), "入力");
  EXPECT_EQ(Text(Row(0, IDC_GPIO_FUNC0, 3)), "GPIO");
  EXPECT_EQ(Text(Row(0, IDC_GPIO_DRIVE0, 3)), "12mA");
  EXPECT_FALSE(user.PickComboItem(Row(0, IDC_GPIO_PULL0, 3), "プルダウン"));  // supsel 0x01: disabled
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_IEN0, 3), "有効"));
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_DIR0, 3), "出力"));
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_OUTPUT0, 3), "High"));
  // The picks have changed only the controls so far; the record follows on Apply or when the tab
  // is left.
  EXPECT_EQ(Record(0).ien[3], 0);  // not before the write-back

  EXPECT_EQ(Apply(), 1);
  // The fallback is not just displayed. Apply stores the first item shown, so the unknown function
  // becomes the unused descriptor and the direction 7 becomes 0.
  EXPECT_EQ(Record(0).pins[0], kUnused);
  EXPECT_EQ(Record(0).pdr[0], 0);
  EXPECT_EQ(Record(0).pins[3], "0_0x00000008_0_0");
  EXPECT_EQ(Record(0).pdr[3], 2);
  EXPECT_EQ(Record(0).podr[3], 1);
  EXPECT_EQ(Record(0).ien[3], 1);
  EXPECT_EQ(Record(0).cds[3], 3);
  EXPECT_EQ(Record(0).pcr[3], 0);
}

TEST_F(GpioPageTest, SwitchingTabsSavesThePageLeftAndReloadsThePageEntered) {
  NewProject();
  // No list offers this text. If Apply also wrote pages that were never shown, it would be
  // replaced by the first item's data.
  Record(5).pins[3] = "custom";  // port 5's tab is never shown
  Show(View());
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_FUNC0, 0), "GPIO"));
  EXPECT_EQ(Record(0).pins[0], kUnused);
  ASSERT_TRUE(user.SwitchTab(Sheet(), 1));
  EXPECT_EQ(Record(0).pins[0], kPin0Gpio);

  // Changed while tab 0 is hidden, so the new direction can appear only if entering the tab reads
  // the record again.
  Record(0).pdr[0] = 2;
  ASSERT_TRUE(user.SwitchTab(Sheet(), 0));
  EXPECT_EQ(Text(Row(0, IDC_GPIO_DIR0, 0)), "出力");
  // Reloading must also work out the enabled states again: the direction now read is output, so
  // the output list is usable.
  EXPECT_TRUE(Enabled(Row(0, IDC_GPIO_OUTPUT0, 0)));

  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Record(5).pins[3], "custom");
}

TEST_F(GpioPageTest, TheInterruptDialogStoresItsChoicesOnOkAtOnce) {
  NewProject();
  Record(0).pins[0] = kPin0Gpio;
  // One choice differs from the first item beforehand, which shows that the dialog loads the
  // record and that a list left alone keeps its value on OK.
  Record(0).intse[0] = 1;
  Show(View());
  std::vector<std::string> shown;
  PelkModalAnswer answer([&](CDialog& dialog) {
    for (int id : {IDC_GPIO_IMASK, IDC_GPIO_INTEV, IDC_GPIO_INTSE, IDC_GPIO_INTBE})
      shown.push_back(Text(Item(&dialog, id)));
    EXPECT_TRUE(user.PickComboItem(Item(&dialog, IDC_GPIO_IMASK), "マスクする"));
    EXPECT_TRUE(user.PickComboItem(Item(&dialog, IDC_GPIO_INTBE), "両エッジ"));
    EXPECT_TRUE(user.Click(Item(&dialog, IDOK)));
  });
  ASSERT_TRUE(user.Click(Row(0, IDC_GPIO_INT0, 0)));
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"マスクしない", "Low レベル / 立ち下がり", "エッジ検出", "片エッジ"}));
  // No Apply comes before these checks: OK in the dialog writes straight to the record, unlike the
  // lists on the page.
  EXPECT_EQ(Record(0).imask[0], 1);
  EXPECT_EQ(Record(0).intev[0], 0);
  EXPECT_EQ(Record(0).intse[0], 1);
  EXPECT_EQ(Record(0).intbe[0], 1);
}

TEST_F(GpioPageTest, EnterAndEscapeLeaveTheInterruptDialogOpenAndCancelChangesNothing) {
  NewProject();
  Record(0).pins[0] = kPin0Gpio;
  Show(View());
  bool stillOpen = false;
  PelkModalAnswer answer([&](CDialog& dialog) {
    EXPECT_TRUE(user.PickComboItem(Item(&dialog, IDC_GPIO_INTEV), 1));
    // A standard MFC dialog closes with OK on Enter and with Cancel on Escape. This one must
    // ignore both, so that a key pressed in a list does not end it.
    EXPECT_TRUE(user.PressKey(Item(&dialog, IDC_GPIO_INTEV), VK_RETURN));
    EXPECT_TRUE(user.PressKey(Item(&dialog, IDC_GPIO_INTEV), VK_ESCAPE));
    // Recorded while the handler runs, since the dialog is gone once the click below returns.
    stillOpen = ::IsWindow(dialog.m_hWnd) && dialog.IsModal();
    EXPECT_TRUE(user.Click(Item(&dialog, IDCANCEL)));
  });
  ASSERT_TRUE(user.Click(Row(0, IDC_GPIO_INT0, 0)));
  EXPECT_TRUE(stillOpen);
  // Item 1 was picked before Cancel, so a 0 here shows that the choice was dropped.
  EXPECT_EQ(Record(0).intev[0], 0);
}

TEST_F(GpioPageTest, PagesOfAnEarlierProjectKeepWorkingAfterTheSettingsAreReadAgain) {
  NewProject();
  CGPIOView* first = View();
  NewProject();  // reads the GPIO settings again and appends a second set
  // Makes sure there really is a second view; otherwise the steps below would test the current
  // page and not an earlier one.
  ASSERT_NE(FindPage<CGPIOView>(1), nullptr);
  Show(first);
  ASSERT_TRUE(user.PickComboItem(Item(first->GetPages()[0], IDC_GPIO_FUNC0), "GPIO"));
  EXPECT_TRUE(Enabled(Item(first->GetPages()[0], IDC_GPIO_DIR0)));
  ASSERT_TRUE(user.SwitchTab(first->GetSheet().GetSafeHwnd(), 2));
  // What the earlier page saves on leaving its tab arrives in the configuration in use now.
  EXPECT_EQ(Record(0).pins[0], kPin0Gpio);
  EXPECT_EQ(Text(Item(first->GetPages()[2], IDC_GPIO_DRIVE0)), "2mA");
}

TEST_F(GpioPageTest, FunctionsAndRegisterValuesAreSelectedByTheItemCarryingThemNotByAPrefix) {
  // Pin 0's first function is "GPIO unused", which begins with "GPIO"; the
  // direction's first item "出力 (既定)" begins with "出力".
  BuildWithSample({}, {{R"(<Item text="未使用" data="1_0x00000000_255_255"/>)",
                        R"(<Item text="GPIO unused" data="1_0x00000000_255_255"/>)"},
                       {R"(<Item text="入力" data="0x00"/>)", "<Item text=\"出力 (既定)\" data=\"0x00\"/>"}});
  Record(0).pins[0] = kPin0Gpio;
  Record(0).pdr[0] = 2;
  Show(View());
  // A combo box search with CB_SELECTSTRING takes the first item that begins with the text, so
  // looking for "GPIO" could stop at "GPIO unused". The selection has to go by the item's data.
  EXPECT_EQ(Text(Row(0, IDC_GPIO_FUNC0, 0)), "GPIO");
  EXPECT_EQ(Text(Row(0, IDC_GPIO_DIR0, 0)), "出力");
  EXPECT_EQ(RowStates(0, 0), "EEEEEEE");
  // Applying without a change would store the wrong data if a similar item had been selected, so
  // the record is checked again afterwards.
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Record(0).pins[0], kPin0Gpio);
  EXPECT_EQ(Record(0).pdr[0], 2);
}

TEST_F(GpioPageTest, ShowingAndApplyingKeepsEveryValueWithOrWithoutTheSettings) {
  // Each case takes away a part of the settings the page builds its lists from. A column without a
  // list has nothing to choose from, and its stored values must survive showing and applying.
  const struct {
    const char* what;
    Edits settings;
    Edits gpio;
  } cases[] = {
      {"nothing", {}, {}},
      {"the whole GPIO settings file",
       {{"<port>TZ2100_gpio.ormel.xml</port>", "<port>no_such_gpio.xml</port>"}},
       {}},
      {"port 1", {}, {{R"(<Category name="GPIO0_2">)", R"(<Category name="GPIO9_9">)"}}},
      {"every register column and interrupt choice",
       {},
       {{R"(<Category name="PDR">)", R"(<Category name="xPDR">)"},
        {R"(<Category name="PCR">)", R"(<Category name="xPCR">)"},
        {R"(<Category name="PODR">)", R"(<Category name="xPODR">)"},
        {R"(<Category name="IEN">)", R"(<Category name="xIEN">)"},
        {R"(<Category name="CDS_CTL">)", R"(<Category name="xCDS_CTL">)"},
        {R"(<Category name="IMASK">)", R"(<Category name="xIMASK">)"},
        {R"(<Category name="INTEV">)", R"(<Category name="xINTEV">)"},
        {R"(<Category name="INTSE">)", R"(<Category name="xINTSE">)"},
        {R"(<Category name="INTBE">)", R"(<Category name="xINTBE">)"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWithSample(c.settings, WithDistinctRegisterValues(c.gpio));
    FillPins();
    // A copy, not a reference: Apply writes into the configuration, and comparing that with itself
    // would prove nothing.
    const CGPIOPortSet before = Configs().ports;
    ShowBothTabsAndApply();
    // All eight ports are compared, not just the two that were filled, so a page that writes into
    // another port's record is caught as well.
    for (int port = 0; port < 8; ++port) {
      const CGPIOPort& a = before.ports[port];
      const CGPIOPort& b = Configs().ports.ports[port];
      for (int pin = 0; pin < 16; ++pin) {
        EXPECT_EQ(b.pins[pin], a.pins[pin]) << port << "/" << pin;
        EXPECT_EQ(b.pdr[pin], a.pdr[pin]) << port << "/" << pin;
        EXPECT_EQ(b.pcr[pin], a.pcr[pin]) << port << "/" << pin;
        EXPECT_EQ(b.podr[pin], a.podr[pin]) << port << "/" << pin;
        EXPECT_EQ(b.ien[pin], a.ien[pin]) << port << "/" << pin;
        EXPECT_EQ(b.cds[pin], a.cds[pin]) << port << "/" << pin;
        EXPECT_EQ(b.imask[pin], a.imask[pin]) << port << "/" << pin;
        EXPECT_EQ(b.intev[pin], a.intev[pin]) << port << "/" << pin;
        EXPECT_EQ(b.intse[pin], a.intse[pin]) << port << "/" << pin;
        EXPECT_EQ(b.intbe[pin], a.intbe[pin]) << port << "/" << pin;
      }
    }
  }
}

TEST_F(GpioPageTest, APageOfAnEarlierProjectReadsTheListItShowsAndRefillsItWhenShown) {
  NewProject();
  CGPIOView* first = View();
  Show(first);
  ASSERT_TRUE(user.PickComboItem(Row(0, IDC_GPIO_FUNC0, 0), "GPIO"));
  // A second project whose pin 0 no longer offers GPIO: the earlier page stays
  // on display and applies the function it shows.
  BuildWithSample({}, {{R"(<Item text="GPIO" data="0_0x00000001_0_0"/>)", ""}});
  ASSERT_NE(FindPage<CGPIOView>(1), nullptr);
  // The new settings no longer offer GPIO for this pin, but the page still displays its earlier
  // list. It has to take the data from that list; the same position in the new list would mean
  // another function.
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Record(0).pins[0], kPin0Gpio);

  // Shown again, it offers the new list and selects the stored function in it.
  Record(0).pins[0] = "1_0x00000001_1_0";
  Show(first);
  const HWND function = Item(first->GetPages()[0], IDC_GPIO_FUNC0);
  // Two entries are left, the unused one and UART0 TXD, so the list was filled again when the view
  // was shown.
  EXPECT_EQ(::SendMessageA(function, CB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(Text(function), "UART0 TXD");
  EXPECT_EQ(Apply(), 1);
  EXPECT_EQ(Record(0).pins[0], "1_0x00000001_1_0");
}

TEST_F(GpioPageTest, APageOfAnEarlierProjectRefillsRegisterListsThatChangedAndKeepsColumnsThatAreGone) {
  NewProject();
  CGPIOView* first = View();
  Record(0).pins[3] = "0_0x00000008_0_0";
  Record(0).podr[3] = 1;
  Show(first);
  const HWND output = Item(first->GetPages()[0], IDC_GPIO_OUTPUT0 + 3);
  const HWND drive = Item(first->GetPages()[0], IDC_GPIO_DRIVE0 + 3);
  ASSERT_EQ(Text(output), "High");
  // A second project whose drive column offers one more choice and whose
  // output column is not described.
  BuildWithSample({}, {{R"(<Item text="12mA" data="0x03"/>)",
                        R"(<Item text="12mA" data="0x03"/><Item text="16mA" data="0x04"/>)"},
                       {R"(<Category name="PODR">)", R"(<Category name="xPODR">)"}});
  // The second project's record is given values that tell the outcomes apart: drive 4 exists only
  // in the new list, and output 7 is offered by no list.
  Record(0).pins[3] = "0_0x00000008_0_0";
  Record(0).cds[3] = 4;
  Record(0).podr[3] = 7;

  Show(first);
  // The four choices of the sample and the added 16mA make five.
  EXPECT_EQ(::SendMessageA(drive, CB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(Text(drive), "16mA");
  // The output list still shows the choice of the earlier settings; it stands
  // for nothing now.
  ASSERT_EQ(Text(output), "High");
  EXPECT_EQ(Apply(), 1);
  // The drive list has been refilled, so its selection counts and 4 is stored again.
  EXPECT_EQ(Record(0).cds[3], 4);
  // Reading the output list would store 1 for "High". Its column is no longer described, so the
  // value in the record stays as it was.
  EXPECT_EQ(Record(0).podr[3], 7);
}

}  // namespace
