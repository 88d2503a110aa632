// Both libraries as a person runs them through pelk-host, when the chip's
// settings cannot be loaded, and after a project that loads only in part:
// nothing may write a project without its cores and peripherals, pass a
// check or generate nothing with a success status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "../support/temp_dir.h"
#include "../support/text_helpers.h"
#include "pelk_host_run.h"

namespace {

using pelktest::ReadFile;
using pelktest::TempDir;

// The tree is only read here: the tests break the copy of its cfg folder that sits in their own
// folder, never this one.
const std::string kTree = PELK_TREE_DIR;

// One run of the suite. The other chip is needed for a project whose chip the library under test
// does not list in its description file.
struct Library {
  const char* chip;   // the chip it serves
  const char* other;  // the other library's chip
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the two pointers.
void PrintTo(const Library& library, std::ostream* os) { *os << library.chip; }

using pelktest::HostResult;
using pelktest::Quoted;

using pelktest::Contains;

// The search moves on by one character after a match, so overlapping matches count too: "aa"
// occurs twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The CPU element of a project file, as text.
std::string CpuElement(const std::string& project) {
  // Empty when either tag is absent, so a caller that compares two results must first make sure
  // that they hold something. The 6 added to end is the length of "</CPU>", which keeps the
  // closing tag in the result.
  const size_t begin = project.find("<CPU");
  const size_t end = project.find("</CPU>");
  if (begin == std::string::npos || end == std::string::npos) return std::string();
  return project.substr(begin, end + 6 - begin);
}

// text without its first element that begins with open and ends with close.
std::string Without(const std::string& text, const std::string& open, const std::string& close) {
  // When open is absent, begin is npos and the second search finds nothing either, so text comes
  // back unchanged. The first close after open ends the cut, so the element must not hold another
  // of its own name.
  const size_t begin = text.find(open);
  const size_t end = text.find(close, begin);
  if (begin == std::string::npos || end == std::string::npos) return text;
  return text.substr(0, begin) + text.substr(end + close.size());
}

// Fixture for runs against a configuration that may be damaged. The path helpers all point into
// the copy under dir, while the initial projects come straight from the ready tree.
class HostRun : public ::testing::TestWithParam<Library> {
 protected:
  // The recursive option is needed because the chip's files lie several folders below cfg; a plain
  // copy would leave the subfolders out.
  void SetUp() override {
    // A configuration folder of the test's own, which a case may break.
    std::filesystem::copy(kTree + "/cfg", dir.File("cfg"), std::filesystem::copy_options::recursive);
  }

  std::string Chip() const { return GetParam().chip; }
  std::string ChipFolder() const { return dir.File("cfg/Vorel/Cpu/" + Chip()); }
  std::string ChipFile() const { return ChipFolder() + "/" + Chip() + ".chips.xml"; }
  std::string SettingsFile() const { return ChipFolder() + "/" + Chip() + ".ormel.xml"; }
  // Takes the chip as an argument because one case opens the project of the other chip with this
  // library.
  std::string InitProject(const std::string& chip) const {
    return ReadFile(kTree + "/plugins/init/" + chip + "_EVB.pkx");
  }

  // The arguments follow --config directly, so they may begin with more options, such as --chip,
  // as long as the verbs come after them. Every call is a new process: nothing opened in one run
  // is still open in the next.
  HostResult Host(const std::string& arguments) const {
    return pelktest::RunPelkHost(dir, Chip(), "--config " + Quoted(dir.File("cfg")) + " " + arguments);
  }

  TempDir dir;
};

// Each case is run four times on the same damaged configuration: open alone, then open followed by
// save, by check and by generate. The open must succeed with a message, and each of the other
// three must end with status 1 and leave nothing written.
TEST_P(HostRun, EveryWayOfMissingTheSettingsRefusesSaveCheckAndGenerate) {
  const std::string chip = Chip();
  const std::string other = GetParam().other;
  // openText is compared with the beginning of standard error, so it can stop before details that
  // vary, such as a line number. shownChip differs from the library's chip where an option or the
  // project names another one.
  struct Case {
    const char* what;
    std::string options;               // before the verbs
    std::function<void()> breakFiles;  // null: the files stay whole
    std::string projectOf;             // the chip whose initial project is opened
    const char* open;                  // the open verb
    std::string shownChip;             // the chip the texts name
    std::string openText;              // the start of what the open says
    bool english;                      // language 1033
    std::string source;                // the file the save refusal names
  };
  // The stream is a temporary that is destroyed at the end of the statement, so the file is
  // flushed and closed before the host starts. Binary mode and the string's own length let a NUL
  // byte through.
  auto write = [](const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  };
  // Ends right after the file name, so the same text serves a missing description and a truncated
  // one, whatever line and message follow.
  const std::string unreadDescription = "チップ記述ファイルを読み込めないため、チップ \"" + chip +
                                        "\" の設定を読み込めませんでした。\n" +
                                        "XMLException Error at file \"" + ChipFile() + "\"";
  // Shared by the cases whose settings file is well-formed XML but yields no core.
  const std::string noCore = "チップ \"" + chip + "\" の設定ファイル \"" + SettingsFile() +
                             "\" にはチップのコアがないため、チップの設定を読み込めませんでした。";
  // The settings file with the text from replaced by to.
  auto settingsWith = [&](const std::string& from, const std::string& to) {
    // Captures by copy because from and to refer to temporary strings that are gone by the time
    // the loop calls the stored function. ASSERT_NE returns from this lambda alone, so the loop
    // still goes on with the case.
    return [=] {
      std::string text = ReadFile(SettingsFile());
      ASSERT_NE(text.find(from), std::string::npos) << from;
      write(SettingsFile(), text.replace(text.find(from), from.size(), to));
    };
  };
  // chip.substr(2) drops the two leading letters, so TZ2100 turns into "tz2100". The messages must
  // repeat that spelling, and the case shows that chip names are matched with regard to letter
  // case.
  const Case cases[] = {
      {"a chip name in another letter case", "--chip tz" + chip.substr(2), nullptr, chip, "open",
       "tz" + chip.substr(2),
       "チップ \"tz" + chip.substr(2) + "\" はチップ記述ファイル \"" + ChipFile() +
           "\" にないため、チップの設定を読み込めませんでした。",
       false, ChipFile()},
      {"an unknown chip, English host", "--chip XYZ --language 1033", nullptr, chip, "open", "XYZ",
       "The chip \"XYZ\" is not listed in the chip description file \"" + ChipFile() +
           "\", so its settings were not loaded.",
       true, ChipFile()},
      {"no chip description", "", [&] { std::filesystem::remove(ChipFile()); }, chip, "open", chip,
       unreadDescription, false, ChipFile()},
      {"a broken chip description", "", [&] { write(ChipFile(), "<chips><chip name=\"" + chip + "\""); },
       chip, "open", chip, unreadDescription, false, ChipFile()},
      {"an ormel_file that names no file", "",
       [&] {
         // The description stays valid and only points elsewhere. The expected error names
         // none.xml in the chip's folder, so the attribute is resolved beside the description
         // file, and the save refusal must name that file too.
         std::string text = ReadFile(ChipFile());
         const std::string attribute = "ormel_file=\"" + chip + ".ormel.xml\"";
         text.replace(text.find(attribute), attribute.size(), "ormel_file=\"none.xml\"");
         write(ChipFile(), text);
       },
       chip, "open", chip, "XMLException Error at file \"" + ChipFolder() + "/none.xml\", line 0", false,
       ChipFolder() + "/none.xml"},
      {"a broken settings file", "", [&] { write(SettingsFile(), ReadFile(SettingsFile()).substr(0, 300)); },
       chip, "open", chip, "XMLException Error at file \"" + SettingsFile() + "\", line ", false,
       SettingsFile()},
      {"a NUL byte in the settings file", "",
       [&] {
         std::string text = ReadFile(SettingsFile());
         write(SettingsFile(), text.insert(text.find("?>") + 2, 1, '\0'));
       },
       chip, "open", chip,
       "XMLException Error at file \"" + SettingsFile() +
           "\", line 1\n  Message: a NUL byte, which XML does not allow",
       false, SettingsFile()},
      {"settings without an MPCore category", "", settingsWith("name=\"MPCore\"", "name=\"Cores\""), chip,
       "open", chip, noCore, false, SettingsFile()},
      {"a nameless core category", "", settingsWith("<Category name=\"Core0\"", "<Category"), chip, "open",
       chip, noCore, false, SettingsFile()},
      {"settings of an identity alone", "",
       [&] { write(SettingsFile(), "<Settings><Identity fileversion=\"1.0.0\"/></Settings>"); }, chip, "open",
       chip, noCore, false, SettingsFile()},
      {"a document of another root, English host", "--language 1033",
       [&] { write(SettingsFile(), InitProject(chip)); }, chip, "open", chip,
       "The settings of chip \"" + chip + "\" in \"" + SettingsFile() +
           "\" give the chip no core, so they were not loaded.",
       true, SettingsFile()},
      {"the other chip's project", "", nullptr, other, "open-with-chip", other,
       "チップ \"" + other + "\" はチップ記述ファイル \"" + ChipFile() + "\" にないため", false, ChipFile()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts again from a whole configuration, so the damage of one case does not reach the next.
    // The old folder has to go first, because a copy without an overwrite option fails on files
    // that exist.
    std::filesystem::remove_all(dir.File("cfg"));
    std::filesystem::copy(kTree + "/cfg", dir.File("cfg"), std::filesystem::copy_options::recursive);
    // An empty std::function tests false here; calling it would throw.
    if (c.breakFiles) c.breakFiles();
    const std::string project = dir.Write("p.pkx", InitProject(c.projectOf));
    const std::string open = std::string(c.open) + " " + Quoted(project);

    // The open answers as ever and says why, once.
    HostResult run = Host(c.options + " " + open);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, std::string(c.open) + ": 0\n")) << run.out;
    // rfind from position 0 can match only at the very start, so this also fails when anything is
    // printed before the message.
    EXPECT_EQ(run.err.rfind(c.openText, 0), 0u) << run.err;
    // The reader's error must not be repeated: a broken settings file expects exactly one, an
    // unknown chip none at all.
    EXPECT_EQ(Occurrences(run.err, "XMLException"),
              c.openText.find("XMLException") == std::string::npos ? 0u : 1u)
        << run.err;

    // Read after the run that only opens, so the comparison below is about the save alone.
    const std::string before = ReadFile(project);
    run = Host(c.options + " " + open + " save " + Quoted(project));
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    // The verb still prints 0; the refusal shows in the exit status and on standard error.
    EXPECT_TRUE(Contains(run.out, "save: 0\n")) << run.out;
    const std::string refused = c.english
                                    ? "The project was not saved: the settings of chip \"" + c.shownChip +
                                          "\" did not load from \"" + c.source + "\".\n"
                                    : "チップ \"" + c.shownChip + "\" の設定を \"" + c.source +
                                          "\" から読み込めなかったため、プロジェクトを保存しませんでした。\n";
    EXPECT_TRUE(Contains(run.err, refused)) << run.err;
    EXPECT_TRUE(Contains(run.err, "\"" + project + "\" is unchanged")) << run.err;
    EXPECT_TRUE(ReadFile(project) == before) << "the project is left as it was";

    // Unlike the save, check and generate explain their refusal on standard output, just before
    // their own result line.
    run = Host(c.options + " " + open + " check");
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_TRUE(
        Contains(run.out, (c.english ? "The settings of chip \"" + c.shownChip + "\" are not loaded.\n"
                                     : "チップ \"" + c.shownChip + "\" の設定が読み込まれていません。\n") +
                              "check: failed\n"))
        << run.out;

    // The absence of this folder is the proof that nothing was generated, so one left by an
    // earlier case has to be removed.
    const std::string out = dir.File("out");
    std::filesystem::remove_all(out);
    run = Host(c.options + " " + open + " generate " + Quoted(out));
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_TRUE(Contains(
        run.out,
        (c.english
             ? "The settings of chip \"" + c.shownChip + "\" are not loaded, so nothing was generated.\n"
             : "チップ \"" + c.shownChip + "\" の設定が読み込まれていないため、何も生成しませんでした。\n") +
            "generate: 0 (with failures)\n"))
        << run.out;
    EXPECT_FALSE(std::filesystem::exists(out)) << "nothing generated";
  }
}

// The CPU element of a project made by new is the reference: whatever part of it is missing from
// an opened project, the save must write the same element.
TEST_P(HostRun, AProjectThatLoadsOnlyInPartSavesWhatANewProjectHas) {
  const std::string fresh = dir.File("new.pkx");
  HostResult run = Host("new save " + Quoted(fresh));
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::string expected = CpuElement(ReadFile(fresh));
  // Guards the comparisons below, which would also hold between two empty strings.
  ASSERT_NE(Occurrences(expected, "<UART "), 0u) << expected;
  ASSERT_NE(Occurrences(expected, "<Core "), 0u) << expected;

  const std::string project = InitProject(Chip());
  struct Case {
    const char* what;
    std::string text;
  };
  // The last case may insert at a position found in project, because removing the element leaves
  // the text in front of it as it was.
  const Case cases[] = {
      {"a CPU element without MPCore", Without(project, "<MPCore>", "</MPCore>")},
      {"an MPCore in another letter case",
       [&] {
         // XML names are case-sensitive, so mpcore is a different element. The 8 and 9 are the
         // lengths of the opening and closing tags.
         std::string text = project;
         text.replace(text.find("<MPCore>"), 8, "<mpcore>");
         text.replace(text.find("</MPCore>"), 9, "</mpcore>");
         return text;
       }()},
      {"no CPU element", Without(project, "<CPU ", "</CPU>")},
      {"an empty CPU element",
       Without(project, "<CPU ", "</CPU>").insert(project.find("<CPU "), "<CPU fileversion=\"300\"></CPU>")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.Write("part.pkx", c.text);
    const std::string saved = dir.File("saved.pkx");
    // Saved under another name, so the text compared is what the host wrote and not its input.
    run = Host("open " + Quoted(path) + " save " + Quoted(saved));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(CpuElement(ReadFile(saved)), expected);
  }
}

// A parser stops at a NUL byte as at the end of the file: the project would
// open as an empty one and the next save would write defaults over it. It
// fails as a project cut short does: the run ends at the open.
TEST_P(HostRun, AProjectHoldingANulByteFailsToLoadAsABrokenProjectDoes) {
  const std::string project = InitProject(Chip());
  const std::string nulProject = dir.File("nul.pkx");
  const std::string brokenProject = dir.File("broken.pkx");
  const std::string nulText = "XMLException Error at file \"" + nulProject +
                              "\", line 1\n  Message: a NUL byte, which XML does not allow\n";
  // A run on the broken project, its project's name and the reader's message
  // replaced by the NUL project's.
  auto asNul = [&](std::string run) {
    // Ends because the new name does not contain the old one.
    for (size_t at; (at = run.find(brokenProject)) != std::string::npos;)
      run.replace(at, brokenProject.size(), nulProject);
    // The reader's message takes two lines, so the cut runs to the line break after "Message: ".
    // Standard output without such a message gets only its file names changed.
    const size_t begin = run.find("XMLException Error at file");
    if (begin != std::string::npos) {
      const size_t end = run.find('\n', run.find("Message: ", begin));
      run.replace(begin, end + 1 - begin, nulText);
    }
    return run;
  };
  // PROJECT stands for the path of whichever project is being run, so the save goes back over the
  // file just opened.
  const std::string verbLists[] = {"save PROJECT", "check", "generate " + Quoted(dir.File("out"))};
  for (const std::string& verbs : verbLists) {
    SCOPED_TRACE(verbs);
    // Inserted into a copy, as project is also the source of the cut file. Both files are written
    // afresh for each verb list, so a save that went through could not affect the next.
    const std::string nulBytes = std::string(project).insert(project.find("?>") + 2, 1, '\0');
    dir.Write("nul.pkx", nulBytes);
    dir.Write("broken.pkx", project.substr(0, project.size() - 20));
    HostResult runs[2];
    bool generated = false;
    const std::string projects[2] = {nulProject, brokenProject};
    for (int i = 0; i < 2; ++i) {
      std::string tail = verbs;
      if (tail.find("PROJECT") != std::string::npos)
        tail.replace(tail.find("PROJECT"), 7, Quoted(projects[i]));
      runs[i] = Host("open " + Quoted(projects[i]) + " " + tail);
      // Noted for the NUL project only, then the folder is removed so that the second run starts
      // from the same state.
      if (i == 0) generated = std::filesystem::exists(dir.File("out"));
      std::filesystem::remove_all(dir.File("out"));
    }
    EXPECT_TRUE(Contains(runs[0].err, nulText)) << runs[0].err;
    EXPECT_EQ(runs[0].status, runs[1].status);
    EXPECT_EQ(runs[0].out, asNul(runs[1].out));
    EXPECT_EQ(runs[0].err, asNul(runs[1].err));
    // Checked separately, since two runs that both succeeded would also be equal.
    EXPECT_EQ(runs[0].status, 1) << runs[0].out << runs[0].err;
    EXPECT_TRUE(ReadFile(nulProject) == nulBytes) << "the project is left as it was";
    EXPECT_FALSE(Contains(runs[0].out, "check: passed")) << runs[0].out;
    EXPECT_FALSE(generated) << "nothing generated";
  }
}

// Each library is paired with the other one's chip.
INSTANTIATE_TEST_SUITE_P(BothLibraries, HostRun,
                         ::testing::Values(Library{"TZ2100", "TZ2000"}, Library{"TZ2000", "TZ2100"}),
                         [](const ::testing::TestParamInfo<Library>& info) {
                           // Becomes the end of the test's name, as in
                           // BothLibraries/HostRun.<test>/TZ2100, so it must be unique and hold
                           // only letters, digits and underscores.
                           return std::string(info.param.chip);
                         });

}  // namespace
