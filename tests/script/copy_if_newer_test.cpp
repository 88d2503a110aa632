#include "script/copy_if_newer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "script_folder.h"

namespace {

using scripttest::ReadFile;
using scripttest::ScriptFolder;

void SetModified(const std::string& path, time_t seconds, long nanoseconds) {
  const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

struct timespec Modified(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mtim;
}

struct TimeCase {
  const char* name;
  bool targetExists;
  time_t targetSeconds;
  long targetNanoseconds;
  bool copied;
};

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

}  // namespace
