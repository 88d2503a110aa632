#include "script/copy_if_newer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "../support/bounded_child.h"
#include "script_folder.h"

namespace {

using scripttest::ReadFile;
using scripttest::ScriptFolder;

// Sets access and modification time alike. A failed assertion leaves only this helper, so the
// calling test runs on but is marked as failed.
void SetModified(const std::string& path, time_t seconds, long nanoseconds) {
  const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

struct timespec Modified(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mtim;
}

// The two target times are used only when targetExists is set.
struct TimeCase {
  const char* name;
  bool targetExists;
  time_t targetSeconds;
  long targetNanoseconds;
  bool copied;
};

// GoogleTest finds this overload by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class CopyIfNewerTimes : public testing::TestWithParam<TimeCase> {};

// The source is modified at 1000 s + 500 ns.
TEST_P(CopyIfNewerTimes, CopiesOnlyMissingOrOlderTargets) {
  const TimeCase& c = GetParam();
  ScriptFolder dir;
  const std::string source = dir.Write("src/vectors.S", "new contents");
  SetModified(source, 1000, 500);
  const std::string target = dir.File("vectors.S");
  if (c.targetExists) {
    dir.Write("vectors.S", "old");
    SetModified(target, c.targetSeconds, c.targetNanoseconds);
  }
  CString error;
  EXPECT_TRUE(CopyFileIfNewer(source.c_str(), target.c_str(), error)) << error.str();
  EXPECT_TRUE(error.IsEmpty());
  EXPECT_EQ(ReadFile(target), c.copied ? "new contents" : "old");
  if (c.copied) {
    EXPECT_EQ(Modified(target).tv_sec, 1000);
    EXPECT_EQ(Modified(target).tv_nsec, 500);
  } else {
    EXPECT_EQ(Modified(target).tv_sec, c.targetSeconds);
  }
}

// Seconds decide before nanoseconds: the Older target at 999 s + 900 ns has the larger nanosecond
// part but is still replaced. With equal seconds, 499 ns is older than 500 and 501 ns is newer.
INSTANTIATE_TEST_SUITE_P(Cases, CopyIfNewerTimes,
                         testing::Values(TimeCase{"Missing", false, 0, 0, true},
                                         TimeCase{"SameTime", true, 1000, 500, false},
                                         TimeCase{"Newer", true, 2000, 0, false},
                                         TimeCase{"NewerByNanoseconds", true, 1000, 501, false},
                                         TimeCase{"Older", true, 999, 900, true},
                                         TimeCase{"OlderByNanoseconds", true, 1000, 499, true}),
                         [](const testing::TestParamInfo<TimeCase>& info) { return info.param.name; });

TEST(CopyIfNewer, MissingSourceNamesTheSource) {
  ScriptFolder dir;
  const std::string source = dir.File("absent.c");
  CString error;
  EXPECT_FALSE(CopyFileIfNewer(source.c_str(), dir.File("absent.c.copy").c_str(), error));
  EXPECT_EQ(error.str(), source);
}

TEST(CopyIfNewer, MissingTargetFolderFailsWithTheCopyError) {
  ScriptFolder dir;
  const std::string source = dir.Write("a.c", "int a;");
  const std::string target = dir.File("no/such/folder/a.c");
  CString error;
  EXPECT_FALSE(CopyFileIfNewer(source.c_str(), target.c_str(), error));
  EXPECT_NE(error.Find(target.c_str()), -1) << error.str();
}

// Only a regular file is copied, and only a regular file counts as a copy: a
// source that is not one is refused without being opened, however new its
// target; a target that is not one is never up to date.
TEST(CopyIfNewer, OnlyRegularFilesAreCopiedOrCountAsCopies) {
  ScriptFolder dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo.h").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", dir.File("zero.h").c_str()), 0);
  const std::string regular = dir.Write("src/regs.h", "#define A 1\n");
  std::filesystem::create_directory(dir.File("src/folder.h"));
  SetModified(regular, 1000, 0);
  SetModified(dir.File("src/folder.h"), 1000, 0);
  struct Case {
    const char* name;
    std::string source;
    bool newerTarget;     // else the target is missing
    bool folderAtTarget;  // a newer folder where the copy goes
    std::string error;
  };
  const std::string out = dir.File("out");
  const Case cases[] = {
      {"fifo, target missing", dir.File("fifo.h"), false, false,
       "cannot open source file \"" + dir.File("fifo.h") + "\": not a regular file"},
      {"fifo, target newer", dir.File("fifo.h"), true, false,
       "cannot open source file \"" + dir.File("fifo.h") + "\": not a regular file"},
      {"device", "/dev/zero", false, false, "cannot open source file \"/dev/zero\": not a regular file"},
      {"link to a device, target newer", dir.File("zero.h"), true, false,
       "cannot open source file \"" + dir.File("zero.h") + "\": not a regular file"},
      {"folder, target newer", dir.File("src/folder.h"), true, false,
       "cannot open source file \"" + dir.File("src/folder.h") + "\": Is a directory"},
      {"folder at the target", regular, false, true,
       "cannot write target file \"" + out + "/regs.h\": not a regular file"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(out);
    std::filesystem::create_directory(out);
    const std::string target = out + "/" + std::filesystem::path(c.source).filename().string();
    if (c.newerTarget) dir.Write("out/" + std::filesystem::path(target).filename().string(), "kept");
    if (c.folderAtTarget) std::filesystem::create_directory(target);
    if (c.newerTarget || c.folderAtTarget) SetModified(target, 2000, 0);
    const pelktest::BoundedOutcome outcome = pelktest::RunBounded([&] {
      CString error;
      const bool ok = CopyFileIfNewer(c.source.c_str(), target.c_str(), error);
      return std::string(ok ? "copied: " : "failed: ") + error.str();
    });
    EXPECT_EQ(outcome.Answer(), "failed: " + c.error) << c.name;
    EXPECT_EQ(std::filesystem::exists(target), c.newerTarget || c.folderAtTarget) << c.name;
    if (c.newerTarget) {
      EXPECT_EQ(ReadFile(target), "kept") << c.name;
    }
  }
}

}  // namespace
