// Files that are not what they claim to be, handed to the real TZ2100 plug-in
// through the pelk-host command: every reader must treat them as it treats a
// file that cannot be read, without aborting, crashing or hanging.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "../support/temp_dir.h"
#include "../support/text_helpers.h"
#include "win/untrusted_input.h"

namespace {

namespace fs = std::filesystem;

const std::string kTree = PELK_TREE_DIR;

struct HostRun {
  int status;
  std::string output;
};

// Runs pelk-host with the TZ2100 plug-in and a configuration folder of its
// own; a run that outlives the timeout answers status 124.
HostRun PelkHost(const std::string& config, const std::string& verbs) {
  const std::string command = "timeout 60 '" + kTree + "/bin/pelk-host' --plugin '" + kTree +
                              "/plugins/PelkVrlCpuTZ2100.so' --config '" + config + "' " + verbs + " 2>&1";
  HostRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), got);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

using pelktest::Contains;

// A copy of the ready tree's configuration folder, one file of which the test
// replaces.
class UntrustedFiles : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy(kTree + "/cfg", Config(), fs::copy_options::recursive); }
  std::string Config() const { return dir.File("cfg"); }
  std::string ConfigFile(const std::string& name) const { return Config() + "/Vorel/" + name; }

  pelktest::TempDir dir;
};

struct Reader {
  const char* name;
  const char* file;  // below the configuration's Vorel folder; "" for the project
  const char* verbs;
  bool xml;      // an XML file, else pelk-host's "key=value" defaults
  bool tinyXml;  // read with TinyXML, else with the property tree
  bool shows;    // the reader shows its error text
};

const Reader kReaders[] = {
    {"description", "PelkVrlCpuTZ2100.xml", "info", true, true, true},
    {"chip description", "Cpu/TZ2100/TZ2100.chips.xml", "new pages", true, true, false},
    {"settings", "Cpu/TZ2100/TZ2100.ormel.xml", "new pages", true, false, true},
    {"GPIO settings", "Cpu/TZ2100/TZ2100_gpio.ormel.xml", "new pages", true, false, true},
    {"project", "", "open PROJECT pages", true, false, true},
    {"host defaults", "PelkVrlCpuTZ2100.host", "info new", false, false, false},
};

// The reader's text, after the file name, for a file that cannot be read.
std::string Unreadable(const Reader& reader) {
  return reader.tinyXml ? "\", line 0, column 0\n   Message: Failed to open file"
                        : "\", line 0\n  Message: cannot open file";
}

// ... and for a file with one element per level on its second line.
std::string TooDeep(const Reader& reader) {
  const std::string column = std::to_string(3 * kPelkMaxXmlDepth + 1);
  return (reader.tinyXml ? "\", line 2, column " + column + "\n   Message: " : "\", line 2\n  Message: ") +
         PelkXmlDepthMessage();
}

// ... and for a file with a NUL byte at the start of its second line.
std::string NulByte(const Reader& reader) {
  return (reader.tinyXml ? "\", line 2, column 1\n   Message: " : "\", line 2\n  Message: ") +
         PelkXmlNulMessage();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

// Each reader's file is made missing first: what the run says then is what
// it must say for every file it cannot or must not read.
class EachReader : public UntrustedFiles {
 protected:
  void Take(const Reader& reader) {
    path = *reader.file ? ConfigFile(reader.file) : dir.File("p.pkx");
    verbs = reader.verbs;
    if (verbs.find("PROJECT") != std::string::npos) verbs.replace(verbs.find("PROJECT"), 7, "'" + path + "'");
    if (fs::exists(path)) fs::rename(path, dir.File("kept"));
    missing = PelkHost(Config(), verbs);
    if (reader.shows) {
      EXPECT_TRUE(Contains(missing.output, path + Unreadable(reader))) << missing.output;
    }
    EXPECT_LT(missing.status, 2) << missing.output;
  }
  void Restore() {
    if (fs::exists(dir.File("kept"))) fs::rename(dir.File("kept"), path);
  }

  std::string path;
  std::string verbs;
  HostRun missing;
};

TEST_F(EachReader, AFolderOrFifoReadsAsAFileThatCannotBeRead) {
  for (const Reader& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    Take(reader);

    fs::create_directory(path);
    const HostRun folder = PelkHost(Config(), verbs);
    EXPECT_EQ(folder.status, missing.status) << folder.output;
    EXPECT_EQ(folder.output, missing.output);
    fs::remove(path);

    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const HostRun fifo = PelkHost(Config(), verbs);
    EXPECT_EQ(fifo.status, missing.status) << fifo.output;
    EXPECT_EQ(fifo.output, missing.output);
    fs::remove(path);
    Restore();
  }
}

TEST_F(EachReader, ADocumentNestedTooDeepIsRefusedQuicklyWithTheReadersText) {
  for (const Reader& reader : kReaders) {
    if (!reader.xml) continue;
    for (int levels : {10000, 100000}) {
      SCOPED_TRACE(std::string(reader.name) + " " + std::to_string(levels));
      Take(reader);
      std::string deep = "<?xml version=\"1.0\"?>\n";
      for (int i = 0; i < levels; ++i) deep += "<a>";
      for (int i = 0; i < levels; ++i) deep += "</a>";
      dir.Write(path.substr(dir.path().size() + 1), deep);

      const auto start = std::chrono::steady_clock::now();
      const HostRun run = PelkHost(Config(), verbs);
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
      EXPECT_EQ(run.status, missing.status) << run.output;
      if (reader.shows) {
        EXPECT_TRUE(Contains(run.output, path + TooDeep(reader))) << run.output;
      }
      EXPECT_EQ(Replaced(run.output, TooDeep(reader), Unreadable(reader)), missing.output);
      fs::remove(path);
      Restore();
    }
  }
}

// A parser stops at a NUL byte as at the end of the text, so the file would
// read as its part before the NUL, or as an empty file, without an error.
TEST_F(EachReader, ANulByteIsRefusedWithTheReadersText) {
  for (const Reader& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    Take(reader);
    std::string content = fs::exists(dir.File("kept"))
                              ? pelktest::ReadFile(dir.File("kept"))
                              : pelktest::ReadFile(kTree + "/plugins/init/TZ2100_EVB.pkx");
    ASSERT_NE(content.find('\n'), std::string::npos);
    content.insert(content.find('\n') + 1, 1, '\0');
    dir.Write(path.substr(dir.path().size() + 1), content);

    const HostRun run = PelkHost(Config(), verbs);
    EXPECT_EQ(run.status, missing.status) << run.output;
    if (reader.shows) {
      EXPECT_TRUE(Contains(run.output, path + NulByte(reader))) << run.output;
    }
    // pelk-host's defaults are not XML: a file holding a NUL byte gives no
    // defaults, as a missing one does.
    EXPECT_EQ(reader.xml ? Replaced(run.output, NulByte(reader), Unreadable(reader)) : run.output,
              missing.output);
    fs::remove(path);
    Restore();
  }
}

// Markup with '<' and '>' where no element starts, and a branch nested right
// up to the limit: the file reads as the file without them does.
TEST_F(EachReader, ALegalFileWithTrickyMarkupAtTheLimitStillReads) {
  for (const Reader& reader : kReaders) {
    if (!reader.xml) continue;
    SCOPED_TRACE(reader.name);
    path = *reader.file ? ConfigFile(reader.file) : dir.File("p.pkx");
    verbs = reader.verbs;
    if (!*reader.file) {
      ASSERT_EQ(PelkHost(Config(), "new save '" + path + "'").status, 0);
      verbs.replace(verbs.find("PROJECT"), 7, "'" + path + "'");
    }
    const HostRun plain = PelkHost(Config(), verbs);
    ASSERT_EQ(plain.status, 0) << plain.output;

    std::string content = pelktest::ReadFile(path);
    size_t root = 0;
    while ((root = content.find('<', root)) != std::string::npos && !std::isalpha(content[root + 1])) ++root;
    ASSERT_NE(root, std::string::npos);
    std::string branch =
        "<!-- <Category name=\"MPCore\"> </Settings> --><![CDATA[ <b> </c> ]]><?pi <d> ?>"
        "<Tricky v=\"<e>\" w='>' x=\"/>\"/>";
    for (int i = 1; i < kPelkMaxXmlDepth; ++i) branch += "<Deep>";
    for (int i = 1; i < kPelkMaxXmlDepth; ++i) branch += "</Deep>";
    content.insert(content.find('>', root) + 1, branch);
    content.insert(root, reader.tinyXml ? "<!DOCTYPE r>\n" : "<!DOCTYPE r [ <!ENTITY e \"<f>\"> ]>\n");
    dir.Write(path.substr(dir.path().size() + 1), content);

    const HostRun tricky = PelkHost(Config(), verbs);
    EXPECT_EQ(tricky.status, 0);
    EXPECT_EQ(tricky.output, plain.output);
  }
}
