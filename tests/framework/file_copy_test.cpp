/*
 * Checks that a copy either puts the whole new content into the target or leaves the target as it
 * was, and that file times carry over exactly. The tests work on real files in a folder of their
 * own, and several count its entries afterwards, so a leftover temporary file shows as one too
 * many. Sources that could block or never end are tried through a bounded child, which hands its
 * result back as text. A failed content copy must return false and name the file concerned in its
 * error. Note the argument order: the content copy takes the source first, the time copy the
 * target first.
 */
#include "framework/file_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "../support/bounded_child.h"
#include "../support/temp_dir.h"

using pelktest::ReadFile;
using pelktest::TempDir;

namespace {

// Should stat fail, the test is marked as failed and the time returned is zero, as st starts out
// zeroed.
struct timespec ModificationTime(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mtim;
}

// Counts the direct entries only; a subfolder or a link is one entry, and "." and ".." are not
// listed.
size_t EntriesIn(const std::string& dir) {
  size_t n = 0;
  for (auto it = std::filesystem::directory_iterator(dir); it != std::filesystem::directory_iterator(); ++it)
    ++n;
  return n;
}

}  // namespace

TEST(CopyFileContents, CopiesEveryByteAndReplacesAnExistingTarget) {
  TempDir dir;
  // The length is given because the text holds a NUL: 6 + 1 + 4 + 2 = 13 bytes, where a plain
  // literal would stop after 6.
  std::string content("binary\0data\r\n", 13);
  // The cast wraps around, so 20000 rounds put each of the 256 byte values in at least 78 times.
  for (int i = 0; i < 20000; ++i) content += static_cast<char>(i);
  const std::string source = dir.Write("src.bin", content);
  const std::string target = dir.Write("dst.bin", "old and longer than nothing");
  CString error;
  ASSERT_TRUE(CopyFileContents(source.c_str(), target.c_str(), error)) << error.GetString();
  EXPECT_EQ(ReadFile(target), content);
  EXPECT_EQ(EntriesIn(dir.path()), 2u);  // no temporary file left behind
}

TEST(CopyFileContents, AMissingSourceLeavesNoTarget) {
  TempDir dir;
  const std::string target = dir.File("dst.txt");
  CString error;
  EXPECT_FALSE(CopyFileContents(dir.File("missing.txt").c_str(), target.c_str(), error));
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_NE(error.Find("missing.txt"), -1) << error.GetString();
  // The system's own reason must be in the error as well as the path; Find returns -1 when the
  // text is absent.
  EXPECT_NE(error.Find("No such file"), -1) << error.GetString();
}

TEST(CopyFileContents, AFailedReadLeavesTheOldTargetAndNoTemporaryFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("a-folder"));
  const std::string target = dir.Write("dst.txt", "keep me");
  CString error;
  EXPECT_FALSE(CopyFileContents(dir.File("a-folder").c_str(), target.c_str(), error));
  EXPECT_EQ(ReadFile(target), "keep me");
  // The two entries are the folder used as source and the old target.
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
  EXPECT_NE(error.Find("a-folder"), -1) << error.GetString();
}

// A fifo would block the copy for ever, a device would fill the disk: each is
// refused before it is opened (the child's limits catch a copy that is not).
TEST(CopyFileContents, ASourceThatIsNotARegularFileIsRefusedWithoutBeingOpened) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  // Reading /dev/zero never reaches an end. The link gives it the name of an ordinary header, so
  // the name cannot be what the refusal goes by.
  ASSERT_EQ(::symlink("/dev/zero", dir.File("zero.h").c_str()), 0);
  std::filesystem::create_directory(dir.File("a-folder"));
  struct Case {
    std::string source;
    std::string reason;
  };
  const Case cases[] = {{dir.File("fifo"), "not a regular file"},
                        {"/dev/zero", "not a regular file"},
                        {dir.File("zero.h"), "not a regular file"},
                        {dir.File("a-folder"), "Is a directory"}};
  const std::string target = dir.Write("dst.txt", "keep me");
  for (const Case& c : cases) {
    // The flag and the error travel in one string, so a copy that wrongly succeeds answers
    // "copied" and fails the comparison below.
    const pelktest::BoundedOutcome outcome = pelktest::RunBounded([&] {
      CString error;
      const bool copied = CopyFileContents(c.source.c_str(), target.c_str(), error);
      return std::string(copied ? "copied" : "refused: ") + error.GetString();
    });
    // The whole message is compared, and it quotes the path as it was passed in: for the link that
    // is zero.h, not the device behind it.
    EXPECT_EQ(outcome.Answer(), "refused: cannot open source file \"" + c.source + "\": " + c.reason);
    EXPECT_EQ(ReadFile(target), "keep me") << c.source;
    // The four are the fifo, the link, the folder and dst.txt.
    EXPECT_EQ(EntriesIn(dir.path()), 4u) << c.source << ": no temporary file left";
  }
}

TEST(CopyFileContents, ATargetInAMissingFolderFails) {
  TempDir dir;
  const std::string source = dir.Write("src.txt", "x");
  CString error;
  // The copy does not create the folders on the way to the target.
  EXPECT_FALSE(CopyFileContents(source.c_str(), dir.File("no/such/dst.txt").c_str(), error));
  EXPECT_NE(error.Find("dst.txt"), -1) << error.GetString();
}

TEST(CopyFileTimes, CarriesTheSourceTimesToTheNanosecond) {
  TempDir dir;
  const std::string source = dir.Write("src.txt", "x");
  const std::string target = dir.Write("dst.txt", "y");
  // utimensat takes the access time first and the modification time second. They differ in both
  // parts, so a mix-up would show in the checks on the second pair.
  const struct timespec times[2] = {{1600000000, 123456789}, {1600000001, 987654321}};
  ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
  EXPECT_TRUE(CopyFileTimes(target.c_str(), source.c_str()));
  const struct timespec copied = ModificationTime(target);
  EXPECT_EQ(copied.tv_sec, 1600000001);
  EXPECT_EQ(copied.tv_nsec, 987654321);
  // A missing file on either side gives false.
  EXPECT_FALSE(CopyFileTimes(target.c_str(), dir.File("missing").c_str()));
  EXPECT_FALSE(CopyFileTimes(dir.File("missing").c_str(), source.c_str()));
}

TEST(CopyFileContents, AReadOnlyTargetIsRefusedAndAWritableOneKeepsItsMode) {
  TempDir dir;
  const std::string source = dir.Write("src.txt", "new");
  const std::string locked = dir.Write("locked.txt", "keep me");
  // Replacing a file by a rename needs write access to its folder only, so the target's own mode
  // has to be looked at for this refusal.
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  CString error;
  EXPECT_FALSE(CopyFileContents(source.c_str(), locked.c_str(), error));
  EXPECT_EQ(ReadFile(locked), "keep me");
  EXPECT_NE(error.Find("locked.txt"), -1) << error.GetString();
  EXPECT_NE(error.Find("read-only"), -1) << error.GetString();

  const std::string shared = dir.Write("shared.txt", "old");
  // Set explicitly, because the umask may have taken bits away when the file was created.
  ASSERT_EQ(::chmod(shared.c_str(), 0664), 0);
  ASSERT_TRUE(CopyFileContents(source.c_str(), shared.c_str(), error)) << error.GetString();
  EXPECT_EQ(ReadFile(shared), "new");
  struct stat st {};
  ASSERT_EQ(::stat(shared.c_str(), &st), 0);
  // The mask removes the file type bits: 0100664 becomes 0664.
  EXPECT_EQ(st.st_mode & 0777, 0664u);
  // The source and the two targets.
  EXPECT_EQ(EntriesIn(dir.path()), 3u);
}
