/*
 * Checks how a settings XML file becomes core configurations, source generation lists and
 * peripheral counts, and what remains when a section is absent, malformed or over a limit. Load
 * wraps a body in the root element, writes it to one file name and reads it into the document's
 * settings object. Each load has to replace the result of the one before, which the table-driven
 * tests rely on. Cases that expect a refusal call LoadFile themselves, because Load treats failure
 * as a test error.
 */
#include "cpubase/cortex_ar_settings.h"

#include <gtest/gtest.h>

#include "framework/xml_reader.h"
#include "model/ormel/mpcore.h"
#include "support/plugin_fixture.h"
#include "win/message_box.h"

namespace pelktest {
namespace {

// Starts the plugin before each test, so that Document()->Settings() exists and the chip is
// chosen. The XML bodies rely on that chip being TC1.
class CortexARSettingsTest : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
  }
  // Loads a settings file whose root holds body.
  TestChipSettings& Load(const std::string& body) {
    // The same file is overwritten on each call. The result is checked with EXPECT because a gtest
    // ASSERT cannot be used in a function that returns a value.
    const std::string path = dir.Write("s.ormel.xml", "<Settings>" + body + "</Settings>");
    EXPECT_TRUE(Document()->Settings()->LoadFile(path.c_str()));
    return *Document()->Settings();
  }
  // Builds two cores under MPCore. The identifiers 3 and 7 differ from the indexes 0 and 1, so
  // returning an index by mistake would be noticed. The argument replaces only the second CoreName
  // and leaves its Category name alone, which allows two cores of one name.
  static std::string Cores(const std::string& second = "Core1") {
    return "<Configurations><Category name=\"MPCore\">"
           "<Category name=\"Core0\" CoreName=\"Core0\" Dir=\"d0\" CoreID=\"3\"/>"
           "<Category name=\"Core1\" CoreName=\"" +
           second + "\" Dir=\"d1\" CoreID=\"7\"/></Category></Configurations>";
  }
};

TEST_F(CortexARSettingsTest, ReadsTheFixtureLists) {
  TestChipSettings& settings = *Document()->Settings();
  ASSERT_TRUE(settings.LoadFile(settingsFile.c_str()));
  // Two ScriptFiles elements append to one list, in document order.
  EXPECT_EQ(settings.commonSet.scriptFiles, (std::vector<CString>{"script/a.c.lua", "script/b.c.lua"}));
  EXPECT_EQ(settings.commonSet.copyFiles, (std::vector<CString>{"$(PELK_CFG)/x.h"}));
  EXPECT_EQ(settings.commonSet.dir, "");
  EXPECT_EQ(settings.extraSet.dir, "extra");
  EXPECT_EQ(settings.extraSet.scriptFiles, (std::vector<CString>{"script/e.lua"}));
  ASSERT_EQ(settings.coreSets.size(), 1u);
  EXPECT_EQ(settings.coreSets.at("Core0").dir, "core0");
  EXPECT_EQ(settings.coreSets.at("Core0").scriptFiles, (std::vector<CString>{"script/core.lua"}));
  EXPECT_EQ(settings.GetPeripheralCount("uart"), 2);
  EXPECT_EQ(settings.GetPeripheralCount("ether"), 1);
  // A peripheral the chip does not list counts as 0 rather than as an error.
  EXPECT_EQ(settings.GetPeripheralCount("can"), 0);
}

TEST_F(CortexARSettingsTest, CoreLookups) {
  TestChipSettings& settings = Load(Cores());
  ASSERT_NE(settings.GetMPCore(), nullptr);
  EXPECT_EQ(settings.GetCoreName(1), "Core1");
  EXPECT_EQ(settings.GetCoreDir(0), "d0");
  EXPECT_EQ(settings.GetCoreId(1), 7);
  // An index without a core element: no name, no folder, identifier 0.
  EXPECT_EQ(settings.GetCoreName(2), "");
  EXPECT_EQ(settings.GetCoreDir(-1), "");
  EXPECT_EQ(settings.GetCoreId(9), 0);
  // CreateCore also accepts an index without a core element. It then returns a core with its
  // initial values, so the identifier Core0 for index 5 does not mean that core 0 was found.
  EXPECT_EQ(settings.CreateCore(1).id, "Core1");
  EXPECT_EQ(settings.CreateCore(5).id, "Core0");  // reset values

  // An empty root still loads. The MPCore of the previous load must be gone, and the lookups must
  // cope with its absence.
  TestChipSettings& bare = Load("");
  EXPECT_EQ(bare.GetMPCore(), nullptr);
  EXPECT_EQ(bare.GetCoreName(0), "");
  EXPECT_EQ(bare.GetCoreId(0), 0);
}

TEST_F(CortexARSettingsTest, SourceGenerationSections) {
  struct Case {
    const char* what;
    std::string body;
    // The expected common number adds script and copy files together, while extra counts script
    // files alone. That is why the Extra case with one copy file expects 0 here and is checked
    // separately after the loop.
    size_t common, extra, coreSets;
    const char* extraDir;
  };
  // Common acts as the gate: without it the well-formed Extra and Core0 sections are ignored as
  // well. A core section yields a set as soon as it holds an attribute or a child, even an unknown
  // one, but not when it is empty. Element names are case-sensitive, so of scriptfiles and
  // ScriptFiles only the second contributes its file.
  const Case cases[] = {
      {"no Common: nothing at all is read",
       Cores() + "<SourceGeneration><Extra dir=\"x\"><ScriptFiles><file>e</file></ScriptFiles></Extra>"
                 "<Core0><ScriptFiles><file>c</file></ScriptFiles></Core0></SourceGeneration>",
       0, 0, 0, ""},
      {"Extra without dir",
       Cores() + "<SourceGeneration><Common/><Extra><CopyFiles><file>e</file></CopyFiles></Extra></"
                 "SourceGeneration>",
       0, 0, 0, ""},
      {"empty core section gives no set", Cores() + "<SourceGeneration><Common/><Core0/></SourceGeneration>",
       0, 0, 0, ""},
      {"a core section with only an attribute gives a set",
       Cores() + "<SourceGeneration><Common/><Core1 note=\"x\"/></SourceGeneration>", 0, 0, 1, ""},
      {"a core section with only other children gives a set",
       Cores() + "<SourceGeneration><Common/><Core0><Other/></Core0></SourceGeneration>", 0, 0, 1, ""},
      {"children compared exactly",
       Cores() +
           "<SourceGeneration><Common><scriptfiles><file>a</file></scriptfiles><ScriptFiles><file>b</file>"
           "</ScriptFiles></Common></SourceGeneration>",
       1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    TestChipSettings& settings = Load(c.body);
    EXPECT_EQ(settings.commonSet.scriptFiles.size() + settings.commonSet.copyFiles.size(), c.common)
        << c.what;
    EXPECT_EQ(settings.extraSet.scriptFiles.size(), c.extra) << c.what;
    EXPECT_EQ(settings.coreSets.size(), c.coreSets) << c.what;
    EXPECT_EQ(settings.extraSet.dir, c.extraDir) << c.what;
  }
  // A missing dir on Extra leaves the folder empty but does not discard the list.
  TestChipSettings& extra =
      Load(Cores() +
           "<SourceGeneration><Common/><Extra><CopyFiles><file>e</file></CopyFiles></Extra>"
           "<Core1 note=\"x\"/></SourceGeneration>");
  EXPECT_EQ(extra.extraSet.copyFiles, (std::vector<CString>{"e"}));
  ASSERT_EQ(extra.coreSets.count("Core1"), 1u);
  // The folder comes from the core's Dir in the configurations, not from its source generation
  // section, which has none here.
  EXPECT_EQ(extra.coreSets.at("Core1").dir, "d1");
  EXPECT_TRUE(extra.coreSets.at("Core1").scriptFiles.empty());
}

TEST_F(CortexARSettingsTest, TwoCoresOfOneNameKeepTheFirstSet) {
  // Both cores are called Core0 with the folders d0 and d1, and the one section matches both. The
  // sets are keyed by name, so the second core must not replace the first: the folder stays d0.
  TestChipSettings& settings =
      Load(Cores("Core0") +
           "<SourceGeneration><Common/><Core0><ScriptFiles><file>c</file></ScriptFiles></Core0>"
           "</SourceGeneration>");
  ASSERT_EQ(settings.coreSets.size(), 1u);
  EXPECT_EQ(settings.coreSets.at("Core0").dir, "d0");
}

TEST_F(CortexARSettingsTest, LoadChipTakesTheFirstExactMatch) {
  struct Case {
    const char* what;
    const char* chips;
    bool found;
    int uart;
  };
  // With two TC1 entries the first wins, giving 3 and not 9. In the other rows nothing matches, so
  // the 3 in the file is ignored and uart stays at 4. Tag, name and letter case all have to fit.
  const Case cases[] = {
      {"first of two",
       "<chip name=\"TC1\"><peripheral uart=\"3\"/></chip><chip name=\"TC1\"><peripheral uart=\"9\"/></chip>",
       true, 3},
      {"letter case differs", "<chip name=\"tc1\"><peripheral uart=\"3\"/></chip>", false, 4},
      {"other tag with the name", "<board name=\"TC1\"><peripheral uart=\"3\"/></board>", false, 4},
      {"no name", "<chip><peripheral uart=\"3\"/></chip>", false, 4},
  };
  for (const Case& c : cases) {
    TestChipSettings& settings = Load(std::string("<chips>") + c.chips + "</chips>");
    EXPECT_EQ(settings.GetPeripheralCount("uart"), c.uart) << c.what;
    // The whole file loads whether or not the chip is found, so the return value of LoadChip is
    // tested on a separate object.
    CCortexARSettings probe;
    const std::string file = dir.Write("chips.xml", std::string("<chips>") + c.chips + "</chips>");
    CKOVXmlReader reader(file.c_str());
    CString error;
    ASSERT_TRUE(reader.Read(error));
    EXPECT_EQ(CCortexARSettings::LoadChip("TC1", probe, reader.m_tree.get_child("chips")), c.found) << c.what;
  }
}

TEST_F(CortexARSettingsTest, ABrokenConfigurationSkipsTheListsButLoads) {
  // A nameless category under MPCore throws while the configurations are read.
  TestChipSettings& settings = Load(
      "<Configurations><Category name=\"MPCore\"><Category/></Category></Configurations>"
      "<SourceGeneration><Common><ScriptFiles><file>a</file></ScriptFiles></Common></SourceGeneration>");
  // The file does contain a valid Common list. It stays empty because the exception ends the
  // reading of the configurations before the lists are reached, while Load has already checked
  // that LoadFile still reports success.
  EXPECT_TRUE(settings.commonSet.scriptFiles.empty());
  EXPECT_EQ(settings.GetMPCore(), nullptr);
}

// The limit includes 1024 itself, so 1025 is the first count refused. Negative counts pass this
// check and the file loads.
TEST_F(CortexARSettingsTest, APeripheralCountAboveTheLimitRefusesTheFile) {
  struct Case {
    const char* what;
    std::string peripherals;
    const char* refusal;  // null: the file loads
  } cases[] = {
      {"at the limit", "uart=\"1024\" pin=\"1024\"", nullptr},
      {"one above", "uart=\"1025\"", "peripheral count uart=\"1025\""},
      {"the pins", "uart=\"4\" pin=\"100000\"", "peripheral count pin=\"100000\""},
      {"a huge count", "gpio=\"2000000000\"", "peripheral count gpio=\"2000000000\""},
      {"below zero", "uart=\"-5\"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Another chip's counts are not read, so they are not checked either.
    const std::string body = "<chips><chip name=\"TC1\"><peripheral " + c.peripherals +
                             "/></chip><chip name=\"TC2\"><peripheral uart=\"99999\"/></chip></chips>" +
                             Cores() +
                             "<SourceGeneration><Common><ScriptFiles><file>a</file></ScriptFiles></Common>"
                             "</SourceGeneration>";
    // Written here without Load, since some rows expect LoadFile to fail.
    const std::string path = dir.Write("s.ormel.xml", "<Settings>" + body + "</Settings>");
    TestChipSettings& settings = *Document()->Settings();
    // Boxes from the previous row would otherwise be counted with this one.
    PelkClearMessageBoxes();
    const bool loaded = settings.LoadFile(path.c_str());
    EXPECT_EQ(loaded, c.refusal == nullptr);
    if (!c.refusal) {
      EXPECT_TRUE(PelkMessageBoxes().empty());
      EXPECT_NE(settings.GetMPCore(), nullptr);
      continue;
    }
    ASSERT_EQ(PelkMessageBoxes().size(), 1u);
    const std::string text = PelkMessageBoxes()[0].text;
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with the file, line and chip.
    EXPECT_EQ(
        text.rfind("XMLException Error at file \"" + path + "\", line 0\n  Message: chip \"TC1\": the ", 0),
        0u)
        << text;
    EXPECT_NE(text.find(std::string(c.refusal) + " is above the limit of 1024"), std::string::npos) << text;
    // The mask picks out the icon bits, so the button flags do not matter here.
    EXPECT_EQ(PelkMessageBoxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    // Nothing of the refused file stays.
    EXPECT_EQ(settings.GetMPCore(), nullptr);
    EXPECT_TRUE(settings.commonSet.scriptFiles.empty());
    // The count is 0 and not the 4 seen for an unmatched chip: a refusal clears the counts instead
    // of restoring start values.
    EXPECT_EQ(settings.GetPeripheralCount("uart"), 0);
  }
}

TEST_F(CortexARSettingsTest, ClearEmptiesEverything) {
  TestChipSettings& settings = *Document()->Settings();
  // The fixture file fills the lists, the core sets and two uarts first, so the checks after Clear
  // have something to prove.
  ASSERT_TRUE(settings.LoadFile(settingsFile.c_str()));
  settings.Clear();
  EXPECT_TRUE(settings.commonSet.scriptFiles.empty());
  EXPECT_TRUE(settings.extraSet.dir.IsEmpty());
  EXPECT_TRUE(settings.coreSets.empty());
  EXPECT_EQ(settings.GetMPCore(), nullptr);
  EXPECT_EQ(settings.GetPeripheralCount("uart"), 0);
}

}  // namespace
}  // namespace pelktest
