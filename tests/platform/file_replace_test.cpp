// Replacing a file whole: links, modes, read-only files, failures and the
// temporary files left by killed writers.
#include "win/file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../support/temp_dir.h"

using pelktest::ReadFile;
using pelktest::TempDir;

namespace {

// The iterator skips "." and ".." but returns other dot files, so a temporary file left behind
// shows up here. It does not descend: a subfolder counts as one name.
std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// Follows links, so it gives the mode of the linked file. The mask 07777 drops the file type bits
// and keeps the permission, set-id and sticky bits.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// lstat looks at the link itself, so a dangling or looping link still counts as a link. A missing
// path gives false.
bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Folds the result into one string: empty for success, the error text for failure. Comparing with
// "" therefore checks success and prints the reason when it fails.
std::string Replace(const std::string& target, const std::string& content) {
  std::string error;
  return PelkReplaceFileContent(target.c_str(), content, error) ? std::string() : error;
}

}  // namespace

TEST(FileReplace, ANewFileGetsTheUsualModeAndNoTemporaryFileStays) {
  TempDir dir;
  // The mask belongs to the whole process, so it is fixed for the one call and then put back.
  // Under 022 the creation mode 0666 becomes 0644, whatever mask the test run was started with.
  const mode_t mask = ::umask(022);
  const std::string error = Replace(dir.File("new.pkx"), "content");
  ::umask(mask);
  // Checked only after the mask is restored, because a failing ASSERT returns from the test at
  // once.
  ASSERT_EQ(error, "");
  EXPECT_EQ(ReadFile(dir.File("new.pkx")), "content");
  EXPECT_EQ(ModeOf(dir.File("new.pkx")), 0644u);
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"new.pkx"});
}

TEST(FileReplace, AnExistingFileKeepsItsMode) {
  // Each mode has the owner's write bit, which is what allows replacing. 0222 adds a file that may
  // be written but not read.
  for (const mode_t mode : {0600u, 0640u, 0755u, 0222u}) {
    TempDir dir;
    // The old text is longer than the new, so a tail left by overwriting in place would show in
    // the comparison.
    const std::string target = dir.Write("p.pkx", "old contents, longer than the new");
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    ASSERT_EQ(Replace(target, "new"), "") << std::oct << mode;
    EXPECT_EQ(ReadFile(target), "new") << std::oct << mode;
    EXPECT_EQ(ModeOf(target), mode) << std::oct << mode;
    EXPECT_EQ(Entries(dir.path()).size(), 1u);
  }
}

TEST(FileReplace, ALinkIsFollowedAndKept) {
  TempDir dir;
  const std::string real = dir.Write("data/real.pkx", "old");
  // 0604 differs from the mode of a newly made file, so a mode that was not carried over is
  // noticed.
  ASSERT_EQ(::chmod(real.c_str(), 0604), 0);
  // A relative link to a relative link: both stay links.
  ASSERT_EQ(::symlink("data/real.pkx", dir.File("first.pkx").c_str()), 0);
  ASSERT_EQ(::symlink("first.pkx", dir.File("second.pkx").c_str()), 0);
  ASSERT_EQ(Replace(dir.File("second.pkx"), "new"), "");
  EXPECT_TRUE(IsLink(dir.File("second.pkx")));
  EXPECT_TRUE(IsLink(dir.File("first.pkx")));
  EXPECT_EQ(ReadFile(real), "new");
  EXPECT_EQ(ModeOf(real), 0604u);
  // Both folders are listed, since a temporary file could be left beside the real file or beside
  // the links.
  EXPECT_EQ(Entries(dir.File("data")), std::set<std::string>{"real.pkx"});
  EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"data", "first.pkx", "second.pkx"}));
}

TEST(FileReplace, ADanglingLinkCreatesItsTarget) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("data"));
  // This link is absolute, unlike the relative ones above. Its folder exists and only the last
  // part of the path is missing.
  ASSERT_EQ(::symlink((dir.path() + "/data/made.pkx").c_str(), dir.File("link.pkx").c_str()), 0);
  ASSERT_EQ(Replace(dir.File("link.pkx"), "made"), "");
  EXPECT_TRUE(IsLink(dir.File("link.pkx")));
  EXPECT_EQ(ReadFile(dir.File("data/made.pkx")), "made");

  // A link into a folder that does not exist fails and changes nothing.
  ASSERT_EQ(::symlink("nowhere/x.pkx", dir.File("lost.pkx").c_str()), 0);
  EXPECT_NE(Replace(dir.File("lost.pkx"), "x"), "");
  EXPECT_TRUE(IsLink(dir.File("lost.pkx")));
  // A loop of links is refused.
  ASSERT_EQ(::symlink("loop-b", dir.File("loop-a").c_str()), 0);
  // Each link names the other, so following them without a limit would never end.
  ASSERT_EQ(::symlink("loop-a", dir.File("loop-b").c_str()), 0);
  EXPECT_NE(Replace(dir.File("loop-a"), "x"), "");
  // The full listing shows that neither failed call created a file or left a temporary one.
  EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"data", "link.pkx", "lost.pkx", "loop-a", "loop-b"}));
}

TEST(FileReplace, ARefusedTargetIsLeftAsItWas) {
  struct Case {
    const char* what;
    mode_t mode;
    std::string reason;
  } cases[] = {
      {"read-only for all", 0444, "the file is read-only"},
      {"read-only for the owner", 0400, "the file is read-only"},
      {"no permission at all", 0000, "the file is read-only"},
  };
  // All three modes lack the owner's write bit 0200. Root can open such files anyway, so under
  // root the refusal has to come from the mode bits and not from a failed open.
  for (const Case& c : cases) {
    TempDir dir;
    const std::string target = dir.Write("p.pkx", "keep me");
    ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
    EXPECT_EQ(Replace(target, "lost"), c.reason) << c.what;
    EXPECT_EQ(ReadFile(target), "keep me") << c.what;
    EXPECT_EQ(ModeOf(target), c.mode) << c.what;
    EXPECT_EQ(Entries(dir.path()).size(), 1u) << c.what;
  }
  // Through a link, the linked file's mode decides.
  TempDir dir;
  const std::string real = dir.Write("real.pkx", "keep me");
  ASSERT_EQ(::chmod(real.c_str(), 0444), 0);
  ASSERT_EQ(::symlink("real.pkx", dir.File("link.pkx").c_str()), 0);
  EXPECT_EQ(Replace(dir.File("link.pkx"), "lost"), "the file is read-only");
  EXPECT_EQ(ReadFile(real), "keep me");

  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_EQ(Replace(dir.File("folder"), "x"), "not a regular file");
  // A plain open of a pipe waits for the other end, so the type has to be found out without one;
  // otherwise the test would hang.
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0644), 0);
  EXPECT_EQ(Replace(dir.File("pipe"), "x"), "not a regular file");
  EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"folder", "link.pkx", "pipe", "real.pkx"}));
}

TEST(FileReplace, AReplacementNotCommittedLeavesTheTargetAndNoTemporaryFile) {
  TempDir dir;
  const std::string target = dir.Write("p.pkx", "old");
  {
    // The inner block ends without Commit, so the destructor has to remove the temporary file
    // before the checks below it.
    PelkFileReplacement replacement(target, ".pkx");
    std::string error;
    ASSERT_TRUE(replacement.Begin(error)) << error;
    ASSERT_TRUE(replacement.Write("new", 3, error)) << error;
    EXPECT_EQ(replacement.TemporaryPath().substr(replacement.TemporaryPath().size() - 4), ".pkx");
    // The two entries are the target and the temporary file, which lies in the target's own
    // folder.
    EXPECT_EQ(Entries(dir.path()).size(), 2u);
  }
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"p.pkx"});
}

TEST(FileReplace, AWriteBeyondTheSizeLimitFailsAndLeavesTheTarget) {
  TempDir dir;
  const std::string target = dir.Write("p.pkx", "old");
  // The size limit applies to a whole process and a lowered hard limit cannot normally be raised
  // again, so a child takes it and the test process stays unlimited.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ kills the process. With the signal ignored, the write fails with EFBIG
    // and the error path can run.
    std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    // At most 1000 of the 5000 bytes fit, and the next write fails. The child then leaves through
    // _exit, so it neither runs the remaining tests nor removes the folder that the parent still
    // has to look at.
    const bool replaced = PelkReplaceFileContent(target.c_str(), std::string(5000, 'x'), error);
    ::_exit(!replaced && error == "File too large" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit status means something only after a normal exit, so WIFEXITED is tested first. A
  // child killed by a signal fails here too.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"p.pkx"});
}

TEST(FileReplace, CommitTakesWhatAnotherWriterPutAtTheTemporaryPath) {
  TempDir dir;
  const std::string target = dir.Write("p.pkx", "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  PelkFileReplacement replacement(target, ".pkx");
  std::string error;
  ASSERT_TRUE(replacement.Begin(error)) << error;
  // 10 is the length of the text without its terminating zero.
  ASSERT_TRUE(replacement.Write("first part", 10, error)) << error;
  // A second writer replaces the temporary file by its path, as the plug-in
  // does with the host's part.
  ASSERT_EQ(Replace(replacement.TemporaryPath(), "both parts"), "");
  // The inner Replace swaps the file at the temporary path for a new one, so the replacement's
  // open descriptor no longer refers to it. Commit has to work by path to bring "both parts" to
  // the target, and the target stays old until then.
  EXPECT_EQ(ReadFile(target), "old");
  ASSERT_TRUE(replacement.Commit(error)) << error;
  EXPECT_EQ(ReadFile(target), "both parts");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"p.pkx"});
}

TEST(FileReplace, CommitRefusesATargetThatBecameReadOnly) {
  TempDir dir;
  const std::string target = dir.Write("p.pkx", "old");
  PelkFileReplacement replacement(target);
  std::string error;
  ASSERT_TRUE(replacement.Begin(error)) << error;
  ASSERT_TRUE(replacement.Write("new", 3, error)) << error;
  // The mode changes after Begin has accepted the target, so only a second check in Commit can
  // catch it.
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  EXPECT_FALSE(replacement.Commit(error));
  EXPECT_EQ(error, "the file is read-only");
  EXPECT_EQ(ReadFile(target), "old");
  // The replacement object is still alive here, so it is the failed Commit, not the destructor,
  // that removed the temporary file.
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"p.pkx"});
}

TEST(FileReplace, LeftoversOfKilledWritersGoAndLiveOnesStay) {
  TempDir dir;
  const std::string target = dir.Write("p.pkx", "old");
  dir.Write(".p.pkx.pelk-tmp-aaaaaa.pkx", "dead host part");
  dir.Write("..p.pkx.pelk-tmp-bbbbbb.pkx.pelk-tmp-cccccc", "dead nested part");
  dir.Write(".q.pkx.pelk-tmp-dddddd", "another file's leftover");
  dir.Write(".p.pkx.keep", "not ours");
  dir.Write(".p.pkx.pelk-tmp-short", "not ours either");
  const std::string live = dir.Write(".p.pkx.pelk-tmp-eeeeee", "live");
  const int holder = ::open(live.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  ASSERT_EQ(Replace(target, "new"), "");
  ::close(holder);
  // Alone in the folder, the writer knows every temporary file there for a
  // leftover, whichever file it was made for.
  EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"p.pkx", ".p.pkx.keep", ".p.pkx.pelk-tmp-short",
                                                        ".p.pkx.pelk-tmp-eeeeee"}));
  EXPECT_EQ(ReadFile(target), "new");
}

namespace {

// What pelk-host's save does: its own part into the replacement's temporary
// file, the plug-in's whole file replacing that temporary file by its path,
// then the commit. Answers the first failure, "" when the save went through.
std::string SaveAsTheHostDoes(const std::string& target, const std::string& suffix,
                              const std::string& content) {
  PelkFileReplacement replacement(target, suffix);
  std::string error;
  if (!replacement.Begin(error) || !replacement.Write("host part", 9, error)) return "begin: " + error;
  const std::string plugin = Replace(replacement.TemporaryPath(), content);
  if (!plugin.empty()) return "plug-in: " + plugin;
  return replacement.Commit(error) ? std::string() : "commit: " + error;
}

// Runs body in a child process with a time limit; true when it exited 0.
template <typename Body>
bool InChild(Body body, unsigned limitSeconds = 60) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::alarm(limitSeconds);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileReplace, ALiveWritersTemporaryFileIsNeverSwept) {
  TempDir dir;
  const std::string target = dir.Write("p.pkx", "old");
  PelkFileReplacement first(target, ".pkx");
  std::string error;
  ASSERT_TRUE(first.Begin(error)) << error;
  ASSERT_TRUE(first.Write("host part", 9, error)) << error;
  // The plug-in puts its whole file in place of the temporary file: a new
  // file under the same name.
  ASSERT_EQ(Replace(first.TemporaryPath(), "first save"), "");
  // A second save of the same project, in another process, sweeps leftovers
  // meanwhile.
  EXPECT_TRUE(InChild([&] { return SaveAsTheHostDoes(target, ".pkx", "second save").empty(); }));
  EXPECT_EQ(ReadFile(target), "second save");
  ASSERT_TRUE(first.Commit(error)) << error;
  EXPECT_EQ(ReadFile(target), "first save");  // the last rename wins
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"p.pkx"});
}

TEST(FileReplace, SimultaneousSavesOfOneFileAllSucceed) {
  TempDir dir;
  const std::string target = dir.Write("p.xml", "old");
  const int kWriters = 3;
  const int kRounds = 150;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(60);
      int failed = 0;
      for (int round = 0; round < kRounds; ++round)
        if (!SaveAsTheHostDoes(target, ".xml", "save of writer " + std::to_string(w)).empty()) ++failed;
      ::_exit(failed > 0 ? 1 : 0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed: " << status;
  }
  EXPECT_EQ(ReadFile(target).compare(0, 15, "save of writer "), 0) << ReadFile(target);
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"p.xml"});
}

// Names as long as the file system takes, in one- and three-byte characters.
std::vector<std::string> LongNames(const std::string& extension) {
  std::vector<std::string> names;
  for (const size_t length : {218u, 223u, 250u, 255u})
    names.push_back(std::string(length - 4, 'n') + extension);
  // Where a name is cut, a character is not.
  std::string japanese = "n";
  for (int k = 0; k < 83; ++k) japanese += "\xe5\x90\x8d";  // 名
  names.push_back(japanese + "n" + extension);
  return names;
}

}  // namespace

TEST(FileReplace, AnyNameTheFileSystemTakesCanBeReplaced) {
  for (const std::string extension : {".pkx", ".xml"}) {
    for (const std::string& name : LongNames(extension)) {
      TempDir dir;
      const std::string target = dir.Write(name, "old");
      EXPECT_EQ(SaveAsTheHostDoes(target, extension, "new"), "") << name.size();
      EXPECT_EQ(ReadFile(target), "new") << name.size();
      EXPECT_EQ(Entries(dir.path()), std::set<std::string>{name}) << name.size();
      // The temporary name begins with as much of the name as fits, in whole
      // characters.
      PelkFileReplacement replacement(target, extension);
      std::string error;
      ASSERT_TRUE(replacement.Begin(error)) << error;
      const std::string temporary = std::filesystem::path(replacement.TemporaryPath()).filename();
      EXPECT_LE(temporary.size(), 255u);
      const std::string kept = temporary.substr(1, temporary.rfind(".pelk-tmp-") - 1);
      EXPECT_EQ(name.compare(0, kept.size(), kept), 0) << temporary;
      // Room is left for the mark, the random characters and a 16-byte suffix.
      EXPECT_GE(kept.size() + 3, std::min<size_t>(name.size(), 255 - 33)) << temporary;
      if (kept.size() < name.size()) {
        EXPECT_NE(name[kept.size()] & 0xC0, 0x80) << temporary;
      }
      // A new file of that name too.
      EXPECT_EQ(Replace(dir.File("." + name.substr(1)), "hidden"), "") << name.size();
      EXPECT_EQ(ReadFile(dir.File("." + name.substr(1))), "hidden") << name.size();
    }
  }
}

TEST(FileReplace, LeftoversOfAKilledSaveGoWhateverTheName) {
  std::vector<std::string> names = LongNames(".xml");
  names.push_back("p.xml");
  names.push_back(".hidden.xml");
  for (const std::string& name : names) {
    TempDir dir;
    const std::string target = dir.Write(name, "old");
    // Killed with every temporary file of an ".xml" save in place: the
    // host's, the plug-in's and the style sheet copy's.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PelkFileReplacement host(target, ".xml");
      std::string error;
      if (!host.Begin(error) || !host.Write("host part", 9, error)) ::_exit(1);
      PelkFileReplacement plugin(host.TemporaryPath());
      if (!plugin.Begin(error) || !plugin.Write("plug-in part", 12, error)) ::_exit(1);
      PelkFileReplacement sheet(dir.File("PelkProject.xsl"));
      if (!sheet.Begin(error) || !sheet.Write("sheet", 5, error)) ::_exit(1);
      ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << name.size() << ": " << status;
    ASSERT_EQ(Entries(dir.path()).size(), 4u) << name.size();
    ASSERT_EQ(Replace(target, "new"), "") << name.size();
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{name}) << name.size();
    EXPECT_EQ(ReadFile(target), "new") << name.size();
  }
}

TEST(FileReplace, AHardLinkKeepsTheOldContents) {
  TempDir dir;
  const std::string target = dir.Write("p.pkx", "old");
  // Both names share one inode. The replacement puts a new file under the target's name, so the
  // other name keeps the old inode and its contents.
  ASSERT_EQ(::link(target.c_str(), dir.File("other.pkx").c_str()), 0);
  ASSERT_EQ(Replace(target, "new"), "");
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(ReadFile(dir.File("other.pkx")), "old");
}

TEST(FileReplace, RootKeepsTheOwnerOfAReplacedFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  TempDir dir;
  const std::string target = dir.Write("p.pkx", "old");
  // chown takes plain numbers, so no such account need exist. The two values differ, so a mixed-up
  // user and group would show.
  ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
  ASSERT_EQ(Replace(target, "new"), "");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
}

TEST(FileTimes, CarryTheSourceTimesToTheNanosecond) {
  TempDir dir;
  const std::string source = dir.Write("src.txt", "x");
  const std::string target = dir.Write("dst.txt", "y");
  // The first entry is the access time and the second the modification time. Their seconds differ,
  // so swapped times would be noticed, and 222333444 would lose its last digits if rounded to
  // microseconds.
  const struct timespec times[2] = {{1500000000, 111}, {1500000002, 222333444}};
  ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
  ASSERT_TRUE(PelkCopyFileTimes(target.c_str(), source.c_str()));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, 1500000002);
  EXPECT_EQ(st.st_mtim.tv_nsec, 222333444);
  EXPECT_EQ(st.st_atim.tv_sec, 1500000000);
  // A missing source and a missing target are each reported as false.
  EXPECT_FALSE(PelkCopyFileTimes(target.c_str(), dir.File("missing").c_str()));
  EXPECT_FALSE(PelkCopyFileTimes(dir.File("missing").c_str(), source.c_str()));
}
