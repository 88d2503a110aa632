// The TZ2000's generation: the private timer's lists only when it is used,
// the UART lists once when any channel is used, in the family's order.

#include <filesystem>

#include "framework/plugin_file.h"
#include "plugin_fixture.h"

namespace {

std::string Lists(const std::string& script) {
  return "<ScriptFiles><file>" + script + "</file></ScriptFiles>";
}

// Every list names one missing script, so that its record names its output;
// the UART driver's list names uartScript when it is given.
std::string GenerationSettings(const std::string& uartScript = "uart.c.lua") {
  const std::string chips =
      "<chip name='TZ2000'><peripheral uart='2'/><target name='EVB'/><Core name='Alpha'>" +
      Lists("alpha_chip.c.lua") + "</Core></chip>";
  const std::string configurations =
      "<Category name='MPCore'><Category name='Core0' CoreName='Alpha' Dir='A'/></Category>"
      "<Category name='INTC'><Driver>" +
      Lists("intc.c.lua") + "</Driver></Category><Category name='Timer'><Driver>" + Lists("cyclic.c.lua") +
      "</Driver></Category><Category name='PrivateTimer'><Driver>" + Lists("ptimer.c.lua") +
      "</Driver></Category><Category name='UART'><Driver>" + Lists(uartScript) + "</Driver></Category>";
  const std::string generation = "<Common>" + Lists("common.c.lua") + "</Common><Extra dir='x'>" +
                                 Lists("extra.c.lua") + "</Extra><Alpha>" + Lists("alpha_map.c.lua") +
                                 "</Alpha>";
  return SettingsXml(chips, configurations, generation);
}

class Tz2000GenerationTest : public Tz2000PluginTest {
 protected:
  std::vector<std::string> Generate() {
    ClearCollected();
    const std::string out = folder.path() + "/out";
    EXPECT_EQ(Document().Generate(out.c_str(), &Collect), 0);
    std::vector<std::string> paths;
    for (size_t i = 0; i < Records().size(); ++i) {
      if (Records()[i].kind != QRINP_LOG_RESULT) continue;
      std::string text = Texts()[i];
      text = text.substr(0, text.rfind(" :"));
      if (text.compare(0, out.size() + 1, out + "/") == 0) text = text.substr(out.size() + 1);
      paths.push_back(text);
    }
    return paths;
  }
};

// A script appending one line per channel to its output at each run, so
// that a second run of its list shows in the file.
const char* const kAppendingUartTable =
    "local out = assert(io.open(QRINGetOutputFile(), 'a'))\n"
    "local count = QRINGetParamInteger('CFG_UART_COUNT', 0)\n"
    "for n = 0, count - 1 do\n"
    "  out:write(n, ' ', QRINGetParamInteger('CFG_UART_USE', n), ' ', QRINGetParamString('CFG_UARTID', n), "
    "'\\n')\n"
    "end\n"
    "out:close()\n";

// Scripts are named relative to the plug-in library's folder (here: the test
// program's), so they go into a folder of their own below it. Writes the
// script there and answers the entry that names it.
std::string ScriptEntry(const pelktest::TempDir& scripts, const std::string& name, const std::string& text) {
  scripts.Write(name, text);
  return std::filesystem::path(scripts.path()).filename().string() + "/" + name;
}

}  // namespace

TEST_F(Tz2000GenerationTest, ListsInOrderWithTheTimerAndOneUartUsed) {
  ASSERT_TRUE(LoadSettingsText(GenerationSettings()));
  Configs().uarts[1].enable = true;
  EXPECT_EQ(Generate(), (std::vector<std::string>{"A/alpha_map.c", "A/alpha_chip.c", "intc.c", "ptimer.c",
                                                  "uart.c", "common.c", "x/extra.c"}));
}

TEST_F(Tz2000GenerationTest, AnUnusedTimerAndUnusedUartsRunNoDriverLists) {
  ASSERT_TRUE(LoadSettingsText(GenerationSettings()));
  Configs().ptimer.enable = false;
  EXPECT_EQ(Generate(),
            (std::vector<std::string>{"A/alpha_map.c", "A/alpha_chip.c", "intc.c", "common.c", "x/extra.c"}));
}

TEST_F(Tz2000GenerationTest, TwoUsedChannelsRunTheUartListsOnce) {
  const pelktest::TempDir scripts{std::string(GetPluginDirectory())};
  ASSERT_TRUE(
      LoadSettingsText(GenerationSettings(ScriptEntry(scripts, "uart_table.c.lua", kAppendingUartTable))));
  ASSERT_EQ(Configs().uarts.size(), 2u);
  Configs().uarts[0].enable = true;
  Configs().uarts[0].id = "DID_A";
  Configs().uarts[1].enable = true;
  Configs().uarts[1].id = "DID_B";
  EXPECT_EQ(Generate(), (std::vector<std::string>{"A/alpha_map.c", "A/alpha_chip.c", "intc.c", "ptimer.c",
                                                  "uart_table.c", "common.c", "x/extra.c"}));
  // One run: the appending script wrote one line per channel once.
  EXPECT_EQ(ReadFile(folder.path() + "/out/uart_table.c"), "0 1 DID_A\n1 1 DID_B\n");
}
