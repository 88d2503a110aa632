// The real plug-in while memory runs out. Each case runs in a child process
// whose address space is capped just above what it already uses, so that
// allocations fail there as they would on a full machine.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../support/text_helpers.h"
#include "host/plugin_host.h"
#include "scratch_tree.h"

// AddressSanitizer's allocator reserves its address space when the process
// starts, so a cap set later makes no allocation fail: it only fills memory.
#if defined(__SANITIZE_ADDRESS__)
#define PELK_CAP_DOES_NOT_BITE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELK_CAP_DOES_NOT_BITE 1
#endif
#endif

namespace {

using pelkhost::PluginHost;
using pelktest::ScratchTree;

const size_t kHeadroom = 64u << 20;

size_t AddressSpaceInUse() {
  size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

void CapAddressSpace(size_t bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_AS, &limit);
}

void LiftAddressSpaceCap() {
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_AS, &limit);
}

// Takes every block malloc still gives, largest first, so that nothing is
// left; the blocks hold the list of themselves.
struct MemoryHog {
  void* blocks = nullptr;
  void Fill() {
    for (size_t size : {size_t(1) << 16, size_t(1) << 10, size_t(64), sizeof(void*)}) {
      while (void* block = std::malloc(size)) {
        *static_cast<void**>(block) = blocks;
        blocks = block;
      }
    }
  }
  void Release() {
    while (blocks) {
      void* next = *static_cast<void**>(blocks);
      std::free(blocks);
      blocks = next;
    }
  }
};

// Runs body in a child process with the address space capped at what is in
// use plus kHeadroom; body writes what it found to its report (a file) and
// the child's standard error goes there too. Answers the report, or what
// ended the child.
std::string InChildUnderMemoryCap(const std::string& reportPath, const std::function<void(FILE*)>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    FILE* report = std::fopen(reportPath.c_str(), "w");
    if (!report) ::_exit(126);
    ::dup2(::fileno(report), 2);
    CapAddressSpace(AddressSpaceInUse() + kHeadroom);
    body(report);
    std::fclose(report);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  std::string text = pelktest::ReadFile(reportPath);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    text += "\n(the child ended with status " + std::to_string(status) + ")";
  return text;
}

using pelktest::Contains;

class MemoryPressure : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef PELK_CAP_DOES_NOT_BITE
    GTEST_SKIP() << "a capped address space does not make allocations fail under AddressSanitizer";
#endif
  }
  void StartPlugin() {
    std::string error;
    ASSERT_TRUE(host.Load(tree.PluginPath(), error)) << error;
    pelkhost::StartOptions options;
    options.rootDir = tree.File("");
    options.configDir = tree.ConfigDir();
    options.descriptionFile = tree.ConfigDir() + "/Vorel/PelkVrlCpuTZ2100.xml";
    options.vendor = "Pelk";
    options.chip = "TZ2100";
    options.target = "-";
    ASSERT_EQ(host.Start(options), 0);
  }

  ScratchTree tree;
  PluginHost host;
};

}  // namespace

TEST_F(MemoryPressure, AnEntryThatRunsOutOfMemoryAnswersItsFailureAndTheNextOneWorks) {
  StartPlugin();
  const std::string report = InChildUnderMemoryCap(tree.File("report"), [&](FILE* out) {
    MemoryHog hog;
    hog.Fill();
    const int starved = host.Api().NewProject(0);
    hog.Release();
    LiftAddressSpaceCap();
    const int fed = host.Api().NewProject(0);
    std::fprintf(out, "\nstarved %d, fed %d\n", starved, fed);
  });
  EXPECT_TRUE(Contains(report, "QRINpNewProject failed: out of memory\n")) << report;
  EXPECT_TRUE(Contains(report, "\nstarved -1, fed 0\n")) << report;
}

TEST_F(MemoryPressure, AScriptThatExhaustsMemoryLeavesTheNextScriptAFreshState) {
  tree.WriteScript("set_global.lua",
                   "kept = 'from the first script'\nio.open(QRINGetOutputFile(), 'w'):close()\n");
  // Small tables, each holding the one before, all reachable from a global:
  // memory runs out to the last bytes, and only closing the state gives it
  // back.
  tree.WriteScript("hog.lua", "while true do held = {held} end\n");
  tree.WriteScript("read_global.lua",
                   "local f = io.open(QRINGetOutputFile(), 'w') f:write(tostring(kept)) f:close()\n");
  tree.EditSettings("<file>script/TZ2100/tz2100_cpu.h.lua</file>\n        <file>script/TZ2100/gpio_config",
                    "<file>script/set_global.lua</file>\n        <file>script/hog.lua</file>\n"
                    "        <file>script/read_global.lua</file>\n        <file>script/TZ2100/gpio_config");
  StartPlugin();
  ASSERT_EQ(host.Api().NewProject(0), 0);
  const std::string out = tree.File("out");
  const std::string report = InChildUnderMemoryCap(tree.File("report"), [&](FILE* file) {
    host.ClearMessages();
    host.Api().Generate(out.c_str());
    for (const pelkhost::HostMessage& line : host.LogLines())
      std::fprintf(file, "%s\n", line.logText.c_str());
  });
  EXPECT_TRUE(Contains(report, out + "/set_global :成功\n")) << report;
  EXPECT_TRUE(Contains(report, out + "/hog :失敗\n\tnot enough memory\n")) << report;
  EXPECT_TRUE(Contains(report, out + "/read_global :成功\n")) << report;
  EXPECT_TRUE(Contains(report, out + "/gpio_config.c :成功\n")) << report;
  EXPECT_EQ(pelktest::ReadFile(out + "/read_global"), "nil") << "the state after the failure is a new one";
}

TEST_F(MemoryPressure, ASaveThatRunsOutOfMemoryFailsAndKeepsTheProject) {
  ASSERT_EQ(tree.RunHost({"new", "save", "p.pkx"}).status, 0);
  // A handler name of 100 MB: the project opens in 600 MB of address space,
  // but its save needs more.
  const std::string saved = pelktest::ReadFile(tree.File("p.pkx"));
  const size_t handler = saved.find("hdr=\"\"");
  ASSERT_NE(handler, std::string::npos);
  const std::string project =
      saved.substr(0, handler + 5) + std::string(100u << 20, 'h') + saved.substr(handler + 5);
  std::ofstream(tree.File("p.pkx"), std::ios::binary | std::ios::trunc) << project;

  const pelktest::ProcessResult run = tree.RunHost({"open", "p.pkx", "save", "p.pkx"}, 120, 600000u << 10);
  EXPECT_TRUE(run.exited) << run.status << "\n" << run.output;
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_TRUE(Contains(run.output, "open: 0\n")) << run.output;
  EXPECT_TRUE(Contains(run.output, "\"p.pkx\" is unchanged\n")) << run.output;
  EXPECT_TRUE(pelktest::ReadFile(tree.File("p.pkx")) == project) << "the project is left as it was";
  for (const auto& entry : std::filesystem::directory_iterator(tree.File("")))
    EXPECT_FALSE(Contains(entry.path().filename().string(), ".pelk-tmp-")) << entry.path();
}
