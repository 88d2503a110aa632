/*
 * Checks small system services of the platform layer: icon metrics, registered window messages and
 * the creation of nested folders. The tests share no state, and the folder test works below a
 * directory of its own that it removes at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "win/windows.h"

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

TEST(SystemMiscTest, SmallIconMetrics) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CYSMICON), 16);
}

TEST(SystemMiscTest, RegisteredMessagesAreStableAndDistinct) {
  const UINT a = RegisterWindowMessageA("AFX_WM_UPDATETOOLTIPS");
  // Registered messages lie from 0xC000 up, clear of the WM_USER and WM_APP ranges.
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(RegisterWindowMessageA("AFX_WM_UPDATETOOLTIPS"), a);
  EXPECT_NE(RegisterWindowMessageA("PELK_OTHER"), a);
  EXPECT_EQ(RegisterWindowMessageA(""), 0u);
}

TEST(SystemMiscTest, MakeSureDirectoryPathExistsCreatesEveryParent) {
  // The process id keeps parallel runs apart.
  const std::string root = testing::TempDir() + "pelk_mkdirs_" + std::to_string(::getpid());
  // Both separators are mixed on purpose: "a\b" must become two folders, not one name with a
  // backslash.
  EXPECT_TRUE(MakeSureDirectoryPathExists((root + "/a\\b/c/").c_str()));
  EXPECT_TRUE(IsFolder(root + "/a/b/c"));
  EXPECT_TRUE(MakeSureDirectoryPathExists((root + "/a/b/file.txt").c_str()));
  EXPECT_FALSE(IsFolder(root + "/a/b/file.txt")) << "the text after the last separator is no folder";
  EXPECT_TRUE(MakeSureDirectoryPathExists((root + "/a/b/c/").c_str())) << "existing folders are fine";
  std::system(("rm -rf '" + root + "'").c_str());
}

}  // namespace
