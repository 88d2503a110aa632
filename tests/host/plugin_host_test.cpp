// The stand-in host against the real plug-in libraries.
#include "host/plugin_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/cli.h"
#include "win/message_box.h"

using pelkhost::PluginHost;

namespace {

// For "PelkVrlCpuTZ2100" this gives PELK_TREE_DIR/plugins/PelkVrlCpuTZ2100.so.
std::string PluginPath(const char* name) { return std::string(PELK_TREE_DIR) + "/plugins/" + name + ".so"; }

// Runs the command line inside the test process, with string streams for its two outputs. out and
// err are replaced on each call, not appended to, so a check after a second call sees that call's
// text alone.
int RunPelkHost(const std::vector<std::string>& args, std::string& out, std::string& err) {
  std::ostringstream o, e;
  const int status = pelkhost::RunCommandLine(args, o, e);
  out = o.str();
  err = e.str();
  return status;
}

}  // namespace

TEST(PluginHost, LoadsBothLibrariesAndTheirTablesAnswerDefaultsBeforeStart) {
  for (const char* name : {"PelkVrlCpuTZ2100", "PelkVrlCpuTZ2000"}) {
    // A new host for each library, so the message check at the end covers this library alone.
    PluginHost host;
    std::string error;
    ASSERT_TRUE(host.Load(PluginPath(name), error)) << error;
    const QRINpPluginApi& api = host.Api();
    EXPECT_EQ(api.GetApiVersion(), 0) << name;
    EXPECT_EQ(api.OpenProject(nullptr), -1) << name;
    EXPECT_FALSE(api.Check()) << name;
    // Zeroed first: a null displayName afterwards shows that the call filled in no name.
    QRINpPluginInfo info{};
    api.GetPluginInfo(&info);
    EXPECT_EQ(info.displayName, nullptr) << name;
    EXPECT_TRUE(host.Messages().empty());
  }
}

TEST(PluginHost, ExplainsALibraryThatCannotBeLoaded) {
  PluginHost host;
  std::string error;
  EXPECT_FALSE(host.Load("/no/such/plugin.so", error));
  EXPECT_NE(error.find("/no/such/plugin.so"), std::string::npos) << error;
  // A failed load leaves the host unloaded, and the same object then takes a second try.
  EXPECT_FALSE(host.IsLoaded());
  // A library without the exports is refused too.
  EXPECT_FALSE(host.Load(std::string(PELK_TREE_DIR) + "/lib/libpelk_platform.so", error));
  // This path belongs to a real library, so the message has to name the export that was looked
  // for.
  EXPECT_NE(error.find("GetPluginApi"), std::string::npos) << error;
}

TEST(PluginHost, RecordsLogLinesWithTheirTextCopied) {
  PluginHost host;
  CWnd* frame = host.Frame();
  ASSERT_NE(frame, nullptr);
  std::string text = "generated :成功";
  // The length counts bytes, not characters: in UTF-8 the text is 11 bytes of ASCII plus 6 for the
  // two Chinese characters, 17 in all.
  QRINpLogRecord record{QRINP_LOG_RESULT, 0, static_cast<int32_t>(text.size()), text.c_str()};
  ::SendMessageA(frame->GetSafeHwnd(), QRINP_MSG_LOG, 0, reinterpret_cast<LPARAM>(&record));
  // The record pointed into this buffer. The sender may reuse it once SendMessageA returns, so a
  // log line that had kept the pointer would not show the old text.
  text.assign("overwritten");
  ASSERT_EQ(host.LogLines().size(), 1u);
  EXPECT_EQ(host.LogLines()[0].logText, "generated :成功");
  EXPECT_EQ(host.LogLines()[0].logKind, QRINP_LOG_RESULT);
}

TEST(PluginHost, AMessageThatFailsAnswersZeroAndSaysWhy) {
  PluginHost host;
  // The name is in the table, so the 0 answered below cannot be put down to an unknown parameter.
  host.Params().SetInteger("CFG_X", 9);
  // One case for each way a failure is worded: bad_alloc has a fixed text, a runtime_error passes
  // on its what(), and a thrown int, which has no what(), is called unknown.
  const struct {
    std::function<void()> fail;
    const char* text;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, "pelk-host: message 0x8006 from the plug-in failed: out of memory"},
      {[] { throw std::runtime_error("disk gone"); },
       "pelk-host: message 0x8006 from the plug-in failed: disk gone"},
      {[] { throw 7; }, "pelk-host: message 0x8006 from the plug-in failed: an unknown exception"},
  };
  for (const auto& c : cases) {
    // The hook throws while the message is being handled, so the exception has to be stopped
    // before it leaves SendMessageA.
    host.onMessage = [&](const pelkhost::HostMessage&) { c.fail(); };
    // The list of boxes outlives a pass; without this the second case would find two.
    PelkClearMessageBoxes();
    int32_t value = 0;
    QRINpParamQuery query{"CFG_X", QRINP_PARAM_INT, 0, 0, &value, nullptr};
    // Starts at -1 so that a 0 must come from the call: if the exception got out, the assignment
    // would be skipped.
    LRESULT answer = -1;
    EXPECT_NO_THROW(answer = ::SendMessageA(host.Frame()->GetSafeHwnd(), QRINP_MSG_GET_PARAM, 1,
                                            reinterpret_cast<LPARAM>(&query)));
    EXPECT_EQ(answer, 0) << c.text;
    ASSERT_EQ(PelkMessageBoxes().size(), 1u) << c.text;
    EXPECT_EQ(PelkMessageBoxes()[0].text, c.text);
  }
}

TEST(PluginHost, AnswersParameterQueriesFromItsTable) {
  PluginHost host;
  host.Params().SetInteger("CFG_X", 9);
  int32_t value = 0;
  QRINpParamQuery query{"CFG_X", QRINP_PARAM_INT, 2, 0, &value, nullptr};
  EXPECT_EQ(
      ::SendMessageA(host.Frame()->GetSafeHwnd(), QRINP_MSG_GET_PARAM, 1, reinterpret_cast<LPARAM>(&query)),
      1);
  EXPECT_EQ(value, 9);
  // Only the name changes, so the table lookup alone decides between the answers 1 and 0.
  query.name = "CFG_UNKNOWN";
  EXPECT_EQ(
      ::SendMessageA(host.Frame()->GetSafeHwnd(), QRINP_MSG_GET_PARAM, 1, reinterpret_cast<LPARAM>(&query)),
      0);
  // The refused query is recorded as well. The first entry still says CFG_X although the query
  // struct now holds another name.
  ASSERT_EQ(host.Messages().size(), 2u);
  EXPECT_EQ(host.Messages()[0].queryName, "CFG_X");
  EXPECT_EQ(host.Messages()[0].queryIndex, 2);
  EXPECT_EQ(host.Messages()[0].answer, 1);
}

TEST(PluginHost, ARestartEndsThePluginObjectWithItsPagesAndWindows) {
  for (const char* chip : {"TZ2100", "TZ2000"}) {
    SCOPED_TRACE(chip);
    const std::string name = std::string("PelkVrlCpu") + chip;
    PluginHost host;
    std::string error;
    ASSERT_TRUE(host.Load(PluginPath(name.c_str()), error)) << error;
    EXPECT_EQ(host.Restart(), -1);  // nothing was started
    pelkhost::StartOptions options;
    options.rootDir = PELK_TREE_DIR;
    options.configDir = options.rootDir + "/cfg";
    // Built from configDir, which must be set first; for TZ2100 it ends in
    // /cfg/Vorel/PelkVrlCpuTZ2100.xml.
    options.descriptionFile = options.configDir + "/Vorel/" + name + ".xml";
    options.vendor = "Pelk";
    options.chip = chip;
    options.target = "EVB";
    ASSERT_EQ(host.Start(options), 0);
    ASSERT_EQ(host.Api().NewProject(0), 0);
    // Asks the plug-in for its page windows afresh on each call, so it can be compared before and
    // after the restart. A count that is never written stays 0 and gives an empty list, and a page
    // whose info command answers 0 is left out.
    auto pages = [&] {
      std::vector<HWND> windows;
      int32_t count = 0;
      host.Command(QRINP_CMD_GET_FORM_COUNT, 0, &count);
      for (int32_t k = 0; k < count; ++k) {
        char caption[256] = {0};
        QRINpFormInfo info{nullptr, caption, 0, 0, 0};
        if (host.Command(QRINP_CMD_GET_FORM_INFO, static_cast<unsigned>(k), &info))
          windows.push_back(info.window);
      }
      return windows;
    };
    const std::vector<HWND> first = pages();
    // With no pages the loops over them would check nothing and still pass.
    ASSERT_FALSE(first.empty());
    for (HWND window : first) ASSERT_TRUE(::IsWindow(window));
    // Taken once and used again after the restart, so both child checks ask the same window.
    const HWND frame = host.Frame()->GetSafeHwnd();
    ASSERT_NE(::GetWindow(frame, GW_CHILD), nullptr);

    EXPECT_EQ(host.Restart(), 0);
    for (HWND window : first) EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(::GetWindow(frame, GW_CHILD), nullptr);
    EXPECT_TRUE(pages().empty()) << "the new object starts without pages";
    // It started from the same options: the same chip, and a new project
    // brings one set of pages again.
    QRINpPluginInfo info{};
    host.Api().GetPluginInfo(&info);
    // Must stop the test here, since building a std::string from a null pointer is undefined.
    ASSERT_NE(info.displayName, nullptr);
    // Position 0 means the name begins with the chip.
    EXPECT_EQ(std::string(info.displayName).find(chip), 0u) << info.displayName;
    ASSERT_EQ(host.Api().NewProject(0), 0);
    // Equal, not larger: pages left over from the first object would raise the count.
    EXPECT_EQ(pages().size(), first.size());
  }
}

TEST(PelkHostCommand, UsageErrorsExitWithTwo) {
  std::string out, err;
  EXPECT_EQ(RunPelkHost({"info"}, out, err), 2);
  EXPECT_NE(err.find("--plugin"), std::string::npos);
  // The library is a real one, so the verb is the only thing wrong.
  EXPECT_EQ(RunPelkHost({"--plugin", PluginPath("PelkVrlCpuTZ2000"), "frobnicate"}, out, err), 2);
  EXPECT_NE(err.find("unknown verb frobnicate"), std::string::npos);
  EXPECT_EQ(RunPelkHost({"--plugin"}, out, err), 2);
  EXPECT_EQ(RunPelkHost({"--bogus", "x"}, out, err), 2);
  EXPECT_EQ(RunPelkHost({"--plugin", "x.so", "--language", "abc", "info"}, out, err), 2);
  // A library that cannot be loaded ends with the same status as a malformed command line; err
  // tells them apart.
  EXPECT_EQ(RunPelkHost({"--plugin", "/no/such.so", "info"}, out, err), 2);
  EXPECT_NE(err.find("cannot load"), std::string::npos);
  EXPECT_EQ(RunPelkHost({"--plugin", "x.so", "--param", "novalue", "info"}, out, err), 2);
}

TEST(PelkHostCommand, HelpNamesEveryOptionAndVerb) {
  std::string out, err;
  // Help works without --plugin, and its text goes to the normal output, not to err.
  EXPECT_EQ(RunPelkHost({"--help"}, out, err), 0);
  for (const char* word : {"--plugin", "--description", "--root", "--config", "--vendor", "--chip",
                           "--target", "--language", "--param", "--periph", "info"})
    EXPECT_NE(out.find(word), std::string::npos) << word;
}

TEST(PelkHostCommand, DefaultTreeIsTheFolderAboveBin) {
  // Tests run from the build tree's bin/, like pelk-host itself.
  EXPECT_EQ(pelkhost::DefaultTreeDir(), std::string(PELK_TREE_DIR));
}
