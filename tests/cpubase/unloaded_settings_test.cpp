// Every way an open can end without the chip's settings, followed by the
// verbs that would otherwise write a project without its cores, pass a check
// or generate nothing in silence.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/plugin_fixture.h"
#include "win/message_box.h"

namespace pelktest {
namespace {

// Adds a view of the log records to the plug-in fixture, since a refused check or generation
// reports there and a refused save in a message box.
class UnloadedSettingsTest : public PluginFixture {
 protected:
  std::vector<SentMessage> Logged() const { return frame.Of(QRINP_MSG_LOG); }
};

// The project names TZ2000 while the plug-in is started for another chip, which lets the last case
// tell the project's chip from the started one. Its Core element is content that a save without
// settings could lose.
const char kProjectBody[] =
    "  <Kernel/>\n  <CPU fileversion=\"300\"><chip vendor=\"Pelk\" name=\"TZ2000\" target=\"EVB\"/>"
    "<MPCore><Core id=\"Core0\"/></MPCore></CPU>\n";

// Each case damages the files in one way, starts the plug-in, opens the project and then tries
// save, check and generate. The open must explain the cause in one box, and the three verbs must
// each refuse with their own text.
TEST_F(UnloadedSettingsTest, EveryTriggerRefusesSaveCheckAndGenerate) {
  struct Case {
    const char* what;
    const char* chip;
    // Changes the files before the start; empty: nothing.
    std::function<void(const TempDir&)> prepare;
    bool withChip;          // OpenProjectWithChip instead of OpenProject
    std::string openBox;    // the start of the one box the open shows
    const char* chipShown;  // the chip the refusals name
    std::string source;     // the file the save refusal names
  };
  const std::string chips = dir.File("cfg/chips.xml");
  // Ends at the quote after the path, leaving the line number and the parser's reason open,
  // because a removed file and a broken one differ there.
  const std::string unreadChips =
      "チップ記述ファイルを読み込めないため、チップ \"TC1\" の設定を読み込めませんでした。\n"
      "XMLException Error at file \"" +
      chips + "\"";
  const std::string tc1 = dir.File("cfg/tc1.ormel.xml");
  // Shared by the cases whose settings file parses as XML but yields no core for the chip.
  const std::string noCore = "チップ \"TC1\" の設定ファイル \"" + tc1 +
                             "\" にはチップのコアがないため、チップの設定を読み込めませんでした。";
  // Settings that read well but whose text from is replaced by to.
  auto settingsWith = [](const std::string& from, const std::string& to) {
    // Captures by copy, because from and to refer to temporaries that are gone by the time the
    // loop calls the function.
    return [=](const TempDir& d) {
      std::string text = ReadFile(d.File("cfg/tc1.ormel.xml"));
      // Stops a case from running on unchanged settings if the test data no longer contains the
      // text.
      ASSERT_NE(text.find(from), std::string::npos) << from;
      d.Write("cfg/tc1.ormel.xml", text.replace(text.find(from), from.size(), to));
    };
  };
  // The source column follows how far the lookup came: chips.xml where the chip's entry was not
  // found, the settings file once an entry had named one. For example, "tc1" does not match the
  // entry TC1, so its refusal names chips.xml, while TC2 is listed and its refusal names
  // cfg/missing.ormel.xml.
  const Case cases[] = {
      {"an unlisted chip", "TC9", nullptr, false,
       "チップ \"TC9\" はチップ記述ファイル \"" + chips +
           "\" にないため、チップの設定を読み込めませんでした。",
       "TC9", chips},
      {"a chip that differs in letter case", "tc1", nullptr, false, "チップ \"tc1\" はチップ記述ファイル",
       "tc1", chips},
      {"no chip description", "TC1",
       [](const TempDir& d) { std::filesystem::remove(d.File("cfg/chips.xml")); }, false, unreadChips, "TC1",
       chips},
      {"a broken chip description", "TC1",
       [](const TempDir& d) { d.Write("cfg/chips.xml", "<chips><chip name=\"TC1\" ormel_file="); }, false,
       unreadChips, "TC1", chips},
      {"a settings file that is missing", "TC2", nullptr, false,
       "XMLException Error at file \"" + dir.File("cfg/missing.ormel.xml") + "\", line 0", "TC2",
       dir.File("cfg/missing.ormel.xml")},
      {"an empty settings file name", "TC1",
       [](const TempDir& d) {
         // An empty file name adds nothing to the path, so the save refusal names the folder cfg
         // itself.
         d.Write("cfg/chips.xml", "<chips><chip name=\"TC1\" ormel_file=\"\"/></chips>");
       },
       false, "XMLException Error at file \"", "TC1", dir.File("cfg")},
      {"a broken settings file", "TC1",
       [](const TempDir& d) { d.Write("cfg/tc1.ormel.xml", "<Settings><chips><chip name=\"TC1\">"); }, false,
       "XMLException Error at file \"" + dir.File("cfg/tc1.ormel.xml") + "\", line ", "TC1",
       dir.File("cfg/tc1.ormel.xml")},
      {"settings without an MPCore category", "TC1", settingsWith("name=\"MPCore\"", "name=\"Cores\""), false,
       noCore, "TC1", tc1},
      {"a nameless core category", "TC1", settingsWith("<Category name=\"Core0\"", "<Category"), false,
       noCore, "TC1", tc1},
      {"settings of an identity alone", "TC1",
       [](const TempDir& d) {
         d.Write("cfg/tc1.ormel.xml", "<Settings><Identity fileversion=\"1.0.0\"/></Settings>");
       },
       false, noCore, "TC1", tc1},
      {"a document of another root", "TC1",
       [](const TempDir& d) { d.Write("cfg/tc1.ormel.xml", ReadFile(d.File("cfg/chips.xml"))); }, false,
       noCore, "TC1", tc1},
      {"another chip's project", "TC1", nullptr, true,
       "チップ \"TZ2000\" はチップ記述ファイル \"" + chips + "\" にないため", "TZ2000", chips},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files are restored first, since an earlier case may have removed or overwritten them;
    // without this a later case could fail for the wrong reason.
    dir.Write("cfg/chips.xml", ReadFile(std::string(PELK_TEST_DATA_DIR) + "/cpubase/cfg/chips.xml"));
    dir.Write("cfg/tc1.ormel.xml", ReadFile(std::string(PELK_TEST_DATA_DIR) + "/cpubase/cfg/tc1.ormel.xml"));
    // Has to run before the start and the open, so that the plug-in meets the changed files.
    if (c.prepare) c.prepare(dir);
    const std::string project = WriteProject("p.pkx", kProjectBody);
    const std::string before = ReadFile(project);
    FinishPlugin();
    ASSERT_EQ(StartPlugin(c.chip), 0);
    // Cleared after the start, so the count below covers the open alone.
    PelkClearMessageBoxes();

    // Both ways of opening must report failure with 0.
    EXPECT_EQ(
        c.withChip ? plugin->OpenProjectWithChip(project.c_str()) : plugin->OpenProject(project.c_str()), 0);
    ASSERT_EQ(PelkMessageBoxes().size(), 1u) << "the open says why, once";
    // rfind with position 0 tests for a prefix, so the details after it may vary.
    EXPECT_EQ(PelkMessageBoxes()[0].text.rfind(c.openBox, 0), 0u) << PelkMessageBoxes()[0].text;
    EXPECT_FALSE(plugin->SettingsLoaded());

    // The open's box is dropped to let the save's box be counted alone.
    PelkClearMessageBoxes();
    EXPECT_EQ(plugin->SaveProject(project.c_str()), 0);
    // Compares the whole content with what was read before the plug-in started, so even a rewrite
    // in another layout would show.
    EXPECT_EQ(ReadFile(project), before) << "the project is left as it was";
    ASSERT_EQ(PelkMessageBoxes().size(), 1u);
    EXPECT_EQ(PelkMessageBoxes()[0].text,
              std::string("チップ \"") + c.chipShown + "\" の設定を \"" + c.source +
                  "\" から読み込めなかったため、プロジェクトを保存しませんでした。");
    EXPECT_EQ(PelkMessageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));

    // Drops what the start, the open and the save sent, leaving the records of the next two calls.
    frame.messages.clear();
    // Keeps whatever the two calls print out of the test's output; the text itself is discarded.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(plugin->Check());
    EXPECT_EQ(plugin->Generate(dir.File("out").c_str()), 0);
    testing::internal::GetCapturedStdout();
    const std::vector<SentMessage> logged = Logged();
    // An assertion that ends the test, because the lines below index both records; the check's
    // comes first, as it was called first.
    ASSERT_EQ(logged.size(), 2u) << "one record for the check, one for the generation, nothing run";
    EXPECT_EQ(logged[0].type, QRINP_LOG_ERROR);
    EXPECT_EQ(logged[0].text, std::string("チップ \"") + c.chipShown + "\" の設定が読み込まれていません。");
    EXPECT_EQ(logged[1].type, QRINP_LOG_ERROR);
    EXPECT_EQ(logged[1].text, std::string("チップ \"") + c.chipShown +
                                  "\" の設定が読み込まれていないため、何も生成しませんでした。");
    // The one box is still the save's, as nothing has cleared the list since.
    EXPECT_EQ(PelkMessageBoxes().size(), 1u) << "check and generation show no box";
  }
}

// Guards against a loaded state that outlives its settings, first across a new start and then
// between two opens of the same start.
TEST_F(UnloadedSettingsTest, SettingsThatLoadedOnceDoNotCountForALaterOpen) {
  StartPlugin("TC1");
  plugin->NewProject(0);
  ASSERT_TRUE(plugin->SettingsLoaded());
  const std::string project = WriteProject("p.pkx", "");
  // Shows that a save works with settings loaded, so the 0 further down comes from their absence
  // and not from the path.
  EXPECT_EQ(plugin->SaveProject(project.c_str()), 1);

  // A new start for a chip the description does not list: the earlier
  // settings are gone with the reset, so nothing is written from them.
  StartPlugin("TC9");
  plugin->NewProject(0);
  EXPECT_FALSE(plugin->SettingsLoaded());
  // The same path was written a moment ago, so only the state of the settings differs.
  EXPECT_EQ(plugin->SaveProject(project.c_str()), 0);

  // A settings file that stops reading between two opens.
  StartPlugin("TC1");
  plugin->NewProject(0);
  ASSERT_TRUE(plugin->SettingsLoaded());
  // An unclosed element, which the XML parser rejects.
  dir.Write("cfg/tc1.ormel.xml", "<Settings>");
  // No new start in between: the open itself has to read the file again and give up the settings
  // it held.
  plugin->NewProject(0);
  EXPECT_FALSE(plugin->SettingsLoaded());
  EXPECT_FALSE(plugin->Check());
}

}  // namespace
}  // namespace pelktest
