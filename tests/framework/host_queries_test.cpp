/*
 * Checks how a plug-in passes parameter and peripheral queries on to its host frame, and how it
 * recognises queries that it sent itself. A frame window plays the host: it copies each query it
 * receives and returns a preset answer, so a test can compare what was sent with what it passed
 * in. The fixture starts a plug-in against that frame, and the last test runs with none started.
 */
#include "framework/host_queries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../support/recording_plugin.h"
#include "framework/exports.h"
#include "framework/plugin_entry.h"

namespace {

// A host frame that keeps a copy of every query and answers from fixed values.
class QueryHost : public CFrameWnd {
 public:
  // Queries are copied because the sender's structure may be gone once the message returns; the
  // pointers inside are copied as they are.
  std::vector<QRINpParamQuery> params;
  std::vector<QRINpPeriphQuery> periphs;
  LRESULT answer = 1;

 protected:
  // Only the two query messages are answered here; all others go to the frame class, which window
  // creation depends on.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == QRINP_MSG_GET_PARAM) {
      EXPECT_EQ(wParam, 1u);
      params.push_back(*reinterpret_cast<QRINpParamQuery*>(lParam));
      return answer;
    }
    if (msg == QRINP_MSG_GET_PERIPH) {
      EXPECT_EQ(wParam, 1u);
      periphs.push_back(*reinterpret_cast<QRINpPeriphQuery*>(lParam));
      return answer;
    }
    return CFrameWnd::WindowProc(msg, wParam, lParam);
  }
};

class HostQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create("host", RECT{0, 0, 10, 10}));
    // The factory must be set before the start call, which needs it to make the plug-in, and the
    // host window must exist before its address is passed on.
    SetPluginFactory([]() -> CQRINpPluginBase* { return new pelktest::RecordingPlugin; });
    QRINpStartInfo start{&host, 1041, "", ""};
    QRINpChipNames chip{"", "", ""};
    ASSERT_EQ(QRINpStartPlugin(&start, &chip, "x"), 0);
  }
  void TearDown() override {
    // The plug-in is finished first, while the host window it was started with still exists.
    QRINpFinishPlugin();
    SetPluginFactory(nullptr);
  }
  QueryHost host;
};

}  // namespace

TEST_F(HostQueries, OwnRequesterIsRecognisedAndOthersAreNot) {
  EXPECT_TRUE(IsOwnRequester(GetPluginApp()));
  EXPECT_FALSE(IsOwnRequester(nullptr));
  int other = 0;
  EXPECT_FALSE(IsOwnRequester(&other));
  // The plug-in object's address is not its application part.
  EXPECT_FALSE(IsOwnRequester(thePlugin));
}

TEST_F(HostQueries, ForwardedParamQueryCarriesThisPluginAndReservedZero) {
  int32_t value = 0;
  int foreign = 0;
  // The 77 and the foreign requester are there to be replaced: the host must see 0 and this
  // plug-in's application.
  const QRINpParamQuery query{"CFG_X", QRINP_PARAM_INT, 3, 77, &value, &foreign};
  // Both answers must come back unchanged, so a refusal by the host is not hidden.
  for (LRESULT hostAnswer : {1, 0}) {
    host.answer = hostAnswer;
    EXPECT_EQ(ForwardParamQueryToHost(query), hostAnswer);
  }
  ASSERT_EQ(host.params.size(), 2u);
  const QRINpParamQuery& sent = host.params[0];
  EXPECT_STREQ(sent.name, "CFG_X");
  EXPECT_EQ(sent.type, QRINP_PARAM_INT);
  EXPECT_EQ(sent.index, 3);
  EXPECT_EQ(sent.reserved, 0);
  EXPECT_EQ(sent.value, &value);
  EXPECT_EQ(sent.requester, GetPluginApp());
}

TEST_F(HostQueries, ForwardedPeriphQueryChangesOnlyTheRequester) {
  int32_t count = 0;
  // The requester starts as null and must arrive filled in, while the other fields stay as given.
  const QRINpPeriphQuery query{"CFG_OTHER", QRINP_PARAM_INT, 2, QRINP_PERIPH_COUNT, &count, nullptr, "uart"};
  host.answer = 5;
  EXPECT_EQ(ForwardPeriphQueryToHost(query), 5);
  ASSERT_EQ(host.periphs.size(), 1u);
  const QRINpPeriphQuery& sent = host.periphs[0];
  EXPECT_STREQ(sent.name, "CFG_OTHER");
  EXPECT_EQ(sent.type, QRINP_PARAM_INT);
  EXPECT_EQ(sent.index, 2);
  EXPECT_EQ(sent.kind, QRINP_PERIPH_COUNT);
  EXPECT_EQ(sent.value, &count);
  EXPECT_STREQ(sent.peripheral, "uart");
  EXPECT_EQ(sent.requester, GetPluginApp());
}

TEST_F(HostQueries, SendToHostHandsBackTheHostsResult) {
  host.answer = 1234;
  int32_t v = 0;
  QRINpParamQuery q{"K", 0, 0, 0, &v, nullptr};
  EXPECT_EQ(GetPluginApp()->SendToHost(QRINP_MSG_GET_PARAM, 1, reinterpret_cast<LPARAM>(&q)), 1234);
}

TEST(HostQueriesWithoutPlugin, NothingIsSentAndTheAnswerIsZero) {
  // The test means something only without a running plug-in, so it relies on earlier fixtures
  // having finished theirs.
  ASSERT_EQ(thePlugin, nullptr);
  int32_t v = 0;
  EXPECT_EQ(ForwardParamQueryToHost(QRINpParamQuery{"K", 0, 0, 0, &v, nullptr}), 0);
  EXPECT_FALSE(IsOwnRequester(&v));
}
