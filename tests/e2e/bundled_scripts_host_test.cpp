// The bundled generation scripts of both libraries as pelk-host runs them:
// a write that the system refuses fails the entry with its reason, and a
// configuration gives the same files whatever the output folder held.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/temp_dir.h"

namespace {

using pelktest::ReadFile;
using pelktest::TempDir;

const std::string kTree = PELK_TREE_DIR;
const char kSucceeded[] = " :成功";
const char kFailed[] = " :失敗";

struct HostResult {
  bool exited = false;
  int status = -1;
  std::string output;  // standard output and error together
};

// pelk-host with the chip's library and the verbs, its file size limited to
// sizeLimit bytes; its output goes through a pipe, which the limit leaves
// alone. A run that outlives the timeout is killed.
HostResult RunHost(const std::string& chip, const std::vector<std::string>& verbs,
                   rlim_t sizeLimit = RLIM_INFINITY) {
  std::vector<std::string> args{kTree + "/bin/pelk-host", "--plugin",
                                kTree + "/plugins/PelkVrlCpu" + chip + ".so"};
  args.insert(args.end(), verbs.begin(), verbs.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  HostResult result;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], 1);
    ::dup2(pipeEnds[1], 2);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    const struct rlimit limit = {sizeLimit, sizeLimit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  char buffer[4096];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    struct pollfd ready = {pipeEnds[0], POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
      ::kill(child, SIGKILL);
      result.output += "(killed after 60 s)\n";
      break;
    }
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    result.output.append(buffer, static_cast<size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.exited = WIFEXITED(status);
  result.status = result.exited ? WEXITSTATUS(status) : -1;
  return result;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One result line of the log: the entry's file, whether it succeeded, and the
// error record that follows a failure.
struct Result {
  std::string path;
  bool succeeded = false;
  std::string error;
};

std::vector<Result> Results(const std::string& output) {
  std::vector<Result> results;
  const std::vector<std::string> lines = Lines(output);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const bool succeeded = EndsWith(line, kSucceeded);
    if (!succeeded && !EndsWith(line, kFailed)) continue;
    Result result;
    result.succeeded = succeeded;
    result.path = line.substr(0, line.size() - (succeeded ? sizeof kSucceeded : sizeof kFailed) + 1);
    if (!succeeded && i + 1 < lines.size() && lines[i + 1].rfind("\t", 0) == 0) result.error = lines[i + 1];
    results.push_back(result);
  }
  return results;
}

// The files an entry of the log wrote, by their path below out, with their
// contents.
std::map<std::string, std::string> Written(const std::string& output, const std::string& out) {
  std::map<std::string, std::string> files;
  for (const Result& result : Results(output)) {
    EXPECT_EQ(result.path.rfind(out + "/", 0), 0u) << result.path;
    files[result.path.substr(out.size() + 1)] = ReadFile(result.path);
  }
  return files;
}

// The file names a manifest lists, in its order.
std::vector<std::string> Listed(const std::string& manifest) {
  std::vector<std::string> names;
  for (const std::string& line : Lines(manifest)) {
    const size_t begin = line.find("    \"");
    if (begin != 0) continue;
    const size_t end = line.find('"', begin + 5);
    if (end != std::string::npos && end > begin + 5) names.push_back(line.substr(begin + 5, end - begin - 5));
  }
  return names;
}

class BundledScripts : public ::testing::TestWithParam<const char*> {
 protected:
  std::string Chip() const { return GetParam(); }

  TempDir dir;
};

TEST_P(BundledScripts, UnderAFileSizeLimitEveryOutputThatDoesNotFitFailsWithItsReason) {
  const std::string whole = dir.File("whole");
  const HostResult reference = RunHost(Chip(), {"new", "generate", whole});
  ASSERT_EQ(reference.status, 0) << reference.output;
  const std::map<std::string, std::string> expected = Written(reference.output, whole);

  for (const rlim_t limit : {rlim_t{0}, rlim_t{512}}) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    const std::string out = dir.File("limited-" + std::to_string(limit));
    const HostResult run = RunHost(Chip(), {"new", "generate", out}, limit);
    EXPECT_EQ(run.status, 1) << run.output;
    const std::vector<Result> results = Results(run.output);
    EXPECT_EQ(results.size(), expected.size()) << run.output;
    int failedScripts = 0, succeededScripts = 0;
    for (const Result& result : results) {
      const std::string name = result.path.substr(out.size() + 1);
      const auto wholeFile = expected.find(name);
      ASSERT_NE(wholeFile, expected.end()) << result.path;
      const bool fits = wholeFile->second.size() <= limit;
      const bool script = wholeFile->second.find("Generated; edit the project instead.") != std::string::npos;
      EXPECT_EQ(result.succeeded, fits) << result.path;
      if (fits) {
        EXPECT_EQ(ReadFile(result.path), wholeFile->second) << result.path;
      } else {
        EXPECT_NE(result.error.find("\"" + result.path + "\": File too large"), std::string::npos)
            << result.path << "\n"
            << result.error;
      }
      if (script) (fits ? succeededScripts : failedScripts) += 1;
    }
    // Scripts are among both the failures and, but for no room at all, the
    // successes.
    EXPECT_GT(failedScripts, 0);
    if (limit > 0) {
      EXPECT_GT(succeededScripts, 0);
    }
  }
}

TEST_P(BundledScripts, AConfigurationGivesTheSameFilesWhateverTheFolderHeld) {
  // A folder that every configuration generates into in turn, so it holds
  // what earlier generations wrote, and files of the user's own.
  const std::string shared = dir.File("shared");
  dir.Write("shared/notes.h", "/* the user's */\n");
  dir.Write("shared/core0/board.c", "/* the user's */\n");

  const std::string project = dir.File("quiet.pkx");
  const HostResult saved = RunHost(Chip(), {"new", "save", project});
  ASSERT_EQ(saved.status, 0) << saved.output;
  std::string text = ReadFile(project);
  for (const std::string used : {"<Timer enable=\"true\"", "<UART name=\"UART0\" enable=\"true\""}) {
    const size_t at = text.find(used);
    ASSERT_NE(at, std::string::npos) << used;
    text.replace(at + used.size() - 5, 4, "false");
  }
  std::ofstream(project, std::ios::binary | std::ios::trunc) << text;

  struct Configuration {
    const char* what;
    std::vector<std::string> verbs;  // before generate
  };
  const Configuration configurations[] = {
      {"a new project for the board", {"new"}},
      {"no target", {"--target", "-", "new"}},
      {"no timer and no UART channel used", {"open", project}},
      {"a new project for the board again", {"new"}},
  };
  int run = 0;
  for (const Configuration& c : configurations) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> verbs = c.verbs;
    const std::string empty = dir.File("empty-" + std::to_string(run++));
    verbs.insert(verbs.end(), {"generate", empty});
    const HostResult first = RunHost(Chip(), verbs);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::map<std::string, std::string> expected = Written(first.output, empty);

    // The manifest lists the files of the output folder and the core folders
    // that this generation writes, in name order.
    std::vector<std::string> written;
    for (const auto& file : expected)
      if (file.first.rfind("extra/", 0) != 0) written.push_back(file.first);
    const auto manifest = expected.find("extra/cfg_manifest.h");
    ASSERT_NE(manifest, expected.end());
    EXPECT_EQ(Listed(manifest->second), written);
    EXPECT_NE(manifest->second.find("_CFG_FILE_COUNT " + std::to_string(written.size()) + "\n"),
              std::string::npos)
        << manifest->second;

    verbs.back() = shared;
    for (int again = 0; again < 2; ++again) {
      const HostResult next = RunHost(Chip(), verbs);
      ASSERT_EQ(next.status, 0) << next.output;
      EXPECT_EQ(Written(next.output, shared), expected)
          << "generation " << again + 1 << " into the shared folder";
    }
  }
  EXPECT_EQ(ReadFile(shared + "/notes.h"), "/* the user's */\n");
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, BundledScripts, ::testing::Values("TZ2100", "TZ2000"));

}  // namespace
