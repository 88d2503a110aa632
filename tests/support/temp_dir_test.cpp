/*
 * Checks pelktest::TempDir and pelktest::ReadFile against the real file system. Cases about the
 * temporary root first put a TemporaryRoot on the stack, which changes TMPDIR for the whole
 * process and puts it back when the case ends. The TempDir must be made after it, since the
 * folder's place is settled in its constructor.
 */
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Points the temporary folder of this process somewhere else for one test.
class TemporaryRoot {
 public:
  explicit TemporaryRoot(const std::string& root) {
    // The value is copied because setenv may invalidate the pointer from getenv. m_had tells an
    // unset variable from one set to an empty text.
    if (const char* old = std::getenv("TMPDIR")) m_old = old, m_had = true;
    ::setenv("TMPDIR", root.c_str(), 1);
  }
  ~TemporaryRoot() {
    if (m_had)
      ::setenv("TMPDIR", m_old.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

 private:
  std::string m_old;
  bool m_had = false;
};

}  // namespace

TEST(TempDir, MakesAFolderOfItsOwnAndRemovesItWithEverythingInIt) {
  std::string path;
  {
    pelktest::TempDir dir;
    path = dir.path();
    ASSERT_TRUE(std::filesystem::is_directory(path));
    const std::string file = dir.Write("deep/er/file.txt", "text");
    EXPECT_EQ(pelktest::ReadFile(file), "text");
    pelktest::TempDir other;
    EXPECT_NE(other.path(), path);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TempDir, ThrowsWhenTheFolderCannotBeMade) {
  // /proc is a folder in which nobody, root included, can make one.
  ASSERT_TRUE(std::filesystem::is_directory("/proc"));
  TemporaryRoot proc("/proc");
  try {
    pelktest::TempDir dir;
    // Reached only when the constructor did not throw.
    ADD_FAILURE() << "made " << dir.path();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("/proc/pelk-test-"), std::string::npos) << error.what();
  }
}

TEST(ReadFile, AMissingFileReadsAsEmpty) {
  pelktest::TempDir dir;
  EXPECT_EQ(pelktest::ReadFile(dir.File("none")), "");
  // The explicit length 5 carries the text past its NUL byte, and the CR LF must come back
  // unconverted.
  EXPECT_EQ(pelktest::ReadFile(dir.Write("bytes", std::string("a\0b\r\n", 5))), std::string("a\0b\r\n", 5));
}

TEST(TempDir, BelowAGivenFolderWhateverTmpdirSays) {
  TemporaryRoot proc("/proc");
  pelktest::TempDir dir("/tmp");
  EXPECT_EQ(std::filesystem::path(dir.path()).parent_path(), "/tmp");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
  EXPECT_THROW(pelktest::TempDir("/proc"), std::runtime_error);
}
