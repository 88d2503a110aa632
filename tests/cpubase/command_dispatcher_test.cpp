#include <gtest/gtest.h>

#include <cstring>

#include "cpubase/cpu_plugin_base.h"
#include "framework/plugin_file.h"
#include "support/plugin_fixture.h"

namespace pelktest {
namespace {

class CommandTest : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    plugin->NewProject(0);
    frame.messages.clear();
  }
};

TEST_F(CommandTest, ParameterQueriesNeedArgumentTwo) {
  int32_t value = -1;
  QRINpParamQuery query{"CFG_INTNOMAX", QRINP_PARAM_INT, 0, 0, &value, nullptr};
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PARAM, 1, &query), 0);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PARAM, 2, &query), 1);
  EXPECT_EQ(value, 191);
  // A key the chip does not know goes on to the host, which answers 0 here.
  QRINpParamQuery unknown{"CFG_NOT_THERE", QRINP_PARAM_INT, 0, 0, &value, nullptr};
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PARAM, 2, &unknown), 0);
  ASSERT_EQ(frame.Of(QRINP_MSG_GET_PARAM).size(), 1u);
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PARAM, 2, nullptr), 0);
}

TEST_F(CommandTest, PeripheralQueriesAnswerTheDocument) {
  int32_t value = 77;
  QRINpPeriphQuery query{"CFG_PERIPH", 0, 0, QRINP_PERIPH_COUNT, &value, nullptr, "uart"};
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PERIPH, 2, &query), 5);
  EXPECT_EQ(value, 77);
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PERIPH, 3, &query), 0);
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PERIPH, 0, &query), 0);
}

TEST_F(CommandTest, InitialProjectIsCutToTheBuffer) {
  const std::string full = std::string(GetPluginDirectory().GetString()) + "/init/tc1_evb.pkx";
  struct Case {
    unsigned argument;
    std::string written;  // the buffer's text afterwards
  };
  const Case cases[] = {{512, full},
                        {static_cast<unsigned>(full.size() + 2), full},
                        {static_cast<unsigned>(full.size() + 1), full.substr(0, full.size() - 1)},
                        {10, full.substr(0, 8)},
                        {2, ""},
                        {1, "untouched"},
                        {0, "untouched"}};
  for (const Case& c : cases) {
    char buffer[600];
    std::memset(buffer, 'x', sizeof buffer);
    std::strcpy(buffer, "untouched");
    EXPECT_EQ(plugin->Command(QRINP_CMD_GET_INIT_PROJECT, c.argument, buffer), 1) << c.argument;
    EXPECT_EQ(std::string(buffer), c.written) << c.argument;
  }
  StartPlugin("TC1", "-");
  char buffer[64] = "untouched";
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_INIT_PROJECT, sizeof buffer, buffer), 0);
  EXPECT_STREQ(buffer, "untouched");
}

TEST_F(CommandTest, FixedAnswers) {
  int32_t count = -1;
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_ITEM_COUNT, 0, &count), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(plugin->Command(QRINP_CMD_NOOP, 0, nullptr), 1);
  const unsigned unlisted[] = {0x800B, 0x800F, 0x8100, 0x8108, 0x810F, 0x8111, 0};
  for (unsigned code : unlisted) EXPECT_EQ(plugin->Command(code, 2, &count), 0) << std::hex << code;
}

}  // namespace
}  // namespace pelktest
