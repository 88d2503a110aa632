/*
 * Writes settings files to a temporary folder and loads them into a settings object that records
 * what the load did to it. A file that reads is handled in two steps: Clear empties the old tree,
 * then Parse receives the root element and builds the new one; an empty file stops after the first
 * step. A file that does not read reaches neither step, so the old tree stays and a message box
 * carries the error. The loaded flag is separate from the tree: it follows the latest load or
 * clear. The message boxes are collected in a shared list, which has to be emptied before a test
 * counts them.
 */
#include <gtest/gtest.h>

#include <string>

#include "../support/temp_dir.h"
#include "model/ormel/category.h"
#include "model/ormel/settings.h"
#include "win/message_box.h"

using namespace ORMEL;

namespace {

// A settings class as the chip layers make one: it reads the Configurations
// section through the factory and counts its clears.
class RecordingSettings : public CQRINOrmelSettings {
 public:
  // Counts before forwarding, so a test can tell from the total whether a load got as far as
  // replacing the tree.
  void Clear() override {
    ++clears;
    CQRINOrmelSettings::Clear();
  }
  void Parse(const Node& node, CQRINOrmelElement* parent) override {
    CQRINOrmelSettings::Parse(node, parent);
    rootTag = node.first;
    const auto configurations = node.second.find("Configurations");
    // A root without the section is still accepted: rootTag is already set, and no children are
    // added.
    if (configurations == node.second.not_found()) return;
    for (const Node& child : configurations->second) ParseChildThroughFactory(child);
  }
  int clears = 0;
  // Clear leaves this alone, so an old value after a load shows that Parse did not run again.
  std::string rootTag;
};

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { PelkClearMessageBoxes(); }

  std::string Write(const char* name, const std::string& text) { return dir_.Write(name, text); }

  pelktest::TempDir dir_;
};

// The comment ahead of the root makes the loader pass over a node that is not an element before it
// finds Settings.
const char kSettings[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- a chip's settings -->
<Settings>
  <Identity fileversion="1.2.3"/>
  <Configurations>
    <Category name="Common"><Parameter symbol="CFG_X">x</Parameter></Category>
    <Parameter symbol="CFG_TOP">top</Parameter>
  </Configurations>
</Settings>)";

}  // namespace

TEST_F(SettingsFileTest, LoadsTheVersionAndTheRootElement) {
  RecordingSettings settings;
  ASSERT_TRUE(settings.LoadFile(Write("settings.xml", kSettings).c_str()));
  EXPECT_EQ(settings.GetName(), "1.2.3");
  // The root is its own parent, so a walk up the tree ends at an element that returns itself, not
  // at null.
  EXPECT_EQ(settings.GetParent(), &settings);
  EXPECT_EQ(settings.rootTag, "Settings");
  EXPECT_EQ(settings.clears, 1);
  ASSERT_NE(settings.FindChild("Common"), nullptr);
  EXPECT_EQ(settings.FindChild("CFG_TOP")->GetValue(), "top");
  EXPECT_TRUE(PelkMessageBoxes().empty());
}

TEST_F(SettingsFileTest, ALaterLoadReplacesTheTree) {
  RecordingSettings settings;
  ASSERT_TRUE(settings.LoadFile(Write("a.xml", kSettings).c_str()));
  ASSERT_TRUE(settings.LoadFile(Write("b.xml", R"(<Settings><Identity fileversion="2"/>
      <Configurations><Parameter symbol="CFG_NEW">n</Parameter></Configurations></Settings>)")
                                    .c_str()));
  EXPECT_EQ(settings.clears, 2);
  EXPECT_EQ(settings.GetName(), "2");
  EXPECT_EQ(settings.FindChild("Common"), nullptr);
  EXPECT_NE(settings.FindChild("CFG_NEW"), nullptr);
}

// The version is taken from Identity just under a Settings root: here fileversion "9" is present,
// yet the name stays empty while the Configurations section loads as usual.
TEST_F(SettingsFileTest, AnotherRootLoadsWithoutAVersion) {
  RecordingSettings settings;
  ASSERT_TRUE(settings.LoadFile(Write("other.xml", R"(<Config><Identity fileversion="9"/>
      <Configurations><Parameter symbol="CFG_A">a</Parameter></Configurations></Config>)")
                                    .c_str()));
  EXPECT_EQ(settings.GetName(), "");
  EXPECT_EQ(settings.rootTag, "Config");
  EXPECT_NE(settings.FindChild("CFG_A"), nullptr);
}

// Both an empty text and a lone declaration count as successful loads, so the earlier tree and its
// version are gone afterwards.
TEST_F(SettingsFileTest, AnEmptyFileEmptiesTheTree) {
  for (const char* text : {"", "<?xml version=\"1.0\"?>\n"}) {
    RecordingSettings settings;
    ASSERT_TRUE(settings.LoadFile(Write("first.xml", kSettings).c_str()));
    ASSERT_TRUE(settings.LoadFile(Write("empty.xml", text).c_str())) << '"' << text << '"';
    EXPECT_EQ(settings.GetName(), "");
    EXPECT_TRUE(settings.GetChildren().empty());
    EXPECT_EQ(settings.rootTag, "Settings");  // nothing further was parsed
  }
}

TEST_F(SettingsFileTest, AFileThatDoesNotReadLeavesTheTreeAndShowsTheError) {
  RecordingSettings settings;
  ASSERT_TRUE(settings.LoadFile(Write("good.xml", kSettings).c_str()));
  // Drops whatever came before, so the two boxes counted below belong to the two failing loads.
  PelkClearMessageBoxes();
  const std::string missing = dir_.File("missing.xml");
  // Identity is not closed, so the end tag of Settings does not match.
  const std::string broken = Write("broken.xml", "<Settings>\n<Identity fileversion=\"x\">\n</Settings>");
  for (const std::string& path : {missing, broken}) {
    EXPECT_FALSE(settings.LoadFile(path.c_str())) << path;
    // Still 1, from the good load: the file has to be read completely before Clear may run, or a
    // failure would lose the old tree.
    EXPECT_EQ(settings.clears, 1) << path;
    EXPECT_EQ(settings.GetName(), "1.2.3") << path;
    EXPECT_NE(settings.FindChild("Common"), nullptr) << path;
  }
  ASSERT_EQ(PelkMessageBoxes().size(), 2u);
  EXPECT_EQ(PelkMessageBoxes()[0].text.rfind("XMLException Error at file \"" + missing + "\", line 0", 0),
            0u);
  EXPECT_EQ(PelkMessageBoxes()[1].text.rfind("XMLException Error at file \"" + broken + "\", line ", 0), 0u);
  EXPECT_EQ(PelkMessageBoxes()[1].type, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(SettingsFileTest, OnlyALoadThatReadTheFileCountsAsLoaded) {
  const std::string good = Write("good.xml", kSettings);
  const std::string missing = dir_.File("missing.xml");
  const std::string broken = Write("broken.xml", "<Settings><Identity fileversion=\"1\">");
  struct Step {
    const char* what;
    std::string load;  // empty: Clear instead of a load
    bool loaded;
  };
  // The steps run on one object, in order. A good load precedes each step that should end
  // unloaded, so the flag has to be reset by that step itself. An empty file counts as loaded
  // although it leaves no tree.
  const Step steps[] = {
      {"a good file", good, true},
      {"a missing file after it", missing, false},
      {"the good file again", good, true},
      {"a broken file after it", broken, false},
      {"the good file again", good, true},
      {"a NUL byte after the declaration",
       Write("nul.xml", std::string(kSettings).insert(std::string(kSettings).find("?>") + 2, 1, '\0')),
       false},
      {"the good file once more", good, true},
      {"a clear", "", false},
      {"an empty file", Write("empty.xml", ""), true},
  };
  RecordingSettings settings;
  EXPECT_FALSE(settings.IsLoaded()) << "a new settings object";
  for (const Step& step : steps) {
    if (step.load.empty()) {
      settings.Clear();
    } else {
      // The result is ignored because some steps are meant to fail; IsLoaded is what is checked.
      settings.LoadFile(step.load.c_str());
    }
    EXPECT_EQ(settings.IsLoaded(), step.loaded) << step.what;
  }
}
