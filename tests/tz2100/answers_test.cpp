/*
 * Checks what the TZ2100 plug-in answers when it is asked for configuration keys and peripherals.
 * The tests load settings, often change single fields through Configs(), then ask through
 * QueryInt, QueryText or the document itself. Three things are watched: the value that came back,
 * the return code kept in lastAnswer, and the messages that reached the host. A query the plug-in
 * settles itself leaves the host's message list empty, while a key it does not know is passed on
 * as one message. QueryInt gives -12345 when no value was written, which tells an untouched result
 * from a real zero.
 */
#include <cstring>

#include "plugin_fixture.h"

namespace {

// One expected integer answer. For the pin keys the index is not a plain count but packs port and
// pin together.
struct IntKey {
  const char* key;
  int index;
  int value;
};

struct TextKey {
  const char* key;
  int index;
  const char* value;
};

}  // namespace

// Runs through the keys in two tables, integers first and then texts, against one loaded sample.
// Because each pin byte gets its own number before the queries, a key wired to the wrong register
// array fails here instead of passing by chance.
TEST_F(Tz2100PluginTest, EveryKeyOnTheSampleSettings) {
  ASSERT_TRUE(LoadSampleSettings());
  // The descriptor's fields, split at the underscores, come back through the pin keys below: none
  // flag 0, bit mask 0x10, share index 0 and register index 1.
  Configs().ports.ports[2].pins[4] = "0_0x00000010_0_1";
  Configs().ports.ports[2].pdr[4] = 2;
  Configs().ports.ports[2].pcr[4] = 1;
  Configs().ports.ports[2].podr[4] = 9;  // every register byte of the pin differs
  Configs().ports.ports[2].ien[4] = 3;
  Configs().ports.ports[2].cds[4] = 4;
  Configs().ports.ports[2].imask[4] = 5;
  Configs().ports.ports[2].intev[4] = 6;
  Configs().ports.ports[2].intse[4] = 7;
  Configs().ports.ports[2].intbe[4] = 8;
  // Pin keys take the port in the second byte of the index and the pin in the lowest one, so port
  // 2, pin 4 is 512 + 4 = 516. The bit index answered for it counts from one: mask 0x10 has bit 4
  // set and gives 5, while the empty mask of port 0, pin 0 gives 33, one past the last of 32 bits.
  const int pin = (2 << 8) | 4;
  const IntKey ints[] = {
      {"CFG_INTNOMIN", 1, 32},
      {"CFG_INTNOMAX", 1, 191},
      {"CFG_INTNOINC", 0, 1},
      {"CFG_IMASK_MIN", 0, 16},
      {"CFG_IMASK_MAX", 0, 240},
      {"CFG_IMASK_INC", 1, 16},
      {"CFG_LOWPOWER_SLEEP", 0, 1},
      {"CFG_LOWPOWER_SLEEP", 1, 0},
      {"CFG_CPUID", 0, 2100},
      {"CFG_CPU_CORE_COUNT", 0, 2},
      {"CFG_CPU_COREID", 1, 1},
      {"CFG_INTC_PBIT", 0, 4},
      {"CFG_INTC_PM", 0, 0xF0},
      {"CFG_INTC_PMAX", 0, 0xF0},
      {"CFG_INTC_PS", 0, 16},
      {"CFG_INTC_PMIN", 0, 16},
      {"CFG_TIM_USE", 0, 1},
      {"CFG_TIM_CH", 0, 0},
      {"CFG_TIM_IPL", 0, 224},
      {"CFG_TIM_CLK", 0, 24000000},
      {"CFG_PERIPH_UART", 0, 4},
      {"CFG_UART_COUNT", 0, 4},
      {"CFG_PERIPH_UART_USE", 0, 1},
      {"CFG_UART_USE", 1, 0},
      {"CFG_UART_IPL", 2, 224},
      {"CFG_UART_TXBUFSZ", 3, 1024},
      {"CFG_UART_RXBUFSZ", 0, 1024},
      {"CFG_UART_XOFF", 0, 768},
      {"CFG_UART_XON", 0, 128},
      {"CFG_UART_CLK", 2, 48000000},
      {"CFG_UART_RTRG", 0, 14},
      {"CFG_UART_TTRG", 0, 2},
      {"CFG_UART_FIFO", 0, 1},
      {"CFG_GPIO_COUNT", 0, 8},
      {"CFG_GPIO_PIN_IS_NONE", pin, 0},
      {"CFG_GPIO_PIN_BIT_INDEX", pin, 5},
      {"CFG_GPIO_PIN_BIT", pin, 0x10},
      {"CFG_GPIO_PIN_SHARE_INDEX", pin, 0},
      {"CFG_GPIO_PIN_REG_INDEX", pin, 1},
      {"CFG_GPIO_PDR", pin, 2},
      {"CFG_GPIO_PCR", pin, 1},
      {"CFG_GPIO_PODR", pin, 9},
      {"CFG_GPIO_IEN", pin, 3},
      {"CFG_GPIO_CDS", pin, 4},
      {"CFG_GPIO_IMASK", pin, 5},
      {"CFG_GPIO_INTEV", pin, 6},
      {"CFG_GPIO_INTSE", pin, 7},
      {"CFG_GPIO_INTBE", pin, 8},
      {"CFG_GPIO_PIN_IS_NONE", 0, 1},
      {"CFG_GPIO_PIN_BIT_INDEX", 0, 33},
  };
  for (const IntKey& k : ints) {
    EXPECT_EQ(QueryInt(k.key, k.index), k.value) << k.key << "[" << k.index << "]";
    // lastAnswer belongs to the latest query, so it has to be read before the next QueryInt or
    // QueryText call.
    EXPECT_EQ(lastAnswer, 1) << k.key;
  }
  const TextKey texts[] = {
      {"CFG_CPU_TARGET", 0, "EVB"},
      {"CFG_CPU_CORE", 1, "Core1"},
      {"CFG_CPU_CORE_DIR", 0, ""},
      {"CFG_INTC_INIT", 0, "tz2100_intc_init"},
      {"CFG_TIM_INIT", 0, "tz2100_timer_init"},
      {"CFG_PERIPH_UARTID", 0, "DID_UART0"},
      {"CFG_UARTID", 3, "DID_UART3"},
      {"CFG_UART_INIT", 0, "tz2100_uart_init"},
      {"CFG_UART_REG", 1, "0xE0002000"},
  };
  for (const TextKey& k : texts) {
    EXPECT_EQ(QueryText(k.key, k.index), k.value) << k.key;
    EXPECT_EQ(lastAnswer, 1) << k.key;
  }
  // The extra key is answered without a value.
  EXPECT_EQ(QueryInt("CFG_PERIPH_NETBUF_SIZE"), -12345);
  EXPECT_EQ(lastAnswer, 1);
  EXPECT_TRUE(host.Messages().empty());
}

// With 1 to 8 priority bits the step is 256 >> bits and the mask is 256 minus that step: 3 bits
// give step 32 and mask 224, which is 0xE0. The highest level equals the mask and the lowest
// equals the step. Counts outside 1..8 answer 0 for these four keys, yet CFG_INTC_PBIT still
// reports the stored number as it is.
TEST_F(Tz2100PluginTest, PriorityValuesForEveryBitCount) {
  ASSERT_TRUE(LoadSampleSettings());
  struct Case {
    int bits, mask, step;
  } cases[] = {{1, 0x80, 128}, {2, 0xC0, 64}, {3, 0xE0, 32}, {4, 0xF0, 16}, {5, 0xF8, 8}, {6, 0xFC, 4},
               {7, 0xFE, 2},   {8, 0xFF, 1},  {0, 0, 0},     {9, 0, 0},     {-1, 0, 0},   {40, 0, 0}};
  for (const Case& c : cases) {
    Configs().intc.bits = c.bits;
    EXPECT_EQ(QueryInt("CFG_INTC_PBIT"), c.bits);
    EXPECT_EQ(QueryInt("CFG_INTC_PM"), c.mask) << c.bits;
    EXPECT_EQ(QueryInt("CFG_INTC_PMAX"), c.mask) << c.bits;
    EXPECT_EQ(QueryInt("CFG_INTC_PS"), c.step) << c.bits;
    EXPECT_EQ(QueryInt("CFG_INTC_PMIN"), c.step) << c.bits;
  }
}

TEST_F(Tz2100PluginTest, ClocksAnswerTheirLow32Bits) {
  ASSERT_TRUE(LoadSampleSettings());
  // The stored clock is 64 bits wide but an answer holds 32. The upper half is dropped, leaving 16
  // here, and 0xFFFFFFFF below turns into -1 because the answer is signed.
  Configs().timer.clock = (uint64_t{1} << 32) + 16;
  EXPECT_EQ(QueryInt("CFG_TIM_CLK"), 16);
  Configs().uarts[0].clock = 0xFFFFFFFFull;
  EXPECT_EQ(QueryInt("CFG_UART_CLK", 0), -1);
}

TEST_F(Tz2100PluginTest, OwnRequesterIsRefusedUnknownKeysGoToTheHostOnce) {
  ASSERT_TRUE(LoadSampleSettings());
  // The conversion to the base class matters: requesters are compared as plain addresses, and a
  // base part need not start where the derived object does.
  const CQRINpApp* own = plugin;
  EXPECT_EQ(QueryInt("CFG_UART_IPL", 0, own), -12345);
  EXPECT_EQ(lastAnswer, 0);
  EXPECT_TRUE(host.Messages().empty());
  // Another plug-in's query is answered.
  int other = 0;
  EXPECT_EQ(QueryInt("CFG_UART_IPL", 0, &other), 224);

  // Gives the host a value for a key the plug-in does not know, so the answer 1000 can only have
  // come by way of the forwarded message.
  host.Params().SetInteger("KERNEL_TICK", 1000);
  EXPECT_EQ(QueryInt("KERNEL_TICK", 3), 1000);
  EXPECT_EQ(lastAnswer, 1);
  // Exactly one message also proves that the refused query and the other requester's query above
  // sent nothing, since the list has not been cleared since.
  ASSERT_EQ(host.Messages().size(), 1u);
  const pelkhost::HostMessage& m = host.Messages()[0];
  EXPECT_EQ(m.code, static_cast<UINT>(QRINP_MSG_GET_PARAM));
  EXPECT_EQ(m.wParam, 1u);
  EXPECT_EQ(m.queryName, "KERNEL_TICK");
  EXPECT_EQ(m.queryIndex, 3);
  EXPECT_EQ(m.queryReservedOrKind, 0);
  // The forwarded query carries the plug-in as its requester. Should the host turn it back to the
  // plug-in, the refusal tested above ends it there instead of letting the two call each other
  // without end.
  EXPECT_EQ(m.queryRequester, static_cast<const void*>(own));
  // Keys are exact: another letter case is no key of the chip.
  host.ClearMessages();
  QueryInt("cfg_cpuid");
  EXPECT_EQ(lastAnswer, 0);
  EXPECT_EQ(host.Messages().size(), 1u);
}

TEST_F(Tz2100PluginTest, IndexesThatNameNothingGoToTheHost) {
  ASSERT_TRUE(LoadSampleSettings());
  // Each index lies just past an edge: UARTs run 0..3, ports 0..7, pins 0..15 and cores 0..1. Such
  // a query is treated like an unknown key, so it costs one host message and writes no value.
  const struct {
    const char* key;
    int index;
  } cases[] = {{"CFG_UART_IPL", 4},      {"CFG_UARTID", -1},
               {"CFG_UART_REG", 4},      {"CFG_GPIO_PDR", (8 << 8) | 0},
               {"CFG_GPIO_PIN_BIT", 16}, {"CFG_INTNOMIN", 2}};
  for (const auto& c : cases) {
    // Cleared for each case, because the count of one below must cover this query alone.
    host.ClearMessages();
    EXPECT_EQ(QueryInt(c.key, c.index), -12345) << c.key;
    EXPECT_EQ(lastAnswer, 0) << c.key;
    EXPECT_EQ(host.Messages().size(), 1u) << c.key;
  }
  // The bits above the port are not looked at.
  EXPECT_EQ(QueryInt("CFG_GPIO_PIN_IS_NONE", (1 << 16) | (7 << 8) | 15), 1);
}

TEST_F(Tz2100PluginTest, AnswersTakeTheFormTheQueryAsks) {
  ASSERT_TRUE(LoadSampleSettings());
  // An integer key asked as text gives its decimal text.
  EXPECT_EQ(QueryText("CFG_UART_IPL", 0), "224");
  EXPECT_EQ(QueryText("CFG_CPUID"), "2100");
  EXPECT_EQ(QueryText("CFG_INTNOMAX", 0), "191");
  // A text key asked as integer gives its number, never its bytes.
  EXPECT_EQ(QueryInt("CFG_UART_REG", 0), static_cast<int32_t>(0xE0001000u));
  // A device id is a name without a leading number. It yields 0 and still counts as answered.
  EXPECT_EQ(QueryInt("CFG_UARTID", 0), 0);
  EXPECT_EQ(lastAnswer, 1);
  // A text longer than 254 bytes is cut at a character boundary.
  Configs().uarts[0].id = CString(std::string(253, 'a') + "\xE3\x81\x82" + "tail");
  char buffer[300];
  // Filling the buffer first makes an overrun visible. The three-byte character starts at offset
  // 253, so a plain cut at 254 bytes would keep one byte of it. The cut moves back to 253, the
  // terminator lands on buffer[253], and buffer[254] must still hold the filler.
  std::memset(buffer, 'x', sizeof buffer);
  ASSERT_EQ(Document().GetParam("CFG_UARTID", QRINP_PARAM_STR, 0, 0, buffer, nullptr), 1);
  EXPECT_EQ(std::strlen(buffer), 253u);
  EXPECT_EQ(buffer[254], 'x');
}

// Missing categories do not turn the chip's keys into unknown ones: they are still answered by the
// plug-in, which is why no message may reach the host.
TEST_F(Tz2100PluginTest, WithoutCategoriesTheKeysAnswerEmptyOrZero) {
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2100'/>", "")));
  EXPECT_EQ(QueryText("CFG_INTC_INIT"), "");
  EXPECT_EQ(QueryText("CFG_TIM_INIT"), "");
  EXPECT_EQ(QueryText("CFG_UART_INIT"), "");
  EXPECT_EQ(QueryInt("CFG_CPU_CORE_COUNT"), 0);
  EXPECT_EQ(QueryInt("CFG_GPIO_COUNT"), 0);
  EXPECT_EQ(QueryInt("CFG_UART_COUNT"), 0);
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(Tz2100PluginTest, PeripheralQueries) {
  ASSERT_TRUE(LoadSampleSettings());
  // Builds a query with no requester, so the plug-in does not take it for its own. The return
  // value says whether it was answered; the count arrives through the reference.
  auto query = [&](const char* name, int kind, const char* peripheral, int32_t& value) {
    QRINpPeriphQuery q{name, 0, 0, kind, &value, nullptr, peripheral};
    return Document().QueryPeripheral(&q);
  };
  int32_t value = -1;
  EXPECT_EQ(query("CFG_PERIPH", QRINP_PERIPH_COUNT, "uart", value), 1);
  EXPECT_EQ(value, 4);
  // Peripheral names are matched by exact case when counting. A name that is not found is still an
  // answer, with a count of 0.
  EXPECT_EQ(query("CFG_PERIPH", QRINP_PERIPH_COUNT, "UART", value), 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(query("CFG_PERIPH", QRINP_PERIPH_COUNT, "pin", value), 1);
  EXPECT_EQ(value, 176);
  // Reset so the next check can show that a presence query answers by its return value and leaves
  // the value alone.
  value = -1;
  EXPECT_EQ(query("CFG_PERIPH", QRINP_PERIPH_PRESENT, "Ether", value), 1);
  EXPECT_EQ(value, -1);
  // Having four UARTs does not help: presence is refused for this name, and an unknown kind such
  // as 7 is refused even for ether. Neither refusal is passed to the host.
  EXPECT_EQ(query("CFG_PERIPH", QRINP_PERIPH_PRESENT, "uart", value), 0);
  EXPECT_EQ(query("CFG_PERIPH", 7, "ether", value), 0);
  EXPECT_TRUE(host.Messages().empty());

  // In lower case the query name is no longer the plug-in's, so the host's own count of 9 comes
  // back.
  host.Periphs().Set("cfg_periph", "uart", 9);
  EXPECT_EQ(query("cfg_periph", QRINP_PERIPH_COUNT, "uart", value), 1);
  EXPECT_EQ(value, 9);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].code, static_cast<UINT>(QRINP_MSG_GET_PERIPH));
  EXPECT_EQ(host.Messages()[0].queryRequester, static_cast<const void*>(static_cast<CQRINpApp*>(plugin)));

  // Same question as the first one in this test, but with the plug-in as requester: it is refused
  // and the value stays untouched.
  QRINpPeriphQuery own{"CFG_PERIPH", 0, 0, QRINP_PERIPH_COUNT, &value, static_cast<CQRINpApp*>(plugin),
                       "uart"};
  value = -1;
  EXPECT_EQ(Document().QueryPeripheral(&own), 0);
  EXPECT_EQ(value, -1);
}

TEST_F(Tz2100PluginTest, PresenceNeedsAnEtherCount) {
  // The attribute is there but counts zero, so naming a peripheral in the settings is not enough
  // to make it present.
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2100'><peripheral ether='0'/></chip>", "")));
  int32_t value = 0;
  QRINpPeriphQuery q{"CFG_PERIPH", 0, 0, QRINP_PERIPH_PRESENT, &value, nullptr, "ether"};
  EXPECT_EQ(Document().QueryPeripheral(&q), 0);
}
