/*
 * Tests the two functions that work through a list of files when code is generated: RunScriptFiles
 * runs Lua scripts that each write one output file, and CopyListedFiles copies files into the
 * output folder. Both report through a log callback, which stores the records in one shared list
 * that the tests compare. Each entry that is not empty gives a result line with its output path,
 * and a failed one an error line right after it. The fixture first makes this program the resource
 * module, because the result words and the plug-in folder depend on it.
 */
#include "cpubase/list_runners.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../script/answering_plugin.h"
#include "../script/script_folder.h"
#include "framework/module_resource.h"
#include "framework/plugin_file.h"
#include "win/module.h"
#include "win/resources.h"

namespace {

using scripttest::ReadFile;
using scripttest::ScriptFolder;

// A copy of one log record. The text is copied into a string, so nothing depends on the callback's
// pointer after the call returns.
struct Record {
  int32_t kind;
  std::string text;
  bool operator==(const Record& other) const { return kind == other.kind && text == other.text; }
};

// Google Test finds this function by its name and prints records with it when a comparison fails.
// It has to stay in the same namespace as Record.
void PrintTo(const Record& r, std::ostream* os) {
  *os << (r.kind == QRINP_LOG_ERROR ? "ERROR " : "RESULT ") << r.text;
}

// The callback is a plain function without a context argument, so its results need a place that is
// reachable from everywhere. The list lasts for the whole program and has to be cleared between
// runs.
std::vector<Record>& Records() {
  static std::vector<Record> records;
  return records;
}

void Collect(const QRINpLogRecord* record) {
  EXPECT_EQ(record->reserved, 0);
  // The length is in bytes and not in characters: in UTF-8 the two characters of "成功" count as 6.
  EXPECT_EQ(record->length, static_cast<int32_t>(std::string(record->text).size()));
  Records().push_back({record->kind, record->text});
}

// These three build the expected records. A result line is the output path, " :" and a word from
// the resources, while an error line starts with a tab.
Record Ok(const std::string& path) { return {QRINP_LOG_RESULT, path + " :成功"}; }
Record Failed(const std::string& path) { return {QRINP_LOG_RESULT, path + " :失敗"}; }
Record Error(const std::string& text) { return {QRINP_LOG_ERROR, "\t" + text}; }

// The strings 1009 and 1010 are the words for success and failure. The two tables differ only in
// language.
const PelkStringResource kJapanese[] = {{1009, "成功"}, {1010, "失敗"}};
const PelkStringResource kEnglish[] = {{1009, "Success"}, {1010, "Failure"}};

// Makes this test program the resource module with the given strings.
class ResourceStrings {
 public:
  // The array's size is taken from the argument. The table keeps a pointer to the strings, so they
  // have to outlive this object, as the constants above do.
  template <size_t N>
  explicit ResourceStrings(const PelkStringResource (&strings)[N])
      : m_table{nullptr, 0, strings, N, nullptr, 0},
        m_saved(GetPluginExtensionModule().hModule),
        m_savedTable(PelkGetModuleResources(PelkThisModule())) {
    // The table is registered before the module is selected, so the module already has its strings
    // when it comes into use.
    PelkRegisterModuleResources(PelkThisModule(), &m_table);
    SetPluginResourceModule(PelkThisModule());
  }
  // Puts back the module and table found by the constructor. This lets objects nest: one made
  // inside a test covers the fixture's and uncovers it again at the end.
  ~ResourceStrings() {
    SetPluginResourceModule(m_saved);
    PelkRegisterModuleResources(PelkThisModule(), m_savedTable);
  }

 private:
  // Registered by address, so it has to be a member and live as long as the registration.
  PelkResourceTable m_table;
  HMODULE m_saved;
  const PelkResourceTable* m_savedTable;
};

// Scripts live below the plug-in library's folder (here: the test program's),
// in a folder of their own; output goes to a scratch folder.
class ListRunners : public testing::Test {
 protected:
  void SetUp() override {
    Records().clear();
    // Can only be made here, after m_strings has selected the module that decides the plug-in
    // folder.
    m_scripts = std::make_unique<pelktest::TempDir>(std::string(GetPluginDirectory()));
    m_scriptFolder = m_scripts->path();
    // Entries are given relative to the plug-in folder, so each one starts with the name of the
    // scratch folder inside it.
    m_prefix = std::filesystem::path(m_scriptFolder).filename().string();
    m_out = m_scratch.path() + "/out";
    // The output folder has to exist beforehand, since the tests below show that a missing one
    // makes the entries fail.
    std::filesystem::create_directories(m_out);
  }
  // Puts a script of tests/data/script below the plug-in folder under the
  // given name; answers the entry that names it.
  CString Script(const std::string& data, const std::string& name) {
    const std::filesystem::path target = std::filesystem::path(m_scriptFolder) / name;
    // The name may contain folders, such as "gen/uart.c.lua", which are made first. An existing
    // script of the same name is replaced.
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(std::string(PELK_TEST_DATA_DIR) + "/script/" + data, target,
                               std::filesystem::copy_options::overwrite_existing);
    return CString((m_prefix + "/" + name).c_str());
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  ResourceStrings m_strings{kJapanese};
  ScriptFolder m_scratch;
  std::unique_ptr<pelktest::TempDir> m_scripts;  // below the plug-in folder, made once it is known
  std::string m_scriptFolder;
  std::string m_prefix;
  std::string m_out;
};

// Folders in the entry are dropped, and only the last extension of the file name is cut:
// "x.tar.lua" gives "x.tar". A dot in a folder name does not count, so "gen.d/startup" stays
// "startup".
TEST_F(ListRunners, OutputNameIsTheScriptNameWithoutItsLastExtension) {
  const struct {
    const char* name;
    const char* output;
  } cases[] = {
      {"gen/uart.c.lua", "uart.c"},
      {"x.tar.lua", "x.tar"},
      {"Makefile", "Makefile"},
      {"gen.d/startup", "startup"},
  };
  for (const auto& c : cases) {
    Records().clear();
    const CString entry = Script("emit_output.lua", c.name);
    EXPECT_TRUE(RunScriptFiles(Collect, {entry}, m_out.c_str())) << c.name;
    const std::string output = m_out + "/" + c.output;
    EXPECT_EQ(Records(), std::vector<Record>{Ok(output)}) << c.name;
    // The script writes the path it was given into that very file, so the content shows which path
    // reached Lua.
    EXPECT_EQ(ReadFile(output), output) << c.name;
  }
}

TEST_F(ListRunners, BackslashEntriesAndDottedOutputFolders) {
  // The folder name contains a dot on purpose. Cutting the joined path "work.old/out/mkconf" at
  // its last dot would leave only "work", so the extension has to be taken from the file name
  // alone.
  const std::string out = m_scratch.path() + "/work.old/out";
  std::filesystem::create_directories(out);
  Script("emit_output.lua", "gen/uart.c.lua");
  Script("emit_output.lua", "tools/mkconf");
  const CString backslashed = (m_prefix + "\\gen\\uart.c.lua").c_str();
  const CString noDot = (m_prefix + "\\tools\\mkconf").c_str();
  EXPECT_TRUE(RunScriptFiles(Collect, {backslashed, noDot}, out.c_str()));
  EXPECT_EQ(Records(), (std::vector<Record>{Ok(out + "/uart.c"), Ok(out + "/mkconf")}));
  EXPECT_EQ(ReadFile(out + "/mkconf"), out + "/mkconf");
}

TEST_F(ListRunners, ScriptNamedOnlyByItsExtensionGivesTheFolder) {
  const CString entry = Script("emit_output.lua", ".lua");
  EXPECT_TRUE(RunScriptFiles(Collect, {entry}, m_out.c_str()));
  // Removing the extension from ".lua" leaves an empty name, so the output path ends with the
  // slash.
  EXPECT_EQ(Records(), std::vector<Record>{Ok(m_out + "/")});
}

TEST_F(ListRunners, OneFailingScriptAmongThree) {
  const CString first = Script("emit_output.lua", "a.c.lua");
  const CString failing = Script("raise_error.lua", "b.c.lua");
  const CString third = Script("emit_output.lua", "c.c.lua");
  // A failing script does not stop the list: the third one still runs. The answer is false as soon
  // as one entry has failed, and the four records are two successes, one failure and its error
  // line.
  EXPECT_FALSE(RunScriptFiles(Collect, {first, failing, third}, m_out.c_str()));
  ASSERT_EQ(Records().size(), 4u);
  EXPECT_EQ(Records()[0], Ok(m_out + "/a.c"));
  EXPECT_EQ(Records()[1], Failed(m_out + "/b.c"));
  // Lua shortens a long chunk name from the left, so only the end is fixed.
  const std::string& error = Records()[2].text;
  // The script raises "x" in its third line, and Lua puts the file name and the line number before
  // the message.
  const std::string tail = "/b.c.lua:3: x";
  EXPECT_EQ(Records()[2].kind, QRINP_LOG_ERROR);
  EXPECT_EQ(error.substr(0, 1), "\t");
  EXPECT_TRUE(error.size() > tail.size() && error.compare(error.size() - tail.size(), tail.size(), tail) == 0)
      << error;
  EXPECT_EQ(Records()[3], Ok(m_out + "/c.c"));
  EXPECT_TRUE(std::filesystem::exists(m_out + "/c.c"));
}

TEST_F(ListRunners, EmptyEntriesAreSkipped) {
  const CString entry = Script("emit_output.lua", "a.c.lua");
  // Empty entries give no record and do not count as failures, so a list of nothing else succeeds
  // as well.
  EXPECT_TRUE(RunScriptFiles(Collect, {CString(), entry, CString()}, m_out.c_str()));
  EXPECT_EQ(Records(), std::vector<Record>{Ok(m_out + "/a.c")});
  Records().clear();
  EXPECT_TRUE(RunScriptFiles(Collect, {}, m_out.c_str()));
  EXPECT_TRUE(CopyListedFiles(Collect, {CString()}, m_out.c_str()));
  EXPECT_TRUE(Records().empty());
}

TEST_F(ListRunners, GlobalsAreSharedWithinAListOnly) {
  const CString setter = Script("set_global.lua", "set.lua");
  const CString reader = Script("read_global.lua", "value.txt.lua");
  // Scripts of one call share their Lua globals, so the reader sees the 42 of the setter before
  // it. The second call starts afresh and finds nil, which also means that order within a list
  // matters.
  EXPECT_TRUE(RunScriptFiles(Collect, {setter, reader}, m_out.c_str()));
  EXPECT_EQ(ReadFile(m_out + "/value.txt"), "42");
  EXPECT_TRUE(RunScriptFiles(Collect, {reader}, m_out.c_str()));
  EXPECT_EQ(ReadFile(m_out + "/value.txt"), "nil");
}

TEST_F(ListRunners, MissingScriptFailsWithLuasLoadMessage) {
  const CString entry = (m_prefix + "/absent.c.lua").c_str();
  // The name of the output is worked out from the entry alone, so the failure can be reported
  // although no script was found.
  EXPECT_FALSE(RunScriptFiles(Collect, {entry}, m_out.c_str()));
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[0], Failed(m_out + "/absent.c"));
  EXPECT_EQ(Records()[1],
            Error("cannot open " + m_scriptFolder + "/absent.c.lua: No such file or directory"));
}

TEST_F(ListRunners, MissingOutputFolderFailsTheScript) {
  const CString entry = Script("emit_output.lua", "a.c.lua");
  const std::string out = m_scratch.path() + "/not-made";
  EXPECT_FALSE(RunScriptFiles(Collect, {entry}, out.c_str()));
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[0], Failed(out + "/a.c"));
  // The reason comes from the script's own attempt to open its output, hence only part of the
  // message is compared.
  EXPECT_NE(Records()[1].text.find(out + "/a.c: No such file or directory"), std::string::npos)
      << Records()[1].text;
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ListRunners, ResultWordsComeFromTheResourceModule) {
  // Covers the Japanese strings of the fixture until the end of this test. The words are looked up
  // at run time and are not fixed in the code.
  ResourceStrings english(kEnglish);
  const CString good = Script("emit_output.lua", "a.c.lua");
  const CString bad = Script("raise_error.lua", "b.c.lua");
  EXPECT_FALSE(RunScriptFiles(Collect, {good, bad}, m_out.c_str()));
  ASSERT_EQ(Records().size(), 3u);
  EXPECT_EQ(Records()[0].text, m_out + "/a.c :Success");
  EXPECT_EQ(Records()[1].text, m_out + "/b.c :Failure");
}

TEST_F(ListRunners, CopiesExpandPathMacrosAndKeepOnlyTheFileName) {
  // The macro $(PELK_CFG) is answered by the plug-in object, so one has to exist during the copy.
  scripttest::AnsweringPlugin plugin;
  plugin.m_configDir = (m_scratch.path() + "/cfg").c_str();
  const std::string source = m_scratch.Write("cfg/Vorel/TZ2100/startup.S", "_start:\n");
  // The macro becomes the scratch folder's "cfg" and the backslashes become slashes. Of the
  // resulting path only "startup.S" is kept for the target, so the folders Vorel and TZ2100 do not
  // appear in the output.
  EXPECT_TRUE(CopyListedFiles(Collect, {"$(PELK_CFG)\\Vorel\\TZ2100\\startup.S"}, m_out.c_str()));
  EXPECT_EQ(Records(), std::vector<Record>{Ok(m_out + "/startup.S")});
  EXPECT_EQ(ReadFile(m_out + "/startup.S"), "_start:\n");
}

TEST_F(ListRunners, CopiesReportEachEntry) {
  const std::string present = m_scratch.Write("files/vectors.S", "b reset\n");
  const std::string absent = m_scratch.File("files/absent.h");
  // A target that is not older stays as it is, and still counts as done.
  m_scratch.Write("out/vectors.S", "edited\n");
  // The missing file comes first to show that the copy goes on after a failure. Its error line
  // holds just the source path.
  EXPECT_FALSE(CopyListedFiles(Collect, {absent.c_str(), present.c_str()}, m_out.c_str()));
  EXPECT_EQ(Records(),
            (std::vector<Record>{Failed(m_out + "/absent.h"), Error(absent), Ok(m_out + "/vectors.S")}));
  EXPECT_EQ(ReadFile(m_out + "/vectors.S"), "edited\n");
}

TEST_F(ListRunners, CopyIntoMissingFolderFails) {
  const std::string source = m_scratch.Write("files/vectors.S", "b reset\n");
  const std::string out = m_scratch.path() + "/not-made";
  EXPECT_FALSE(CopyListedFiles(Collect, {source.c_str()}, out.c_str()));
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[0], Failed(out + "/vectors.S"));
  // Here the error names the target, since the source could be read and the writing failed.
  EXPECT_NE(Records()[1].text.find(out + "/vectors.S"), std::string::npos) << Records()[1].text;
}

TEST_F(ListRunners, AFolderThatIsNotThereIsNamedInTheErrorRecord) {
  const CString script = Script("emit_output.lua", "a.c.lua");
  const std::string copy = m_scratch.Write("files/vectors.S", "b reset\n");
  // A plain file in the place of a folder: any path leading through it fails with "Not a
  // directory".
  m_scratch.Write("a-file", "");
  struct Case {
    std::string folder;
    std::string reason;
  } cases[] = {{m_scratch.File("a-file/out"), "Not a directory"},
               {m_scratch.File("a-file/out/deeper"), "Not a directory"},
               {m_scratch.File("not-made/core0"), "No such file or directory"}};
  for (const Case& c : cases) {
    // The reason for the folder stands before the usual message, so a reader sees the cause first.
    // The same beginning is expected from both functions.
    const std::string named = "cannot make the folder \"" + c.folder + "\": " + c.reason + "; ";
    Records().clear();
    EXPECT_FALSE(RunScriptFiles(Collect, {script}, c.folder.c_str()));
    ASSERT_EQ(Records().size(), 2u) << c.folder;
    EXPECT_EQ(Records()[0], Failed(c.folder + "/a.c"));
    EXPECT_EQ(Records()[1].text.find("\t" + named), 0u) << Records()[1].text;
    EXPECT_NE(Records()[1].text.find("a.c.lua:"), std::string::npos)
        << Records()[1].text;  // Lua's message too

    Records().clear();
    EXPECT_FALSE(CopyListedFiles(Collect, {copy.c_str()}, c.folder.c_str()));
    ASSERT_EQ(Records().size(), 2u) << c.folder;
    EXPECT_EQ(Records()[1].text.find("\t" + named + "cannot write target file"), 0u) << Records()[1].text;
  }
  EXPECT_FALSE(std::filesystem::exists(m_scratch.File("not-made")));  // nothing is made on the way

  // A failure in a folder that is there names no folder.
  Records().clear();
  // The output folder exists here, so the error line is the plain source path without any words
  // about a folder.
  EXPECT_FALSE(CopyListedFiles(Collect, {m_scratch.File("files/absent.h").c_str()}, m_out.c_str()));
  EXPECT_EQ(Records()[1], Error(m_scratch.File("files/absent.h")));
}

// "files/.." names a folder, and its target "out/.." is a folder newer than
// nothing: neither may pass for a copy.
TEST_F(ListRunners, AnEntryNamingAFolderFailsWithItsReason) {
  const std::string source = m_scratch.Write("files/vectors.S", "b reset\n");
  // The last part of this path is "..", which makes the target "out/..", an existing folder. A
  // check for existence or age alone would take it for a finished copy.
  const std::string up = m_scratch.File("files/..");
  // The entry after the folder is still copied, and the answer is false because of the first.
  EXPECT_FALSE(CopyListedFiles(Collect, {up.c_str(), source.c_str()}, m_out.c_str()));
  EXPECT_EQ(Records(), (std::vector<Record>{Failed(m_out + "/.."),
                                            Error("cannot open source file \"" + up + "\": Is a directory"),
                                            Ok(m_out + "/vectors.S")}));
}

// Works on the text of the paths alone, so none of these files has to exist. "/p.d/Makefile" with
// "/work.old/out" has dots only in its folders, and the name is kept whole.
TEST(ScriptOutputPath, Rules) {
  EXPECT_EQ(ScriptOutputPath("/p/gen/uart.c.lua", "/o").str(), "/o/uart.c");
  EXPECT_EQ(ScriptOutputPath("/p/x.tar.lua", "/work.old/out").str(), "/work.old/out/x.tar");
  EXPECT_EQ(ScriptOutputPath("/p.d/Makefile", "/work.old/out").str(), "/work.old/out/Makefile");
  EXPECT_EQ(ScriptOutputPath("/p/.lua", "/o").str(), "/o/");
}

}  // namespace
