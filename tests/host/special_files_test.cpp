// pelk-host as a separate process where a data file names a file that is no
// regular file: a fifo (which blocks whoever opens it for reading) or
// /dev/zero (which never ends) as a copy-list entry, a script, the style
// sheet or the satellite library, and folders where a copy goes. Each run is
// bounded in time, and its files in size (a runaway copy stops at the limit
// instead of filling the disk).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/text_helpers.h"
#include "scratch_tree.h"

namespace {

namespace fs = std::filesystem;

using pelktest::ProcessResult;
using pelktest::ScratchTree;

const int kLimitSeconds = 30;

// The copy entry of the common list, the one that copies tz2100_regs.h.
const char kCommonCopy[] =
    "      <CopyFiles>\n        <file>$(PELK_CFG_VRL)/Cpu/TZ2100/src/tz2100_regs.h</file>\n      "
    "</CopyFiles>\n    </Common>";

std::string CommonCopyOf(const std::string& entry) {
  return "      <CopyFiles>\n        <file>" + entry + "</file>\n      </CopyFiles>\n    </Common>";
}

using pelktest::Contains;

// Files written by the runs of one test stop at 64 MB: pelk-host inherits
// the limit, and a copy beyond it ends the process, which fails the test.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &m_saved);
    struct rlimit limit = m_saved;
    limit.rlim_cur = 64 << 20;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }

 private:
  struct rlimit m_saved {};
};

// The kinds of file that are not regular, made at a path.
struct Special {
  const char* name;
  void (*make)(const std::string& path);
};

const Special kSpecials[] = {
    {"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }},
    {"link to /dev/zero",
     [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
};

void Replace(const std::string& path, const Special& special) {
  fs::remove(path);
  special.make(path);
}

class SpecialFiles : public ::testing::Test {
 protected:
  ProcessResult Run(const ScratchTree& tree, const std::vector<std::string>& verbs) {
    const ProcessResult r = tree.RunHost(verbs, kLimitSeconds);
    EXPECT_TRUE(r.exited) << "status " << r.status << "\n" << r.output;
    return r;
  }

  FileSizeLimit m_limit;
};

}  // namespace

TEST_F(SpecialFiles, ACopyListEntryThatIsNotARegularFileFailsTheEntry) {
  for (const Special& special : kSpecials) {
    SCOPED_TRACE(special.name);
    ScratchTree tree;
    const std::string source = tree.File("source.h");
    Replace(source, special);
    tree.EditSettings(kCommonCopy, CommonCopyOf(source));
    const ProcessResult r = Run(tree, {"new", "generate", "out"});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(Contains(
        r.output, "out/source.h :失敗\n\tcannot open source file \"" + source + "\": not a regular file\n"))
        << r.output;
    EXPECT_TRUE(Contains(r.output, "out/extra/tz2100_sysinit.c :成功\n"))
        << "generation goes on: " << r.output;
    EXPECT_TRUE(Contains(r.output, "generate: 0 (with failures)\n")) << r.output;
    EXPECT_FALSE(fs::exists(tree.File("out/source.h")));
  }
}

TEST_F(SpecialFiles, AScriptThatIsNotARegularFileFailsTheScript) {
  for (const Special& special : kSpecials) {
    SCOPED_TRACE(special.name);
    ScratchTree tree;
    const std::string script = tree.File("plugins/script/TZ2100/tz2100_cpu.h.lua");
    Replace(script, special);
    const ProcessResult r = Run(tree, {"new", "generate", "out"});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(
        Contains(r.output, "out/tz2100_cpu.h :失敗\n\tcannot open " + script + ": not a regular file\n"))
        << r.output;
    EXPECT_TRUE(Contains(r.output, "out/uart_config.c :成功\n")) << "the others run: " << r.output;
    EXPECT_TRUE(Contains(r.output, "generate: 0 (with failures)\n")) << r.output;
  }
}

TEST_F(SpecialFiles, AnOutputPlaceHoldingNoRegularFileFailsTheScript) {
  for (const Special& special : kSpecials) {
    SCOPED_TRACE(special.name);
    ScratchTree tree;
    fs::create_directories(tree.File("out"));
    const std::string output = tree.File("out/tz2100_cpu.h");
    Replace(output, special);
    const ProcessResult r = Run(tree, {"new", "generate", "out"});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(Contains(r.output,
                         "out/tz2100_cpu.h :失敗\n\tcannot write \"out/tz2100_cpu.h\": not a regular file\n"))
        << r.output;
    EXPECT_TRUE(Contains(r.output, "out/uart_config.c :成功\n")) << "the others run: " << r.output;
  }
}

TEST_F(SpecialFiles, AModuleAScriptLoadsThatIsNotARegularFileFailsTheScripts) {
  for (const Special& special : kSpecials) {
    SCOPED_TRACE(special.name);
    ScratchTree tree;
    const std::string module = tree.File("plugins/script/generated_file.lua");
    Replace(module, special);
    const ProcessResult r = Run(tree, {"new", "generate", "out", "check"});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(Contains(r.output, "out/tz2100_cpu.h :失敗\n")) << r.output;
    EXPECT_TRUE(Contains(r.output, ": not a regular file\n")) << r.output;
    EXPECT_TRUE(Contains(r.output, "check: passed\n")) << "the run goes on: " << r.output;
  }
}

TEST_F(SpecialFiles, AStyleSheetThatIsNotARegularFileFailsTheXmlSave) {
  for (const Special& special : kSpecials) {
    SCOPED_TRACE(special.name);
    ScratchTree tree;
    const std::string sheet = tree.File("cfg/Vorel/Cpu/TZ2100/PelkProject.xsl");
    Replace(sheet, special);
    fs::create_directory(tree.File("saved"));
    const ProcessResult r = Run(tree, {"new", "save", "saved/p.xml"});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(Contains(r.output, "cannot copy the style sheet: cannot open source file \"" + sheet +
                                       "\": not a regular file"))
        << r.output;
    // A failed save stores no project, and leaves no temporary file.
    EXPECT_TRUE(fs::is_empty(tree.File("saved")));
  }
}

TEST_F(SpecialFiles, ASatelliteThatIsNotARegularFileLeavesTheBuiltInTexts) {
  ScratchTree tree;
  const std::string satellite = tree.File("plugins/PelkVrlCpuTZ2100.1033.so");
  fs::copy_file(std::string(PELK_TREE_DIR) + "/plugins/PelkVrlCpuTZ2100.1033.so", satellite);
  const std::vector<std::string> verbs{"--language", "1033", "new", "generate", "out"};
  ProcessResult r = Run(tree, verbs);
  ASSERT_TRUE(Contains(r.output, "out/tz2100_cpu.h :succeeded\n")) << "the satellite's texts: " << r.output;
  for (const Special& special : kSpecials) {
    SCOPED_TRACE(special.name);
    Replace(satellite, special);
    r = Run(tree, verbs);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Contains(r.output, "out/tz2100_cpu.h :成功\n")) << "the built-in texts: " << r.output;
  }
}

TEST_F(SpecialFiles, AFolderWhereACopyGoesFailsTheEntry) {
  ScratchTree tree;
  // A folder newer than the source stands where the copy goes.
  fs::create_directories(tree.File("out/tz2100_regs.h"));
  const ProcessResult r = Run(tree, {"new", "generate", "out"});
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_TRUE(Contains(r.output,
                       "out/tz2100_regs.h :失敗\n\tcannot write target file \"out/tz2100_regs.h\": "
                       "not a regular file\n"))
      << r.output;
  EXPECT_TRUE(fs::is_directory(tree.File("out/tz2100_regs.h")));
}

TEST_F(SpecialFiles, AnEntryEndingInDotDotFailsTheEntry) {
  ScratchTree tree;
  tree.EditSettings(kCommonCopy, CommonCopyOf("$(PELK_CFG_VRL)/Cpu/TZ2100/src/.."));
  const ProcessResult r = Run(tree, {"new", "generate", "out"});
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_TRUE(Contains(r.output, "out/.. :失敗\n\tcannot open source file \"" + tree.ConfigDir() +
                                     "/Vorel/Cpu/TZ2100/src/..\": Is a directory\n"))
      << r.output;
}
