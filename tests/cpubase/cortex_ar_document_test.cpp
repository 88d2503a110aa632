#include "cpubase/cortex_ar_document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/bounded_child.h"
#include "support/plugin_fixture.h"
#include "win/message_box.h"

namespace pelktest {
namespace {

// Adds a two-core project and a short form of the parameter query to the plugin fixture. It has no
// SetUp of its own, so a test picks its language and style sheet when it calls Open.
class CortexARDocumentTest : public PluginFixture {
 protected:
  // Clearing the messages last drops what start-up and NewProject sent, so tests can count from
  // index 0. The core count is asserted because tests index cores[1] directly. A failed ASSERT
  // here leaves Open but not the calling test.
  void Open(uint16_t language = 1041, const std::string& styleSheet = "") {
    StartPlugin("TC1", "EVB", language, styleSheet);
    plugin->NewProject(0);
    ASSERT_EQ(Configs().cores.size(), 2u);
    frame.messages.clear();
  }
  // Returns the document's answer, while the parameter itself arrives through value. Callers
  // preset value to a marker, so they can tell an unanswered query from one that wrote something.
  int Ask(const char* key, int index, int32_t& value) {
    return Document()->GetCpuParam(key, QRINP_PARAM_TEXT_MAX, index, 99, &value);
  }
};

TEST_F(CortexARDocumentTest, SaveChoosesTheFlavourByTheExactExtension) {
  Open();
  struct Case {
    const char* name;
    bool saved;
  };
  // The extension must match in letter case and be the last one: a.PKX and a.pkx.bak are both
  // refused. A missing extension is refused too.
  const Case cases[] = {{"a.pkx", true},  {"a.PKX", false}, {"a.Xml", false},
                        {"a.txt", false}, {"a", false},     {"a.pkx.bak", false}};
  for (const Case& c : cases) {
    const std::string path = WriteProject(c.name, "");
    // Read after WriteProject has put the file in place, so a later difference can come only from
    // SaveProject. A refused save must leave the file as it was.
    const std::string before = ReadFile(path);
    EXPECT_EQ(Document()->SaveProject(path.c_str()), c.saved) << c.name;
    EXPECT_EQ(ReadFile(path) != before, c.saved) << c.name << ": written only when saved";
  }
  // The plugin's own entry point applies the same extension rule but reports it as 1 or 0.
  EXPECT_EQ(plugin->SaveProject(WriteProject("b.pkx", "").c_str()), 1);
  EXPECT_EQ(plugin->SaveProject(WriteProject("b.PKX", "").c_str()), 0);
}

TEST_F(CortexARDocumentTest, XmlSaveCopiesTheStyleSheetWithItsTimes) {
  const std::string sheet = dir.Write("cfg/style.xsl", "<xsl/>");
  struct utimbuf times {
    1000000000, 1000000000
  };
  // The sheet gets a modification time far in the past. A copy that merely took the current time
  // would then fail the comparison at the end.
  ASSERT_EQ(::utime(sheet.c_str(), &times), 0);
  Open(1041, "$(PELK_CFG)/style.xsl");
  const std::string path = WriteProject("out/a.xml", "");
  ASSERT_TRUE(Document()->SaveProject(path.c_str()));
  const std::string copy = dir.File("out/style.xsl");
  EXPECT_EQ(ReadFile(copy), "<xsl/>");
  struct stat info;
  ASSERT_EQ(::stat(copy.c_str(), &info), 0);
  EXPECT_EQ(info.st_mtime, 1000000000);
}

TEST_F(CortexARDocumentTest, AForeignLanguageCopiesTheLocalisedSheetUnderTheUnlocalisedName) {
  // Both sheets exist with different contents, so the text of the copy shows which one was chosen.
  // Language 1033 must read style.1033.xsl and still write style.xsl, the name without the number.
  dir.Write("cfg/style.xsl", "<ja/>");
  dir.Write("cfg/style.1033.xsl", "<en/>");
  Open(1033, "$(PELK_CFG)/style.xsl");
  const std::string path = WriteProject("a.xml", "");
  ASSERT_TRUE(Document()->SaveProject(path.c_str()));
  EXPECT_EQ(ReadFile(dir.File("style.xsl")), "<en/>");
}

TEST_F(CortexARDocumentTest, AStyleSheetEntryWithBackslashesIsFound) {
  dir.Write("cfg/sheets/style.xsl", "<ja/>");
  dir.Write("cfg/sheets/style.1033.xsl", "<en/>");
  // Each language saves into its own folder, out1041 or out1033. The second check therefore cannot
  // pass on the copy left by the first round.
  for (const uint16_t language : {uint16_t(1041), uint16_t(1033)}) {
    Open(language, "$(PELK_CFG)\\sheets\\style.xsl");
    const std::string path = WriteProject("out" + std::to_string(language) + "/a.xml", "");
    ASSERT_TRUE(Document()->SaveProject(path.c_str())) << language;
    EXPECT_EQ(ReadFile(dir.File("out" + std::to_string(language) + "/style.xsl")),
              language == 1041 ? "<ja/>" : "<en/>");
  }
}

// The project is written before the sheet is copied. A copy error therefore makes SaveProject
// return false although the project file is already complete on disk, and one error box tells the
// user why.
TEST_F(CortexARDocumentTest, XmlSaveFailsAfterWritingWhenTheSheetCannotBeCopied) {
  struct Case {
    const char* what;
    uint16_t language;
    std::string styleSheet;
    std::string named;  // what the message box names
  };
  const Case cases[] = {
      {"no localised sheet", 1033, "$(PELK_CFG)/style.xsl", "style.1033.xsl\""},
      {"no style sheet entry", 1041, "", "names no style sheet"},
      {"missing sheet", 1041, "$(PELK_CFG)/none.xsl", "none.xsl\""},
      {"read-only copy", 1041, "$(PELK_CFG)/style.xsl", "out/style.xsl\": the file is read-only"}};
  // This sheet exists in every round, yet the 1033 case still fails: there is no fallback from a
  // missing localised sheet to the plain one.
  dir.Write("cfg/style.xsl", "<ja/>");
  const std::string readOnlyCopy = dir.Write("out/style.xsl", "<old/>");
  // The read-only target is present in all four rounds, but only the last case has a readable
  // source and so gets as far as writing to it.
  ASSERT_EQ(::chmod(readOnlyCopy.c_str(), 0444), 0);
  for (const Case& c : cases) {
    FinishPlugin();
    Open(c.language, c.styleSheet);
    const std::string path = WriteProject("out/a.xml", "");
    // Cleared after Open, so the single box counted below must come from the save.
    PelkClearMessageBoxes();
    EXPECT_FALSE(Document()->SaveProject(path.c_str())) << c.what;
    EXPECT_NE(ReadFile(path).find("<CPU"), std::string::npos) << c.what << ": the project is written";
    ASSERT_EQ(PelkMessageBoxes().size(), 1u) << c.what;
    EXPECT_NE(PelkMessageBoxes()[0].text.find("cannot copy the style sheet: "), std::string::npos) << c.what;
    EXPECT_NE(PelkMessageBoxes()[0].text.find(c.named), std::string::npos)
        << c.what << ": " << PelkMessageBoxes()[0].text;
    EXPECT_EQ(PelkMessageBoxes()[0].type, static_cast<UINT>(MB_ICONERROR)) << c.what;
  }
  // The failed copy must not have emptied or replaced the target.
  EXPECT_EQ(ReadFile(readOnlyCopy), "<old/>");
}

// A fifo would block the save for ever and a device would fill the disk: the
// sheet is copied only from a regular file; the project stays written.
TEST_F(CortexARDocumentTest, AStyleSheetThatIsNotARegularFileIsNotCopied) {
  ASSERT_EQ(::mkfifo(dir.File("cfg/fifo.xsl").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", dir.File("cfg/zero.xsl").c_str()), 0);
  for (const char* sheet : {"fifo.xsl", "zero.xsl"}) {
    FinishPlugin();
    Open(1041, std::string("$(PELK_CFG)/") + sheet);
    std::filesystem::remove_all(dir.File("out"));
    const std::string path = WriteProject("out/a.xml", "");
    const pelktest::BoundedOutcome outcome = pelktest::RunBounded([&] {
      PelkClearMessageBoxes();
      const bool saved = Document()->SaveProject(path.c_str());
      std::string boxes;
      for (const auto& box : PelkMessageBoxes()) boxes += "[" + box.text + "]";
      return std::string(saved ? "saved " : "failed ") + boxes;
    });
    EXPECT_EQ(outcome.Answer(), "failed [cannot copy the style sheet: cannot open source file \"" +
                                    dir.File(std::string("cfg/") + sheet) + "\": not a regular file]");
    EXPECT_NE(ReadFile(path).find("<CPU"), std::string::npos) << sheet << ": the project is written";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("out")))
      names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"a.xml"}) << sheet;
  }
}

// When the project lies in the sheet folder, the unlocalised target name is itself one of the
// source sheets. For 1033 and cfg/a.xml the source is cfg/style.1033.xsl and the target
// cfg/style.xsl, a different file that a plain copy would replace with the English text. The save
// must succeed and leave both files alone.
TEST_F(CortexARDocumentTest, SavingIntoTheStyleSheetFolderNeverOverwritesItsSheets) {
  const std::string own = dir.Write("cfg/style.xsl", "<ja/>");
  const std::string english = dir.Write("cfg/style.1033.xsl", "<en/>");
  // The link makes cfg-link/style.xsl and cfg/style.xsl the same file under two spellings, so
  // comparing path text is not enough to recognise the sheet folder.
  ASSERT_EQ(::symlink("cfg", dir.File("cfg-link").c_str()), 0);
  struct Case {
    uint16_t language;
    const char* project;
  } cases[] = {{1041, "cfg/a.xml"}, {1033, "cfg/a.xml"}, {1033, "cfg-link/b.xml"}};
  for (const Case& c : cases) {
    FinishPlugin();
    Open(c.language, "$(PELK_CFG)/style.xsl");
    const std::string path = WriteProject(c.project, "");
    EXPECT_TRUE(Document()->SaveProject(path.c_str())) << c.project << " " << c.language;
    EXPECT_EQ(ReadFile(own), "<ja/>") << c.project << " " << c.language;
    EXPECT_EQ(ReadFile(english), "<en/>") << c.project << " " << c.language;
  }
}

TEST_F(CortexARDocumentTest, ALinkBesideTheProjectIntoTheStyleSheetFolderNeverOverwritesItsSheets) {
  const std::string own = dir.File("cfg/style.xsl");
  const std::string english = dir.File("cfg/style.1033.xsl");
  ASSERT_EQ(::symlink("cfg", dir.File("cfg-link").c_str()), 0);
  ASSERT_EQ(::symlink("cfg/style.xsl", dir.File("chain.xsl").c_str()), 0);
  const std::string cases[] = {"../cfg/style.xsl", dir.File("cfg/style.xsl"), "../chain.xsl",
                               "../cfg-link/style.xsl", "../cfg/missing.xsl"};
  for (const std::string& link : cases) {
    for (const uint16_t language : {uint16_t(1041), uint16_t(1033)}) {
      dir.Write("cfg/style.xsl", "<ja/>");
      dir.Write("cfg/style.1033.xsl", "<en/>");
      std::filesystem::remove(dir.File("cfg/missing.xsl"));
      FinishPlugin();
      Open(language, "$(PELK_CFG)/style.xsl");
      const std::string path = WriteProject("out/a.xml", "");
      const std::string beside = dir.File("out/style.xsl");
      std::filesystem::remove(beside);
      ASSERT_EQ(::symlink(link.c_str(), beside.c_str()), 0);
      EXPECT_TRUE(Document()->SaveProject(path.c_str())) << link << " " << language;
      EXPECT_EQ(ReadFile(own), "<ja/>") << link << " " << language;
      EXPECT_EQ(ReadFile(english), "<en/>") << link << " " << language;
      EXPECT_FALSE(std::filesystem::exists(dir.File("cfg/missing.xsl"))) << link << " " << language;
      EXPECT_TRUE(std::filesystem::is_symlink(beside)) << link << " " << language;
    }
  }
  // A link to a sheet elsewhere is followed, as every replacement follows one.
  const std::string elsewhere = dir.Write("other/sheet.xsl", "<old/>");
  FinishPlugin();
  Open(1033, "$(PELK_CFG)/style.xsl");
  const std::string path = WriteProject("out/a.xml", "");
  std::filesystem::remove(dir.File("out/style.xsl"));
  ASSERT_EQ(::symlink("../other/sheet.xsl", dir.File("out/style.xsl").c_str()), 0);
  EXPECT_TRUE(Document()->SaveProject(path.c_str()));
  EXPECT_EQ(ReadFile(elsewhere), "<en/>");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("out/style.xsl")));
  EXPECT_EQ(ReadFile(own), "<ja/>");
}

// Source and target are one file here. Opening the target for writing before reading the source
// would empty it, so the copy has to be skipped and still count as success.
TEST_F(CortexARDocumentTest, SavingBesideTheStyleSheetKeepsIt) {
  const std::string sheet = dir.Write("cfg/style.xsl", "<xsl>kept</xsl>");
  Open(1041, "$(PELK_CFG)/style.xsl");
  const std::string path = WriteProject("cfg/a.xml", "");
  EXPECT_TRUE(Document()->SaveProject(path.c_str()));
  EXPECT_EQ(ReadFile(sheet), "<xsl>kept</xsl>");
}

TEST_F(CortexARDocumentTest, StyleSheetPaths) {
  CString source, target;
  // Backslashes become slashes, and the language number goes before the extension of the source.
  // The target joins the project's folder with the sheet name without the number.
  ASSERT_TRUE(CPelkVrlCpuDocBase::StyleSheetPaths("C:\\cfg\\style.xsl", 1033, "/p/a.xml", source, target));
  EXPECT_EQ(source, "C:/cfg/style.1033.xsl");
  EXPECT_EQ(target, "/p/style.xsl");
  // Language 1041 adds no number, so the source path stays as given.
  ASSERT_TRUE(CPelkVrlCpuDocBase::StyleSheetPaths("/cfg/style.xsl", 1041, "/p/a.xml", source, target));
  EXPECT_EQ(source, "/cfg/style.xsl");
  // Without an extension the number goes at the end, and a project path without a folder gives a
  // bare file name as target.
  ASSERT_TRUE(CPelkVrlCpuDocBase::StyleSheetPaths("/cfg/style", 2052, "a.xml", source, target));
  EXPECT_EQ(source, "/cfg/style.2052");
  EXPECT_EQ(target, "style");
  EXPECT_FALSE(CPelkVrlCpuDocBase::StyleSheetPaths("", 1041, "/p/a.xml", source, target));
}

TEST_F(CortexARDocumentTest, ModifiedFlagAndPath) {
  Open();
  Document()->m_modified = true;
  Document()->m_projectPath = "x";
  // Reset drops the cores along with the flag and the path, which is why the settings file is
  // loaded again before the next save.
  Document()->Reset();
  EXPECT_FALSE(Document()->m_modified);
  EXPECT_TRUE(Document()->m_projectPath.IsEmpty());
  EXPECT_TRUE(Configs().cores.empty());

  const std::string path = WriteProject("a.pkx", "");
  ASSERT_TRUE(Document()->LoadSettingsFile(settingsFile.c_str()));
  ASSERT_TRUE(Document()->SaveProject(path.c_str()));
  // The flag is set by hand before both loads: a successful load clears it, while a failed one
  // must keep it, since the unsaved changes are still in the model.
  Document()->m_modified = true;
  ASSERT_TRUE(Document()->LoadProject(path.c_str()));
  EXPECT_FALSE(Document()->m_modified);
  Document()->m_modified = true;
  EXPECT_FALSE(Document()->LoadProject(dir.File("none.pkx").c_str()));
  EXPECT_TRUE(Document()->m_modified);
  EXPECT_FALSE(Document()->LoadSettingsFile(dir.File("none.xml").c_str()));
}

TEST_F(CortexARDocumentTest, PerCoreKeys) {
  Open();
  // Core 1 gets values that differ from core 0, so an answer that ignored the index would show up
  // in the table.
  Configs().cores[1].intnoLower = 5;
  Configs().cores[1].imaskUpper = 31;
  struct Case {
    const char* key;
    int core;
    int answer;
    int32_t value;
  };
  // Rows with answer 0 expect -7, the preset marker, which proves that an unanswered query leaves
  // the caller's value untouched. Keys must match exactly, including case and trailing blanks, and
  // with two cores the indexes 2 and -1 are out of range.
  const Case cases[] = {
      {"CFG_INTNOMIN", 0, 1, 32},      {"CFG_INTNOMAX", 0, 1, 191},     {"CFG_INTNOINC", 0, 1, 2},
      {"CFG_IMASK_MIN", 0, 1, 16},     {"CFG_IMASK_MAX", 0, 1, 240},    {"CFG_IMASK_INC", 0, 1, 16},
      {"CFG_LOWPOWER_SLEEP", 0, 1, 1}, {"CFG_LOWPOWER_SLEEP", 1, 1, 0}, {"CFG_INTNOMIN", 1, 1, 5},
      {"CFG_IMASK_MAX", 1, 1, 31},     {"cfg_intnomin", 0, 0, -7},      {"CFG_INTNOMIN ", 0, 0, -7},
      {"CFG_INTNOMIN", 2, 0, -7},      {"CFG_INTNOMIN", -1, 0, -7},     {"CFG_CPUID", 0, 0, -7},
  };
  for (const Case& c : cases) {
    int32_t value = -7;
    EXPECT_EQ(Ask(c.key, c.core, value), c.answer) << c.key << " " << c.core;
    EXPECT_EQ(value, c.value) << c.key << " " << c.core;
  }
  // Core 0 already answered 1 in the table and must still do so with sleep set. Value is preset
  // again so that the 1 has to come from this call.
  Configs().cores[0].sleep = true;
  int32_t value = -7;
  ASSERT_EQ(Ask("CFG_LOWPOWER_SLEEP", 0, value), 1);
  EXPECT_EQ(value, 1);
}

TEST_F(CortexARDocumentTest, ExtraKey) {
  Open();
  int32_t value = 9;
  // The key is acknowledged with 1 but value keeps its 9: the answer itself is the information. A
  // shorter key or other letter case is not accepted.
  EXPECT_EQ(Document()->GetExtraParam("CFG_PERIPH_NETBUF_SIZE", 0, 0, 0, &value), 1);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(Document()->GetExtraParam("CFG_PERIPH_NETBUF", 0, 0, 0, &value), 0);
  EXPECT_EQ(Document()->GetExtraParam("cfg_periph_netbuf_size", 0, 0, 0, &value), 0);
}

TEST_F(CortexARDocumentTest, SendExceptionHandlersWithdrawsAllAndDeclaresTheNamed) {
  Open();
  // Indexes 0 and 2 hold the exceptions numbered 1 and 3, so named and unnamed ones alternate.
  Configs().cores[1].exceptions[0].hdr = "undef_handler";
  Configs().cores[1].exceptions[2].hdr = "pabt_handler";
  frame.messages.clear();
  Document()->SendExceptionHandlers(1);
  std::vector<std::string> seen;
  for (const SentMessage& m : frame.messages) {
    // The high 16 bits of wParam carry the core and the low 16 bits the object kind.
    EXPECT_EQ(m.wParam, static_cast<WPARAM>((1u << 16) | QRINP_KOBJ_EXC));
    seen.push_back((m.code == QRINP_MSG_ADD_OBJECT ? "add " : "remove ") + std::to_string(m.number) + " " +
                   m.text);
  }
  // Each exception is withdrawn first, even without a handler name, and then declared only if it
  // has one. Adding before removing would take the fresh object away again.
  EXPECT_EQ(seen, (std::vector<std::string>{"remove 1 undef_handler", "add 1 undef_handler", "remove 2 ",
                                            "remove 3 pabt_handler", "add 3 pabt_handler", "remove 4 "}));
  // The message carries the address of the model's own element, not of a copy.
  EXPECT_EQ(frame.messages[0].record, &Configs().cores[1].exceptions[0]);
  frame.messages.clear();
  Document()->SendExceptionHandlers(2);
  EXPECT_TRUE(frame.messages.empty());
}

// The host's exception objects of one core: (number, handler, answers).
struct HostException {
  int32_t number;
  std::string handler;
  // Only 1 counts as an answer. Another value here makes the document pass over the item without
  // asking for its handler.
  LRESULT numberAnswer;
  LRESULT handlerAnswer;
};

TEST_F(CortexARDocumentTest, ReadExceptionHandlersTakesTheHostsNames) {
  Open();
  Configs().cores[0].exceptions.push_back(Kernel::Vorel::CQRINExc(2, "SVC again", ""));
  Configs().cores[0].exceptions[3].hdr = "kept";
  // Names longer than a text answer carries: the host can hand back only
  // their first 254 bytes, cut on a character boundary.
  const std::string longName = std::string(300, 'h');
  const std::string hiraganaAtTheCut = std::string(253, 'm') + "\xE3\x81\x82" + std::string(44, 'm');
  Configs().cores[0].exceptions.push_back(Kernel::Vorel::CQRINExc(5, "long", longName.c_str()));
  Configs().cores[0].exceptions.push_back(Kernel::Vorel::CQRINExc(6, "cut", hiraganaAtTheCut.c_str()));
  Configs().cores[0].exceptions.push_back(Kernel::Vorel::CQRINExc(7, "renamed", longName.c_str()));
  const std::string renamed = std::string(253, 'h') + "x";
  const std::vector<HostException> held = {
      {2, "svc_handler", 1, 1},            // the first exception numbered 2 only
      {9, "nobody", 1, 1},                 // no exception has that number
      {1, "not_taken", 0, 1},              // number not answered
      {3, "not_taken_either", 1, 2},       // handler answered with another value
      {4, "not_taken_at_all", 2, 1},       // number answered with another value
      {5, longName.substr(0, 254), 1, 1},  // the stored name as far as an answer carries it
      {6, std::string(253, 'm'), 1, 1},    // cut before the character the limit splits
      {7, renamed, 1, 1},                  // as long as a cut, but another name
  };
  frame.answerQuery = [&held](QRINpParamQuery& query) -> LRESULT {
    const uint32_t item = static_cast<uint32_t>(query.index) & 0xFFFF;
    EXPECT_EQ(static_cast<uint32_t>(query.index) >> 16, 0u);
    EXPECT_EQ(query.requester, nullptr);
    const std::string name = query.name;
    if (name == "CFG_EXC_COUNT") {
      *static_cast<int32_t*>(query.value) = static_cast<int32_t>(held.size());
      return 0;  // the answer is not looked at
    }
    if (item >= held.size()) return 0;
    if (name == "CFG_EXCNO") {
      *static_cast<int32_t*>(query.value) = held[item].number;
      return held[item].numberAnswer;
    }
    EXPECT_EQ(query.type, QRINP_PARAM_STR);
    EXPECT_EQ(static_cast<const char*>(query.value)[0], '\0');
    std::strcpy(static_cast<char*>(query.value), held[item].handler.c_str());
    return held[item].handlerAnswer;
  };
  Document()->ReadExceptionHandlers(0);
  const auto& exceptions = Configs().cores[0].exceptions;
  EXPECT_EQ(exceptions[0].hdr, "");
  EXPECT_EQ(exceptions[1].hdr, "svc_handler");
  EXPECT_EQ(exceptions[2].hdr, "");
  EXPECT_EQ(exceptions[3].hdr, "kept");
  EXPECT_EQ(exceptions[4].hdr, "");
  EXPECT_EQ(exceptions[5].hdr, longName);
  EXPECT_EQ(exceptions[6].hdr, hiraganaAtTheCut);
  EXPECT_EQ(exceptions[7].hdr, renamed);
  const std::vector<SentMessage> queries = frame.Of(QRINP_MSG_GET_PARAM);
  EXPECT_EQ(queries.size(), 1u + 8 + 6);
  for (const SentMessage& q : queries) EXPECT_EQ(q.wParam, 1u) << q.text;  // a plug-in's query
}

TEST_F(CortexARDocumentTest, ReadExceptionHandlersCountRules) {
  Open();
  struct Case {
    const char* what;
    int32_t count;
    size_t numberQueries;
  };
  // A count of 0 or below asks for nothing. 1 << 24 is cut to 65536, the number of items that fit
  // into the 16 item bits of the index.
  const Case cases[] = {{"unanswered", 0, 0}, {"negative", -3, 0}, {"huge count is bounded", 1 << 24, 65536}};
  for (const Case& c : cases) {
    size_t numberQueries = 0;
    frame.answerQuery = [&c, &numberQueries](QRINpParamQuery& query) -> LRESULT {
      if (std::strcmp(query.name, "CFG_EXC_COUNT") == 0) *static_cast<int32_t*>(query.value) = c.count;
      if (std::strcmp(query.name, "CFG_EXCNO") == 0) ++numberQueries;
      return 0;
    };
    frame.messages.clear();
    Document()->ReadExceptionHandlers(1);
    EXPECT_EQ(numberQueries, c.numberQueries) << c.what;
    // The count query for core 1 uses item 0, hence exactly 1 << 16.
    EXPECT_EQ(frame.messages[0].index, 1 << 16) << c.what;
  }
}

TEST_F(CortexARDocumentTest, ReleaseModelDeletesBoth) {
  Open();
  Document()->ReleaseModel();
  EXPECT_EQ(Document()->GetConfigs(), nullptr);
  EXPECT_EQ(Document()->GetSettings(), nullptr);
  int32_t value = 0;
  // After the release a query is still legal and is simply not answered.
  EXPECT_EQ(Ask("CFG_INTNOMIN", 0, value), 0);
  Document()->Reset();  // without a model nothing is touched
}

}  // namespace
}  // namespace pelktest
