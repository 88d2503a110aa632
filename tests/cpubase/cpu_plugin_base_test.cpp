/*
 * Exercises the plug-in base class by calling the object directly, without loading a library. The
 * fixture supplies the plug-in, a host window called frame that records the messages sent to it,
 * and a temporary folder holding the description and chip files. StartPlugin comes first, since it
 * sets the names and folders and reads the chip description. NewProject and the open calls then
 * load the chip settings, which the tests read through Configs() and Document(). File errors
 * arrive in a global list of message boxes, so the tests that count boxes clear it just before the
 * call they look at.
 */
#include "cpubase/cpu_plugin_base.h"

#include <gtest/gtest.h>

#include "afx/afxdll.h"
#include "framework/path_utils.h"
#include "framework/plugin_file.h"
#include "support/plugin_fixture.h"
#include "win/message_box.h"

namespace pelktest {
namespace {

using PluginBaseTest = PluginFixture;

// Only a target of exactly "-" means no target and gives the bare chip name. Anything else goes
// into parentheses, even the empty string, so "TZ2100" with "" becomes "TZ2100()" and "--" is an
// ordinary name.
TEST(DisplayName, TargetRule) {
  struct Case {
    const char* chip;
    const char* target;
    const char* name;
  };
  const Case cases[] = {{"TZ2100", "-", "TZ2100"},
                        {"TZ2100", "B", "TZ2100(B)"},
                        {"TZ2100", "", "TZ2100()"},
                        {"", "", "()"},
                        {"TZ2100", "--", "TZ2100(--)"}};
  for (const Case& c : cases)
    EXPECT_EQ(CPelkVrlCpuBase::MakeDisplayName(c.chip, c.target), c.name) << c.target;
}

TEST_F(PluginBaseTest, StartCopiesTheHostDataAndReadsBothFiles) {
  EXPECT_EQ(StartPlugin("TC1", "EVB"), 0);
  EXPECT_EQ(plugin->m_hostWindow, &frame);
  EXPECT_EQ(plugin->m_languageId, 1041);
  EXPECT_EQ(plugin->m_rootDir, dir.path().c_str());
  EXPECT_EQ(plugin->m_configDir, dir.File("cfg").c_str());
  EXPECT_EQ(plugin->GetDisplayName(), "TC1(EVB)");
  EXPECT_EQ(plugin->GetChipDescription().chips.size(), 2u);
  // Language 1041 runs without a satellite, so no second module is held after this start.
  EXPECT_EQ(plugin->GetSatellite(), nullptr);
  EXPECT_TRUE(PelkMessageBoxes().empty());

  // The strings are read back through the C structure that the host passes in, not through the C++
  // getters.
  QRINpPluginInfo info{};
  plugin->GetPluginInfo(&info);
  EXPECT_STREQ(info.displayName, "TC1(EVB)");
  EXPECT_STREQ(info.identifier, "{8A0C52E4-7F31-4C55-9D0B-TESTCHIP0001}");
  EXPECT_STREQ(info.productName, "Test chip product");
  EXPECT_STREQ(info.fileVersion, "2.3.4.5");
  EXPECT_STREQ(info.fileDescription, "Test chip description");
  EXPECT_STREQ(info.legalCopyright, "Test chip copyright");
  EXPECT_EQ(plugin->GetApiVersion(), 110);
  EXPECT_EQ(plugin->GetIconResourceId(), 1000);
  EXPECT_EQ(plugin->GetBitmapResourceId(), 1001);
  EXPECT_EQ(plugin->AuxQuery(1, 2), 0);
}

// Starting twice without a finish in between is allowed: the second start replaces the names but
// adds its own library entry, hence the growth by two.
TEST_F(PluginBaseTest, EachStartRegistersOneMoreLibrary) {
  const int before = PelkDynLinkLibraryCount();
  StartPlugin();
  StartPlugin("TC1", "-");
  EXPECT_EQ(PelkDynLinkLibraryCount(), before + 2);
  EXPECT_EQ(plugin->GetDisplayName(), "TC1");
}

TEST_F(PluginBaseTest, ABrokenDescriptionFileIsShownAndStartGoesOn) {
  // This first start reads good files, so there are earlier values for the broken one to leave in
  // place.
  StartPlugin();
  const std::string broken = dir.Write("cfg/broken.xml", "<Plugin><ChipFile>x</Plugin>");
  const std::string cfg = dir.File("cfg");
  // The start data is built by hand here because the description path has to name the broken file,
  // through the $(PELK_CFG) macro that Start expands.
  QRINpStartInfo start{&frame, 1041, dir.path().c_str(), cfg.c_str()};
  QRINpChipNames names{"Pelk", "TC1", "EVB"};
  PelkClearMessageBoxes();
  EXPECT_EQ(plugin->Start(&start, &names, "$(PELK_CFG)/broken.xml"), 0);
  ASSERT_EQ(PelkMessageBoxes().size(), 1u);
  const PelkMessageBoxRecord& box = PelkMessageBoxes()[0];
  const std::string expected =
      "Error: File " + broken + "\nMessage: XMLException Error at file \"" + broken + "\"";
  // rfind with position 0 is a prefix test. The parser's own detail follows the expected text and
  // is left open.
  EXPECT_EQ(box.text.rfind(expected, 0), 0u) << box.text;
  EXPECT_EQ(box.type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_EQ(box.type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
  // The entries keep their earlier values, so the chips are read again.
  EXPECT_EQ(plugin->GetChipDescription().chips.size(), 2u);
}

TEST_F(PluginBaseTest, AMissingChipFileShowsNothingAndLeavesNoChip) {
  // The file is there but breaks off inside a tag, so no chip can be read from it. Unlike a broken
  // description file, this raises no message box at start.
  dir.Write("cfg/chips.xml", "<chips><chip name=");
  StartPlugin();
  EXPECT_TRUE(PelkMessageBoxes().empty());
  EXPECT_TRUE(plugin->GetChipDescription().chips.empty());
  EXPECT_FALSE(plugin->LoadChipSettings());
  // NewProject answers 0 even when no settings could be loaded, so the empty core list is the
  // visible sign of the failure.
  EXPECT_EQ(plugin->NewProject(0), 0);
  EXPECT_TRUE(Configs().cores.empty());
}

TEST_F(PluginBaseTest, OpenAndNewLoadTheChipSettings) {
  StartPlugin();
  // Five is a deliberately wrong count: finding two cores afterwards proves that NewProject
  // rebuilt the list from the settings file.
  Configs().cores.resize(5);
  EXPECT_EQ(plugin->NewProject(123), 0);
  EXPECT_EQ(Configs().cores.size(), 2u);
  EXPECT_EQ(Document()->Settings()->GetPeripheralCount("uart"), 2);

  const std::string project = WriteProject("p.pkx", "");
  // Saving answers 1 on success, while opening and creating answer 0.
  ASSERT_EQ(plugin->SaveProject(project.c_str()), 1);
  // Changes the value in memory only, so that the open below has something to put back.
  Configs().cores[0].sleep = false;
  EXPECT_EQ(plugin->OpenProject(project.c_str()), 0);
  EXPECT_TRUE(Configs().cores[0].sleep);
  // A null path opens no project but still leaves the two cores of the chip settings.
  EXPECT_EQ(plugin->OpenProject(nullptr), 0);
  EXPECT_EQ(Configs().cores.size(), 2u);
}

TEST_F(PluginBaseTest, AnUnlistedChipHasNoSettings) {
  StartPlugin("TC9", "EVB");
  EXPECT_FALSE(plugin->LoadChipSettings());
  StartPlugin("TC2", "EVB");  // listed, but its settings file is missing
  EXPECT_FALSE(plugin->LoadChipSettings());
}

TEST_F(PluginBaseTest, OpenWithChipTakesTheNamesFromTheProject) {
  // Starts with a chip that no description lists, so the right names and cores below can only come
  // from the project.
  StartPlugin("TC9", "X");
  const std::string project = WriteProject(
      "p.pkx",
      "  <CPU><chip vendor=\"V\" name=\"TC1\" target=\"-\"/><MPCore><Core id=\"Q\"/></MPCore></CPU>\n");
  EXPECT_EQ(plugin->OpenProjectWithChip(project.c_str()), 0);
  EXPECT_EQ(plugin->GetVendorName(), "V");
  EXPECT_EQ(plugin->GetChipName(), "TC1");
  EXPECT_EQ(plugin->GetTargetName(), "-");
  QRINpPluginInfo info{};
  plugin->GetPluginInfo(&info);
  EXPECT_STREQ(info.displayName, "TC1");
  // The project lists a single core, so the second one comes from the chip settings. The project's
  // values are laid over those settings, which is why the first core carries the id "Q".
  ASSERT_EQ(Configs().cores.size(), 2u);
  EXPECT_EQ(Configs().cores[0].id, "Q");

  // A project that does not read leaves the names as they were.
  EXPECT_EQ(plugin->OpenProjectWithChip(dir.File("unread.pkx").c_str()), 0);
  EXPECT_EQ(plugin->GetVendorName(), "V");
  EXPECT_EQ(plugin->GetChipName(), "TC1");
  EXPECT_EQ(plugin->GetTargetName(), "-");
  EXPECT_EQ(plugin->GetDisplayName(), "TC1");

  // This project reads well but has no CPU part, so the names are emptied, unlike with an
  // unreadable file, which leaves them alone.
  const std::string bare = WriteProject("bare.pkx", "  <Kernel/>\n");
  EXPECT_EQ(plugin->OpenProjectWithChip(bare.c_str()), 0);
  EXPECT_EQ(plugin->GetChipName(), "");
  EXPECT_EQ(plugin->GetDisplayName(), "()");
  EXPECT_FALSE(plugin->LoadChipSettings());

  // The names stay empty from the bare project, a chip no description lists.
  PelkClearMessageBoxes();
  EXPECT_EQ(plugin->OpenProjectWithChip(dir.File("none.pkx").c_str()), 0);
  ASSERT_EQ(PelkMessageBoxes().size(), 3u)
      << "the reader's box at the read and at the load, the chip's between";
  EXPECT_EQ(PelkMessageBoxes()[0].text.rfind("XMLException Error at file", 0), 0u)
      << PelkMessageBoxes()[0].text;
  EXPECT_NE(PelkMessageBoxes()[1].text.find("チップ \"\" はチップ記述ファイル"), std::string::npos)
      << PelkMessageBoxes()[1].text;
  EXPECT_EQ(PelkMessageBoxes()[2].text.rfind("XMLException Error at file", 0), 0u)
      << PelkMessageBoxes()[2].text;
  EXPECT_EQ(plugin->GetDisplayName(), "()");
}

TEST_F(PluginBaseTest, VerbsAnswerTheirFixedResults) {
  StartPlugin();
  plugin->NewProject(0);
  // Drops what the calls above sent, so that the count of log messages covers Generate alone.
  frame.messages.clear();
  testing::internal::CaptureStdout();
  EXPECT_EQ(plugin->Generate("/out"), 0);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "/out :generated\n");
  // The same text reaches the host as a log message, without the line break that the printed form
  // gets.
  ASSERT_EQ(frame.Of(QRINP_MSG_LOG).size(), 1u);
  EXPECT_EQ(frame.Of(QRINP_MSG_LOG)[0].text, "/out :generated");
  EXPECT_EQ(frame.Of(QRINP_MSG_LOG)[0].wParam, 0u);

  EXPECT_TRUE(plugin->Check());
  // The document of the test chip decides the answer of Check, and the plug-in passes it on.
  Document()->checkAnswer = false;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(plugin->Check());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "test chip: check failed\n");
  EXPECT_EQ(plugin->AuxStep(3), 0);
  EXPECT_TRUE(plugin->AuxCheck(1));
  EXPECT_FALSE(plugin->AuxCheck(0));
}

TEST_F(PluginBaseTest, InitialProjectOfTheCurrentChipAndTarget) {
  struct Case {
    const char* chip;
    const char* target;
    const char* project;  // what GetInitProject leaves in "unchanged"
  };
  // A matching entry without a project overwrites the string with "", whereas no match leaves it
  // untouched. The answer is true either way, so a caller must look at the string. Names are
  // compared with case: "evb" does not match "EVB".
  const Case cases[] = {{"TC1", "EVB", "init/tc1_evb.pkx"},
                        {"TC1", "-", ""},  // listed without an initial project
                        {"TC1", "evb", "unchanged"},
                        {"TC2", "EVB", "unchanged"},
                        {"TC9", "EVB", "unchanged"}};
  for (const Case& c : cases) {
    StartPlugin(c.chip, c.target);
    CString out = "unchanged";
    EXPECT_TRUE(plugin->GetInitProject(out));
    EXPECT_EQ(out, c.project) << c.chip << " " << c.target;
  }
}

TEST_F(PluginBaseTest, NamesInTheChipDescriptionMayUseBackslashes) {
  // Written on Windows: the settings file in a subfolder, the initial project below the library.
  dir.Write("cfg/sub/tc1.ormel.xml", ReadFile(settingsFile));
  dir.Write("cfg/chips.xml",
            "<chips><chip name=\"TC1\" ormel_file=\"sub\\tc1.ormel.xml\"><targets>"
            "<target name=\"EVB\" init-project=\"init\\x.pkx\"/></targets></chip></chips>");
  StartPlugin("TC1", "EVB");
  EXPECT_TRUE(plugin->LoadChipSettings());
  EXPECT_EQ(Document()->Settings()->GetPeripheralCount("uart"), 2);

  char buffer[512] = {};
  // The command takes the buffer size and the buffer, and answers 1 once the path is written. The
  // relative name is joined to the plug-in's folder and its backslash becomes a slash.
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_INIT_PROJECT, sizeof buffer, buffer), 1);
  EXPECT_EQ(std::string(buffer), std::string(GetPluginDirectory().GetString()) + "/init/x.pkx");
}

TEST_F(PluginBaseTest, ForwardLogToHostWithoutAPluginStillPrints) {
  // The length field counts the text without its terminator, 3 for "abc".
  QRINpLogRecord record{QRINP_LOG_RESULT, 0, 3, "abc"};
  testing::internal::CaptureStdout();
  // Called as a static function with no plug-in started, so there is no host window to send to and
  // only the printed line remains.
  CPelkVrlCpuBase::ForwardLogToHost(&record);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "abc\n");
  EXPECT_TRUE(frame.messages.empty());
}

}  // namespace
}  // namespace pelktest
