// pelk-host's save with a real plug-in, run as a person runs the command: a
// save that fails or is killed leaves the project as it was, whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "../support/text_helpers.h"

using pelktest::ReadFile;
using pelktest::TempDir;

namespace {

const std::string kTree = PELK_TREE_DIR;

// One call of the command. The defaults set no size limit and no kill, so a case names only what
// it changes.
struct HostRun {
  std::vector<std::string> verbs;
  rlim_t sizeLimit = RLIM_INFINITY;
  int killAfterMicroseconds = -1;  // SIGKILL after this long; -1: never
};

// status is the exit code when exited is true, and the negated signal number when a signal ended
// the run: a SIGKILL gives -9. A fork that failed leaves the defaults.
struct Outcome {
  bool exited = false;
  int status = -1;
  std::string err;
};

// pelk-host with the TZ2100 plug-in started in folder; its output goes to
// logs. Answers the child, or -1.
pid_t StartHost(const std::string& folder, const std::string& logs, const HostRun& run) {
  // The strings are built before the fork and must stay put afterwards, as the child's argv points
  // into them.
  std::vector<std::string> args{kTree + "/bin/pelk-host", "--plugin", kTree + "/plugins/PelkVrlCpuTZ2100.so"};
  args.insert(args.end(), run.verbs.begin(), run.verbs.end());
  const pid_t child = ::fork();
  if (child == 0) {
    // The verbs name projects relative to this folder, so the command has to start in it. A
    // failure here ends with 127, the same status as a failed execv.
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    const int out = ::open((logs + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((logs + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // Soft and hard limit are both set, so an unprivileged child cannot raise it again. The limit
    // holds for every regular file the child writes, its two logs included.
    const struct rlimit limit = {run.sizeLimit, run.sizeLimit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // No run takes this long; one that does is stopped, and fails.
    ::alarm(120);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return child;
}

Outcome WaitHost(pid_t child, const std::string& logs) {
  Outcome outcome;
  // Without a child there is nothing to wait for: waitpid with -1 would take whichever child ended
  // first, and the status would belong to another run.
  if (child < 0) return outcome;
  int status = 0;
  ::waitpid(child, &status, 0);
  outcome.exited = WIFEXITED(status);
  outcome.status = outcome.exited ? WEXITSTATUS(status) : -WTERMSIG(status);
  // Read only after the wait, when the child has written its last line.
  outcome.err = ReadFile(logs + "/stderr");
  return outcome;
}

// pelk-host run to its end (or killed after run.killAfterMicroseconds).
Outcome RunHost(const std::string& folder, const std::string& logs, const HostRun& run) {
  const pid_t child = StartHost(folder, logs, run);
  // The test for a real child matters, since kill with -1 signals every process the user may
  // reach. A child that ended earlier stays a zombie until WaitHost collects it, so its number
  // cannot belong to another process yet.
  if (child > 0 && run.killAfterMicroseconds >= 0) {
    ::usleep(static_cast<useconds_t>(run.killAfterMicroseconds));
    ::kill(child, SIGKILL);
  }
  return WaitHost(child, logs);
}

std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

using pelktest::Contains;

// Whether the text is a whole project: it parses and holds both parts.
bool IsWholeProject(const std::string& path) {
  boost::property_tree::ptree tree;
  try {
    // A file cut off in the middle or missing altogether makes read_xml throw, and both count as
    // not whole.
    boost::property_tree::read_xml(path, tree);
  } catch (const std::exception&) {
    return false;
  }
  // Parsing alone would accept an empty <PelkProject/>, so an element from each side's part has to
  // be there as well.
  return tree.get_child_optional("PelkProject.Kernel") && tree.get_child_optional("PelkProject.CPU.MPCore");
}

// Holds one good project, p.pkx, and its exact bytes in original, against which later saves are
// compared. Logs go to a second folder, so that a listing of dir shows only what the saves left
// there.
class PelkHostSave : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opening a log creates the file but not its folder, so this must come before the first run.
    std::filesystem::create_directory(logs.File("logs"));
    // A project saved once, as the user has it before the save under test.
    ASSERT_EQ(Host({"new", "save", "p.pkx"}).status, 0) << ReadFile(logs.File("logs/stderr"));
    original = ReadFile(dir.File("p.pkx"));
    ASSERT_TRUE(IsWholeProject(dir.File("p.pkx")));
  }
  Outcome Host(std::vector<std::string> verbs, rlim_t sizeLimit = RLIM_INFINITY) {
    HostRun run;
    run.verbs = std::move(verbs);
    run.sizeLimit = sizeLimit;
    return RunHost(dir.path(), logs.File("logs"), run);
  }

  TempDir dir;
  TempDir logs;
  std::string original;
};

TEST_F(PelkHostSave, AFailedSaveLeavesTheProjectAsItWas) {
  // The project as the user has it, under the name each case saves to.
  const std::string refused = dir.Write("p.PKX", original);
  const std::string readOnly = dir.Write("r.pkx", original);
  // The mode protects the file's content but not its name: the folder stays writable, so a
  // replacement by rename would go through. The refusal has to come from the host looking at the
  // file.
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  struct Case {
    const char* what;
    std::vector<std::string> verbs;
    rlim_t sizeLimit;
    std::string project;
    std::string message;
  } cases[] = {
      {"an extension the plug-in refuses",
       {"open", "p.pkx", "save", "p.PKX"},
       RLIM_INFINITY,
       refused,
       "\"p.PKX\" is unchanged"},
      {"a size limit the plug-in's part exceeds",
       {"open", "p.pkx", "save", "p.pkx"},
       8000,
       dir.File("p.pkx"),
       "\"p.pkx\" is unchanged"},
      {"a size limit the host's part exceeds",
       {"open", "p.pkx", "save", "p.pkx"},
       100,
       dir.File("p.pkx"),
       "cannot write \"p.pkx\": File too large"},
      {"a read-only project",
       {"open", "p.pkx", "save", "r.pkx"},
       RLIM_INFINITY,
       readOnly,
       "cannot write \"r.pkx\": the file is read-only"},
  };
  for (const Case& c : cases) {
    const Outcome r = Host(c.verbs, c.sizeLimit);
    // By default a write past the size limit kills the process with SIGXFSZ. The host must survive
    // it, report the failure and exit with 1.
    EXPECT_TRUE(r.exited) << c.what << ": " << r.status;
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_TRUE(Contains(r.err, c.message)) << c.what << ": " << r.err;
    EXPECT_EQ(ReadFile(c.project), original) << c.what;
    // The same three names after each case show that neither a temporary file nor a damaged copy
    // stayed behind.
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"p.pkx", "p.PKX", "r.pkx"})) << c.what;
  }
  struct stat st {};
  ASSERT_EQ(::stat(readOnly.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST_F(PelkHostSave, ASaveThroughALinkReplacesTheLinkedFile) {
  std::filesystem::create_directory(dir.File("real"));
  const std::string real = dir.Write("real/project.pkx", "<PelkProject/>");
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  ASSERT_EQ(::symlink("real/project.pkx", dir.File("link.pkx").c_str()), 0);
  const Outcome r = Host({"open", "p.pkx", "save", "link.pkx"});
  ASSERT_EQ(r.status, 0) << r.err;
  struct stat st {};
  // lstat looks at the link itself, to see that it is still one; the stat below follows it to the
  // project and its mode.
  ASSERT_EQ(::lstat(dir.File("link.pkx").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile(real), original);
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // A temporary file could be left beside the real project or beside the link, so both folders are
  // listed.
  EXPECT_EQ(Entries(dir.File("real")), std::set<std::string>{"project.pkx"});
  EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"link.pkx", "p.pkx", "real"}));
}

TEST_F(PelkHostSave, AKilledSaveLeavesTheOldProjectOrTheNewOneWhole) {
  // The old project differs from what the save writes: another chip target.
  const std::string project = dir.Write("q.pkx", original);
  ASSERT_EQ(Host({"--target", "OLD", "open", "p.pkx", "save", "q.pkx"}).status, 0);
  const std::string old = ReadFile(project);
  // If the two were equal, the checks below could not tell an old project from a new one.
  ASSERT_NE(old, original);

  // How long one save takes here, to aim the kills inside it.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Host({"open", "p.pkx", "save", "q.pkx"}).status, 0);
  const auto took =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  // Saving p.pkx again gives the same bytes as original, so original can stand for what each
  // killed run was about to write.
  ASSERT_EQ(ReadFile(project), original);
  const std::string saved = original;

  // The fixed seed repeats the same sequence of draws, though where a kill lands still depends on
  // the speed of the machine.
  std::mt19937 random(20261227);
  // The range ends at 1.2 times the measured run: for 50000 microseconds the kills fall between 0
  // and 60000, so some runs may finish first.
  std::uniform_int_distribution<int> moment(0, static_cast<int>(took.count() * 12 / 10));
  int killed = 0;
  for (int round = 0; round < 40; ++round) {
    HostRun run;
    run.verbs = {"open", "p.pkx", "save", "q.pkx"};
    run.killAfterMicroseconds = moment(random);
    // Alternate the starting point, so that both directions of the change are cut.
    ASSERT_EQ(::unlink(project.c_str()), 0);
    dir.Write("q.pkx", round % 2 ? old : saved);
    const std::string before = ReadFile(project);
    const Outcome r = RunHost(dir.path(), logs.File("logs"), run);
    if (!r.exited) ++killed;
    const std::string after = ReadFile(project);
    // Even rounds start from the saved text and allow only that; odd rounds start from the old one
    // and allow either.
    EXPECT_TRUE(after == before || after == saved) << "round " << round << ", killed " << !r.exited;
    EXPECT_TRUE(IsWholeProject(project)) << "round " << round;
  }
  EXPECT_GT(killed, 0);  // the kills did land inside runs

  // Whatever the killed runs left behind, the next save of the project
  // removes it.
  ASSERT_EQ(Host({"open", "p.pkx", "save", "q.pkx"}).status, 0);
  EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"p.pkx", "q.pkx"}));
}

TEST_F(PelkHostSave, SimultaneousSavesOfOneProjectBothSucceed) {
  // Both runs truncate and write files named stdout and stderr, so in one folder they would
  // overwrite each other's messages.
  std::filesystem::create_directory(logs.File("first"));
  std::filesystem::create_directory(logs.File("second"));
  // The two saves write different projects: the same chip under another target name.
  const std::vector<std::string> first = {"open", "p.pkx", "save"};
  const std::vector<std::string> second = {"--target", "OTHER", "open", "p.pkx", "save"};
  const int kRounds = 200;
  for (const std::string extension : {".pkx", ".xml"}) {
    const std::string project = "q" + extension;
    // What each save writes when it runs alone.
    auto verbs = [&](std::vector<std::string> v) {
      // v is a copy, so first and second keep no project name and serve for both extensions.
      v.push_back(project);
      return v;
    };
    ASSERT_EQ(Host(verbs(second)).status, 0) << ReadFile(logs.File("logs/stderr"));
    const std::string secondSave = ReadFile(dir.File(project));
    ASSERT_EQ(Host(verbs(first)).status, 0) << ReadFile(logs.File("logs/stderr"));
    const std::string firstSave = ReadFile(dir.File(project));
    ASSERT_NE(firstSave, secondSave);
    // Taken after the lone saves, so a file that belongs to a finished save, such as the style
    // sheet of an .xml project, is part of the expected listing.
    const std::set<std::string> entries = Entries(dir.path());

    int failures = 0;
    std::set<std::string> winners;
    // Five failed rounds end the loop early, so a broken save does not print the errors of 200
    // rounds.
    for (int round = 0; round < kRounds && failures < 5; ++round) {
      HostRun a, b;
      a.verbs = verbs(first);
      b.verbs = verbs(second);
      // Either may start first.
      if (round % 2) std::swap(a, b);
      const pid_t one = StartHost(dir.path(), logs.File("first"), a);
      const pid_t other = StartHost(dir.path(), logs.File("second"), b);
      // Both children were started before either is waited for; waiting between the two starts
      // would run the saves one after the other.
      const Outcome r1 = WaitHost(one, logs.File("first"));
      const Outcome r2 = WaitHost(other, logs.File("second"));
      const std::string result = ReadFile(dir.File(project));
      // Either result is fine, as timing decides who writes last. A mixture of the two or a cut
      // file is not.
      const bool whole = result == firstSave || result == secondSave;
      const bool clean = Entries(dir.path()) == entries;
      if (r1.status != 0 || r2.status != 0 || !whole || !clean) ++failures;
      EXPECT_EQ(r1.status, 0) << extension << " round " << round << ": " << r1.err;
      EXPECT_EQ(r2.status, 0) << extension << " round " << round << ": " << r2.err;
      EXPECT_TRUE(whole) << extension << " round " << round << ": not one whole save";
      EXPECT_TRUE(clean) << extension << " round " << round << ": files left beside the project";
      winners.insert(result);
    }
    EXPECT_EQ(failures, 0) << extension;
    EXPECT_FALSE(winners.empty());
  }
}

TEST_F(PelkHostSave, AProjectNameAsLongAsTheFileSystemTakesSaves) {
  for (const std::string extension : {".pkx", ".xml"}) {
    for (const size_t length : {250u, 255u}) {
      // The extension counts towards the length: 250 with ".pkx" is 246 letters and 4 more
      // characters. At 255, the usual limit for one name, a temporary name made by adding to the
      // project's own would no longer fit.
      const std::string name = std::string(length - extension.size(), 'n') + extension;
      const Outcome created = Host({"open", "p.pkx", "save", name});
      EXPECT_EQ(created.status, 0) << length << extension << ": " << created.err;
      EXPECT_TRUE(IsWholeProject(dir.File(name))) << length << extension;
      // And over the project it saved.
      const Outcome saved = Host({"open", name, "save", name});
      EXPECT_EQ(saved.status, 0) << length << extension << ": " << saved.err;
      EXPECT_TRUE(IsWholeProject(dir.File(name))) << length << extension;
      std::set<std::string> expected{"p.pkx", name};
      // An .xml save also leaves this file, and the clean-up below does not remove it. That
      // disturbs nothing, because .xml is the last extension of the loop.
      if (extension == ".xml") expected.insert("PelkProject.xsl");
      EXPECT_EQ(Entries(dir.path()), expected) << length << extension;
      std::filesystem::remove(dir.File(name));
    }
  }
}

}  // namespace
