// The TZ2000's generation: the private timer's lists only when it is used,
// the UART lists once when any channel is used, in the family's order.
#include "plugin_fixture.h"

namespace {

std::string Lists(const std::string& script) {
  return "<ScriptFiles><file>" + script + "</file></ScriptFiles>";
}

// Every list names one missing script, so that its record names its output.
std::string GenerationSettings() {
  const std::string chips =
      "<chip name='TZ2000'><peripheral uart='2'/><target name='EVB'/><Core name='Alpha'>" +
      Lists("alpha_chip.c.lua") + "</Core></chip>";
  const std::string configurations =
      "<Category name='MPCore'><Category name='Core0' CoreName='Alpha' Dir='A'/></Category>"
      "<Category name='INTC'><Driver>" +
      Lists("intc.c.lua") + "</Driver></Category><Category name='Timer'><Driver>" + Lists("cyclic.c.lua") +
      "</Driver></Category><Category name='PrivateTimer'><Driver>" + Lists("ptimer.c.lua") +
      "</Driver></Category><Category name='UART'><Driver>" + Lists("uart.c.lua") + "</Driver></Category>";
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
  ASSERT_TRUE(LoadSettingsText(GenerationSettings()));
  ASSERT_EQ(Configs().uarts.size(), 2u);
  Configs().uarts[0].enable = true;
  Configs().uarts[1].enable = true;
  EXPECT_EQ(Generate(), (std::vector<std::string>{"A/alpha_map.c", "A/alpha_chip.c", "intc.c", "ptimer.c",
                                                  "uart.c", "common.c", "x/extra.c"}));
}
