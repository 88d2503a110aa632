/*
 * Runs WriteProjectTree on files in a temporary folder and compares the bytes, the error text and
 * the number of folder entries afterwards. One small tree serves all the tests, so a single
 * expected text is enough. The failure tests start from a file holding "old", which must survive a
 * write that cannot start or breaks off halfway. Counting entries shows that no helper file stays
 * behind.
 */
#include "cpubase/project_file_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "../support/temp_dir.h"

namespace {

using boost::property_tree::ptree;

ptree Project() {
  ptree tree;
  // The <xmlattr> step is property_tree's notation for attributes, so 300 becomes an attribute of
  // CPU and not a child element.
  tree.put("PelkProject.CPU.<xmlattr>.fileversion", "300");
  return tree;
}

const char kWritten[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PelkProject>\n  <CPU "
    "fileversion=\"300\"/>\n</PelkProject>\n";

// Counts the direct entries, folders included, without descending into them.
size_t FilesIn(const std::string& folder) {
  return static_cast<size_t>(
      std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(ProjectFileWriter, WritesTheTreeWithItsDeclarationAndTwoBlanksPerLevel) {
  pelktest::TempDir dir;
  const std::string path = dir.Write("p.pkx", "old");
  CString error;
  ASSERT_TRUE(WriteProjectTree(path.c_str(), Project(), error)) << error.str();
  EXPECT_EQ(pelktest::ReadFile(path), kWritten);
  EXPECT_TRUE(error.IsEmpty());
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(ProjectFileWriter, AFileThatCannotBeStartedIsNamedWithTheReason) {
  pelktest::TempDir dir;
  const std::string readOnly = dir.Write("ro.pkx", "old");
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  std::filesystem::create_directory(dir.File("folder.pkx"));
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {dir.File("missing/p.pkx"), "No such file or directory"},
      {readOnly, "the file is read-only"},
  };
  for (const auto& c : cases) {
    CString error;
    EXPECT_FALSE(WriteProjectTree(c.path.c_str(), Project(), error)) << c.path;
    EXPECT_EQ(error.str(), "XMLException Error at file \"" + c.path +
                               "\", line 0\n  Message: Cannot open file: " + c.reason)
        << c.path;
  }
  EXPECT_EQ(pelktest::ReadFile(readOnly), "old");
  // The two entries are ro.pkx and folder.pkx; the folder "missing" must not have been created for
  // the first case.
  EXPECT_EQ(FilesIn(dir.path()), 2u);  // nothing left beside them
}

TEST(ProjectFileWriter, AWriteThatFailsKeepsTheFileAndSaysWhy) {
  pelktest::TempDir dir;
  const std::string path = dir.Write("p.pkx", "old");
  // Flushed before the fork, or the child would inherit a copy of output still waiting in the
  // buffers.
  std::fflush(nullptr);
  // The size limit cannot be lifted again without privileges, so it is set in a child and the test
  // process keeps its own.
  const pid_t child = ::fork();
  if (child == 0) {
    // By default SIGXFSZ ends the process; ignored, it lets the write return an error that can be
    // reported.
    std::signal(SIGXFSZ, SIG_IGN);
    // 16 bytes are less than the XML declaration alone, so the output can never fit.
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    CString error;
    const bool written = WriteProjectTree(path.c_str(), Project(), error);
    const std::string expected =
        "XMLException Error at file \"" + path + "\", line 0\n  Message: write error: ";
    ::_exit(!written && error.str().rfind(expected, 0) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(pelktest::ReadFile(path), "old");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

}  // namespace
