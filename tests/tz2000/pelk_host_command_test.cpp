// The TZ2000 main job as a person runs it: the pelk-host command on the
// ready tree.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <string>

#include "../support/temp_dir.h"
#include "../support/text_helpers.h"

namespace {

const std::string kTree = PELK_TREE_DIR;

using pelktest::Exists;

// Runs the command line; answers its exit status and its standard output.
int RunCommand(const std::string& command, std::string& output) {
  // In a chain joined by && the redirect binds to the last command only, so the tool's error text
  // joins its output but a failing cd's does not.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buffer{};
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), got);
  const int status = pclose(pipe);
  // A command ended by a signal has no exit status and gives -1, the same answer as a pipe that
  // could not be opened, so neither can pass for success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Tz2000PelkHost, NewSaveBothFlavoursCheckAndGenerate) {
  pelktest::TempDir folder;
  // The change of directory comes first because the file names in the command are relative; X.pkx,
  // X.xml and OUT then land in the test's own folder.
  const std::string command = "cd '" + folder.path() + "' && '" + kTree + "/bin/pelk-host' --plugin '" +
                              kTree +
                              "/plugins/PelkVrlCpuTZ2000.so' new save X.pkx save X.xml check generate OUT";
  std::string output;
  ASSERT_EQ(RunCommand(command, output), 0) << output;
  EXPECT_NE(output.find("check: passed"), std::string::npos) << output;
  EXPECT_NE(output.find("generate: 0"), std::string::npos) << output;
  // The searched word is the plug-in's Japanese string 1010 for a failure. It must not appear
  // anywhere in the output, even when the exit status is 0.
  EXPECT_EQ(output.find("失敗"), std::string::npos) << output;
  for (const char* file : {"X.pkx", "X.xml", "PelkProject.xsl", "OUT/timer_config.c", "OUT/uart_config.c",
                           "OUT/core1/core_config.h", "OUT/extra/cfg_manifest.h", "OUT/tz2000_evb.h"})
    EXPECT_TRUE(Exists(folder.path() + "/" + file)) << file;

  std::string pages;
  ASSERT_EQ(RunCommand("'" + kTree + "/bin/pelk-host' --plugin '" + kTree +
                           "/plugins/PelkVrlCpuTZ2000.so' info new pages",
                       pages),
            0)
      << pages;
  EXPECT_NE(pages.find("pages: 8"), std::string::npos) << pages;
  EXPECT_NE(pages.find("3: 周期タイマ (image 7, selected 7)"), std::string::npos) << pages;
}
