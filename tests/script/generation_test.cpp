// Generation through a loaded plug-in library: real scripts beside the
// library, queries answered by its document and by the host, and the log
// records the host receives.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/plugin_host.h"
#include "script_folder.h"

namespace {

using scripttest::ReadFile;
using scripttest::ScriptFolder;

class Generation : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal failure in SetUp skips the test body, so the tests can rely on a loaded and started
    // plug-in.
    ASSERT_TRUE(m_host.Load(PELK_SCRIPT_FIXTURE, error)) << error;
    m_cfg = m_scratch.path() + "/cfg";
    // The source of the one copied entry. Generation must bring this text unchanged to startup.S
    // in the output folder.
    m_scratch.Write("cfg/Vorel/fixture/startup.S", "_start: b main\n");
    m_out = m_scratch.path() + "/out.d";
    std::filesystem::create_directories(m_out);
    pelkhost::StartOptions options;
    options.rootDir = m_scratch.path();
    options.configDir = m_cfg;
    ASSERT_EQ(m_host.Start(options), 0);
    // These two keys are answered by the host, not by the plug-in's document, and must be set
    // before Generate runs.
    m_host.Params().SetInteger("CFG_HOST_TICK", 1000);
    m_host.Params().SetText("CFG_HOST_TEXT", "from host");
  }

  ScriptFolder m_scratch;
  pelkhost::PluginHost m_host;
  std::string m_cfg;
  std::string m_out;
};

TEST_F(Generation, WritesFilesAndLogsEveryEntry) {
  EXPECT_EQ(m_host.Api().Generate(m_out.c_str()), 0);
  const std::vector<pelkhost::HostMessage> lines = m_host.LogLines();
  ASSERT_EQ(lines.size(), 5u);
  const std::string results[] = {m_out + "/params.h :成功", m_out + "/bits.h :成功",
                                 m_out + "/broken.c :失敗"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].logKind, QRINP_LOG_RESULT);
    EXPECT_EQ(lines[i].logText, results[i]);
    EXPECT_EQ(lines[i].logLength, static_cast<int32_t>(results[i].size()));
    EXPECT_EQ(lines[i].logReserved, 0);
  }
  const std::string error = lines[3].logText;
  const std::string tail = "gen/broken.c.lua:2: no UART clock given";
  EXPECT_EQ(lines[3].logKind, QRINP_LOG_ERROR);
  ASSERT_GT(error.size(), tail.size());
  EXPECT_EQ(error[0], '\t');
  EXPECT_EQ(error.substr(error.size() - tail.size()), tail);
  EXPECT_EQ(lines[4].logText, m_out + "/startup.S :成功");

  EXPECT_EQ(ReadFile(m_out + "/params.h"),
            "#define CHIP_NAME \"TZFIX\"\n"
            "#define UART0_IPL 3\n"
            "#define UART1_IPL 5\n"
            "#define HOST_TICK 1000\n"
            "#define HOST_TEXT \"from host\"\n"
            "#define MISSING \"nil\"\n");
  EXPECT_EQ(ReadFile(m_out + "/bits.h"),
            "/* after params.h */\n"
            "#define IPL_MASK 0x00000028\n"
            "#define ALL_ONES -1\n");
  EXPECT_FALSE(std::filesystem::exists(m_out + "/broken.c"));
  EXPECT_EQ(ReadFile(m_out + "/startup.S"), "_start: b main\n");
}

TEST_F(Generation, HostIsAskedOnlyForKeysTheDocumentLacks) {
  // Drops what the host received while the plug-in started, so that only queries made by Generate
  // are counted.
  m_host.ClearMessages();
  m_host.Api().Generate(m_out.c_str());
  std::vector<std::string> asked;
  for (const pelkhost::HostMessage& m : m_host.Messages()) {
    if (m.code != QRINP_MSG_GET_PARAM) continue;
    asked.push_back(m.queryName);
    EXPECT_NE(m.queryRequester, nullptr);
    EXPECT_EQ(m.queryReservedOrKind, 0);
  }
  // Comparing whole vectors checks order and repeats too: one extra query, or a key the document
  // answers itself, would fail here.
  EXPECT_EQ(asked, (std::vector<std::string>{"CFG_HOST_TICK", "CFG_HOST_TEXT", "CFG_NOBODY"}));
}

TEST_F(Generation, SecondRunLeavesUpToDateCopiesAlone) {
  m_host.Api().Generate(m_out.c_str());
  const auto copied = std::filesystem::last_write_time(m_out + "/startup.S");
  m_scratch.Write("out.d/startup.S", "edited by hand\n");
  std::filesystem::last_write_time(m_out + "/startup.S", copied + std::chrono::hours(1));
  m_host.ClearMessages();
  m_host.Api().Generate(m_out.c_str());
  EXPECT_EQ(m_host.LogLines().back().logText, m_out + "/startup.S :成功");
  EXPECT_EQ(ReadFile(m_out + "/startup.S"), "edited by hand\n");
}

// The pelk-host command, run as a separate process; answers its exit status
// and standard output.
int RunPelkHostCommand(const std::string& arguments, std::string& output) {
  // The string goes through a shell, so callers must quote arguments that contain spaces. Error
  // output is discarded and does not mix with the log.
  const std::string command = std::string(PELK_TREE_DIR) + "/bin/pelk-host " + arguments + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  // The pipe is read to its end first; closing it earlier could stop the command while it still
  // has output to write.
  const int status = ::pclose(pipe);
  // A command ended by a signal has no exit status and gives -1, which cannot be confused with a
  // real status from 0 to 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GenerationCommand, PelkHostGenerateWritesFilesAndPrintsTheLog) {
  ScriptFolder dir;
  dir.Write("cfg/Vorel/fixture/startup.S", "_start: b main\n");
  const std::string out = dir.path() + "/out";
  std::filesystem::create_directories(out);
  std::string output;
  const int status = RunPelkHostCommand(
      std::string("--plugin ") + PELK_SCRIPT_FIXTURE + " --root " + dir.path() + " --config " + dir.path() +
          "/cfg --param CFG_HOST_TICK=250" + " --param 'CFG_HOST_TEXT=via command' generate " + out,
      output);
  EXPECT_EQ(status, 1);  // one script of the list fails
  EXPECT_NE(output.find(out + "/params.h :成功\n" + out + "/bits.h :成功\n" + out + "/broken.c :失敗\n\t"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("gen/broken.c.lua:2: no UART clock given\n" + out + "/startup.S :成功\n"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("generate: 0 (with failures)"), std::string::npos) << output;
  const std::string params = ReadFile(out + "/params.h");
  EXPECT_NE(params.find("#define HOST_TICK 250\n"), std::string::npos) << params;
  EXPECT_NE(params.find("#define HOST_TEXT \"via command\"\n"), std::string::npos) << params;
  EXPECT_EQ(ReadFile(out + "/startup.S"), "_start: b main\n");
}

}  // namespace
