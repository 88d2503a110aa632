// The TZ2000's parameter answers: the Cortex-A9 layer's CPU,
// interrupt-controller and private-timer keys, the UART keys, and what goes
// to the host.
#include "plugin_fixture.h"

// Loads settings into the document, in places changes the configuration directly, and asks for
// values by key. QueryInt and QueryText keep the call's return value in lastAnswer, which the next
// query overwrites, so it is checked straight after the query it belongs to. Queries the document
// does not answer itself reach the recording host, whose messages are cleared before a query whose
// forwarding is counted.
TEST_F(Tz2000PluginTest, EveryKeyOnTheSampleSettings) {
  ASSERT_TRUE(LoadSampleSettings());
  struct IntCase {
    const char* key;
    int index;
    int value;
  } ints[] = {
      {"CFG_CPUID", 0, 72100},   {"CFG_CPU_CORE_COUNT", 0, 2},  {"CFG_CPU_COREID", 1, 1},
      {"CFG_INTC_PBIT", 0, 4},   {"CFG_INTC_PM", 0, 0xF0},      {"CFG_INTC_PMAX", 0, 240},
      {"CFG_INTC_PS", 0, 16},    {"CFG_INTC_PMIN", 0, 16},      {"CFG_TIM_USE", 0, 1},
      {"CFG_TIM_IPL", 0, 240},   {"CFG_TIM_CLK", 0, 200000000}, {"CFG_PERIPH_UART", 0, 4},
      {"CFG_UART_COUNT", 0, 4},  {"CFG_PERIPH_UART_USE", 0, 1}, {"CFG_UART_USE", 1, 0},
      {"CFG_UART_IPL", 2, 224},  {"CFG_UART_TXBUFSZ", 0, 1024}, {"CFG_UART_RXBUFSZ", 0, 1024},
      {"CFG_UART_XOFF", 0, 768}, {"CFG_UART_XON", 0, 128},      {"CFG_UART_RTRG", 0, 14},
      {"CFG_UART_TTRG", 0, 2},   {"CFG_UART_FIFO", 0, 1},       {"CFG_IMASK_MAX", 0, 240},
  };
  for (const IntCase& c : ints) {
    EXPECT_EQ(QueryInt(c.key, c.index), c.value) << c.key;
    EXPECT_EQ(lastAnswer, 1) << c.key;
  }
  struct TextCase {
    const char* key;
    int index;
    const char* value;
  } texts[] = {
      {"CFG_CPU_TARGET", 0, "EVB"},
      {"CFG_CPU_CORE", 1, "Core1"},
      {"CFG_CPU_CORE_DIR", 1, ""},
      {"CFG_INTC_INIT", 0, "tz2000_intc_init"},
      {"CFG_TIM_INIT", 0, "tz2000_ptimer_init"},
      {"CFG_UARTID", 3, "DID_UART3"},
      {"CFG_PERIPH_UARTID", 1, "DID_UART1"},
      {"CFG_UART_INIT", 0, "tz2000_uart_init"},
      {"CFG_UART_REG", 2, "0xE0003000"},
  };
  for (const TextCase& c : texts) {
    EXPECT_EQ(QueryText(c.key, c.index), c.value) << c.key;
    EXPECT_EQ(lastAnswer, 1) << c.key;
  }
  Configs().uarts[0].fifo = false;
  EXPECT_EQ(QueryInt("CFG_UART_FIFO"), 0);
}

// With n bits from 1 to 8 the step is 256 >> n and the mask, also the highest level, is 256 minus
// the step: 4 bits give 16 and 0xF0, 1 bit gives 128 and 0x80. Outside that range mask, step and
// limits are 0, while CFG_INTC_PBIT still answers the raw number.
TEST_F(Tz2000PluginTest, PriorityValuesFollowTheBitCount) {
  ASSERT_TRUE(LoadSampleSettings());
  struct Case {
    int bits, mask, step, lowest;
  } cases[] = {{1, 0x80, 128, 128}, {4, 0xF0, 16, 16}, {8, 0xFF, 1, 1},
               {0, 0, 0, 0},        {9, 0, 0, 0},      {-3, 0, 0, 0}};
  for (const Case& c : cases) {
    Configs().intc.bits = c.bits;
    EXPECT_EQ(QueryInt("CFG_INTC_PBIT"), c.bits);
    EXPECT_EQ(QueryInt("CFG_INTC_PM"), c.mask) << c.bits;
    EXPECT_EQ(QueryInt("CFG_INTC_PMAX"), c.mask) << c.bits;
    EXPECT_EQ(QueryInt("CFG_INTC_PS"), c.step) << c.bits;
    EXPECT_EQ(QueryInt("CFG_INTC_PMIN"), c.lowest) << c.bits;
  }
}

TEST_F(Tz2000PluginTest, KeysThisChipLacksAndIndexesThatNameNothingGoToTheHost) {
  ASSERT_TRUE(LoadSampleSettings());
  // The host's own value for a key the document does not know; the last query of this test must
  // bring it back.
  host.Params().SetInteger("CFG_TIM_CH", 77);
  // The sample has four UART channels, so indexes 4 and 9 lie past the end and -1 before the
  // start.
  struct Case {
    const char* key;
    int index;
  } cases[] = {{"CFG_TIM_CH", 0},   {"CFG_UART_CLK", 0}, {"CFG_GPIO_PDR", 0},  {"CFG_UART_IPL", 4},
               {"CFG_UART_REG", 9}, {"CFG_UARTID", -1},  {"CFG_TIM_CLKIN", 0}, {"CFG_INTC_USE", 0}};
  for (const Case& c : cases) {
    host.ClearMessages();
    QueryInt(c.key, c.index);
    ASSERT_EQ(host.Messages().size(), 1u) << c.key;
    const pelkhost::HostMessage& m = host.Messages()[0];
    EXPECT_EQ(m.code, static_cast<UINT>(QRINP_MSG_GET_PARAM)) << c.key;
    EXPECT_EQ(m.queryName, c.key);
    EXPECT_EQ(m.queryIndex, c.index);
    // QueryInt passed a null requester, yet the forwarded query names the plug-in. Since the
    // document refuses that requester, a query that came back to it would end there instead of
    // being forwarded again.
    EXPECT_EQ(m.queryRequester, GetPluginApp());
  }
  EXPECT_EQ(QueryInt("CFG_TIM_CH"), 77);
  EXPECT_EQ(lastAnswer, 1);
}

TEST_F(Tz2000PluginTest, OwnRequesterIsRefused) {
  ASSERT_TRUE(LoadSampleSettings());
  host.ClearMessages();
  // QueryInt presets -12345, so getting it back shows that a refused query leaves the caller's
  // value untouched.
  EXPECT_EQ(QueryInt("CFG_TIM_IPL", 0, GetPluginApp()), -12345);
  EXPECT_EQ(lastAnswer, 0);
  EXPECT_TRUE(host.Messages().empty());
  // Serves only as an address that differs from the plug-in's; its value plays no part.
  const int foreign = 0;
  EXPECT_EQ(QueryInt("CFG_TIM_IPL", 0, &foreign), 240);
  EXPECT_EQ(lastAnswer, 1);
}

TEST_F(Tz2000PluginTest, AnswersTakeTheFormTheQueryAsks) {
  ASSERT_TRUE(LoadSampleSettings());
  EXPECT_EQ(QueryText("CFG_TIM_IPL"), "240");
  EXPECT_EQ(QueryText("CFG_CPUID"), "72100");
  // A text key asked as an integer: its number by the "0x" rule.
  EXPECT_EQ(QueryInt("CFG_UART_REG", 0), static_cast<int>(0xE0001000u));
  // The text "tz2000_ptimer_init" does not start with a number, so it reads as 0.
  EXPECT_EQ(QueryInt("CFG_TIM_INIT"), 0);
  // QueryText offers 256 bytes. The 300 characters are cut to 254, which leaves room for the
  // closing zero.
  Configs().uarts[0].id = CString(std::string(300, 'D').c_str());
  EXPECT_EQ(QueryText("CFG_UARTID"), std::string(254, 'D'));
}

TEST_F(Tz2000PluginTest, WithoutCategoriesTheKeysAnswerEmptyOrZero) {
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2000'><peripheral uart='1'/></chip>", "")));
  EXPECT_EQ(QueryText("CFG_TIM_INIT"), "");
  EXPECT_EQ(QueryText("CFG_INTC_INIT"), "");
  EXPECT_EQ(QueryText("CFG_UART_INIT"), "");
  EXPECT_EQ(QueryInt("CFG_CPU_CORE_COUNT"), 0);
  // Without a PrivateTimer category the timer still answers level 240 and in use, so neither value
  // depends on the settings file naming it.
  EXPECT_EQ(QueryInt("CFG_TIM_IPL"), 240);
  EXPECT_EQ(QueryInt("CFG_TIM_USE"), 1);
}

TEST_F(Tz2000PluginTest, PeripheralQueries) {
  ASSERT_TRUE(LoadSettingsText(
      SettingsXml("<chip name='TZ2000'><peripheral uart='2' ether='1' gpio='3'/></chip>", "")));
  // Starts at a value that is no count, so the 3 below must have been written by the query.
  int32_t count = -1;
  QRINpPeriphQuery query{"CFG_PERIPH", 0, 0, QRINP_PERIPH_COUNT, &count, nullptr, "gpio"};
  EXPECT_EQ(Document().QueryPeripheral(&query), 1);
  EXPECT_EQ(count, 3);
  query.peripheral = "can";
  // A peripheral the chip does not list is still answered, with a count of 0; it is not passed on
  // to the host.
  EXPECT_EQ(Document().QueryPeripheral(&query), 1);
  EXPECT_EQ(count, 0);
  QRINpPeriphQuery present{"CFG_PERIPH", 0, 0, QRINP_PERIPH_PRESENT, &count, nullptr, "ETHER"};
  EXPECT_EQ(Document().QueryPeripheral(&present), 1);
  present.peripheral = "uart";
  // A presence query answers through its return value. The chip lists two uarts and still gets 0
  // here, so this answer must not be read as a count of zero.
  EXPECT_EQ(Document().QueryPeripheral(&present), 0);
  QRINpPeriphQuery own{"CFG_PERIPH", 0, 0, QRINP_PERIPH_COUNT, &count, GetPluginApp(), "uart"};
  EXPECT_EQ(Document().QueryPeripheral(&own), 0);

  host.ClearMessages();
  // The query name decides the route: with a name other than CFG_PERIPH even a peripheral the chip
  // has goes to the host.
  QRINpPeriphQuery other{"CFG_OTHER", 0, 0, QRINP_PERIPH_COUNT, &count, nullptr, "uart"};
  Document().QueryPeripheral(&other);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].code, static_cast<UINT>(QRINP_MSG_GET_PERIPH));
  EXPECT_EQ(host.Messages()[0].queryRequester, GetPluginApp());
}
