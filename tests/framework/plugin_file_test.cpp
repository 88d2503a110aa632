/*
 * Tests path macro expansion, the loading of XML description files and the lookup of the plug-in's
 * own location. Expansion takes its folders from the running application object, so most tests
 * start a plug-in through the fixture before they expand or load anything. Load passes file
 * entries through the same expansion, which is why the loaded paths come out with the fixture's
 * folders in them. Description files are written into a temporary folder for each test.
 */
#include "framework/plugin_file.h"

#include <gtest/gtest.h>

#include "../support/recording_plugin.h"
#include "../support/temp_dir.h"
#include "framework/exports.h"
#include "framework/plugin_entry.h"

using pelktest::TempDir;

namespace {

// Starts a plug-in object whose application part holds the given folders.
class WithFolders : public ::testing::Test {
 protected:
  void StartWith(const char* root, const char* config) {
    // The factory has to be in place before QRINpStartPlugin is called.
    SetPluginFactory([]() -> CQRINpPluginBase* { return new pelktest::RecordingPlugin; });
    QRINpStartInfo start{nullptr, 1041, root, config};
    QRINpChipNames chip{"", "", ""};
    // If the start fails, this leaves the helper before GetPluginApp() is dereferenced below.
    ASSERT_EQ(QRINpStartPlugin(&start, &chip, "x"), 0);
    GetPluginApp()->m_rootDir = root;
    GetPluginApp()->m_configDir = config;
  }
  void TearDown() override {
    // Later tests rely on this: ExpandPathMacrosWithoutPlugin insists that thePlugin is null.
    QRINpFinishPlugin();
    SetPluginFactory(nullptr);
  }
};

}  // namespace

TEST_F(WithFolders, ExpandPathMacros) {
  StartWith("/host", "/host/Config");
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"$(PELK_ROOT)\\cfg\\cpu.xml", "/host/cfg/cpu.xml"},
      {"$(PELK_ROOT)/cfg/cpu.xml", "/host/cfg/cpu.xml"},
      {"$(PELK_CFG)\\a", "/host/Config/a"},
      {"$(PELK_CFG_VRL)\\Cpu", "/host/Config/Vorel/Cpu"},
      {"$(PELK_CFG_NMB)\\x", "/host/Config/Nimbe/x"},
      {"$(pelk_root)\\a", "$(pelk_root)/a"},       // other case: no macro
      {"$(PELK_ROOT)x\\a", "$(PELK_ROOT)x/a"},     // only begins with a macro
      {"a\\$(PELK_ROOT)\\b", "a/$(PELK_ROOT)/b"},  // not the first component
      {"D:\\x\\\\y\\", "D:/x/y"},
      {"/abs//path/", "/abs/path"},
      {"\\\\server\\share", "/server/share"},
      {"", ""},
      {"\\", ""},
  };
  // Backslashes turn into slashes, repeated ones collapse and a trailing one is dropped, so a lone
  // separator ends up as an empty text. A macro counts only when it is the entire first component:
  // "$(PELK_CFG_VRL)\Cpu" becomes the config folder, then "Vorel", then "Cpu".
  for (const Case& c : cases) EXPECT_STREQ(ExpandPathMacros(c.in), c.out) << c.in;
}

TEST_F(WithFolders, MacroOfAnEmptyFolderStaysUnexpanded) {
  StartWith("", "");
  // Putting an empty folder in place of the macro would give "/a", a path from the file system's
  // root. The macro stays readable instead, and the slashes are still normalised.
  EXPECT_STREQ(ExpandPathMacros("$(PELK_ROOT)\\a"), "$(PELK_ROOT)/a");
  EXPECT_STREQ(ExpandPathMacros("$(PELK_CFG_VRL)\\a"), "$(PELK_CFG_VRL)/a");
}

TEST(ExpandPathMacrosWithoutPlugin, KeepsTheTextNormalised) {
  ASSERT_EQ(thePlugin, nullptr);
  EXPECT_STREQ(ExpandPathMacros("$(PELK_ROOT)\\a"), "$(PELK_ROOT)/a");
}

TEST_F(WithFolders, LoadTakesTheEntriesWithMacrosExpanded) {
  StartWith("/host", "/host/cfg");
  TempDir dir;
  const std::string file = dir.Write("desc.xml",
                                     "<?xml version=\"1.0\"?>\n"
                                     "<Plugin class=\"cpu\">\n"
                                     "  <DllFile>first.dll</DllFile>\n"
                                     "  <DllFile>second.dll</DllFile>\n"
                                     "  <OrmelFile>$(PELK_CFG)\\o.xml</OrmelFile>\n"
                                     "  <CompilerDir>c</CompilerDir>\n"
                                     "  <KernelPlugin>k</KernelPlugin>\n"
                                     "  <StyleSheet/>\n"
                                     "  <ChipFile>$(PELK_ROOT)\\chips.xml</ChipFile>\n"
                                     "  <Unknown>u</Unknown>\n"
                                     "</Plugin>\n");
  CQRINpPluginFileCpu cpu;
  CString error;
  ASSERT_TRUE(cpu.Load(file.c_str(), error)) << error.GetString();
  EXPECT_STREQ(cpu.m_path, file.c_str());
  EXPECT_STREQ(cpu.m_class, "cpu");
  // When an element is repeated, the last one wins.
  EXPECT_STREQ(cpu.m_dllFile, "second.dll");
  EXPECT_STREQ(cpu.m_ormelFile, "/host/cfg/o.xml");
  EXPECT_STREQ(cpu.m_compilerDir, "c");
  EXPECT_STREQ(cpu.m_kernelPlugin, "k");
  EXPECT_STREQ(cpu.m_styleSheet, "");
  EXPECT_STREQ(cpu.m_chipFile, "/host/chips.xml");

  // The base form does not know ChipFile.
  CQRINpPluginFile base;
  // ChipFile is skipped here just as Unknown is skipped above: an element the class does not know
  // is no error.
  ASSERT_TRUE(base.Load(file.c_str(), error));
  EXPECT_STREQ(base.m_dllFile, "second.dll");
}

TEST_F(WithFolders, ASecondLoadKeepsWhatTheFileDoesNotName) {
  StartWith("/h", "/h/cfg");
  TempDir dir;
  CQRINpPluginFileCpu cpu;
  CString error;
  ASSERT_TRUE(cpu.Load(
      dir.Write("a.xml", "<P class=\"a\"><DllFile>d</DllFile><ChipFile>c</ChipFile></P>").c_str(), error));
  // Load merges into the object and does not clear it first. The second file has no class
  // attribute and no ChipFile, so "a" and "c" survive from the first. Use a new object where old
  // entries must not shine through.
  ASSERT_TRUE(cpu.Load(dir.Write("b.xml", "<P><DllFile>e</DllFile></P>").c_str(), error));
  EXPECT_STREQ(cpu.m_class, "a");
  EXPECT_STREQ(cpu.m_dllFile, "e");
  EXPECT_STREQ(cpu.m_chipFile, "c");
}

TEST_F(WithFolders, LoadFailuresGiveTheTinyXmlTextAndKeepTheEntries) {
  StartWith("/h", "/h/cfg");
  TempDir dir;
  CQRINpPluginFileCpu cpu;
  // A marker that shows whether a failed load touches the entries.
  cpu.m_chipFile = "kept";
  CString error;
  const std::string missing = dir.File("missing.xml");
  EXPECT_FALSE(cpu.Load(missing.c_str(), error));
  EXPECT_EQ(error.str(), "XMLException Error at file \"" + missing +
                             "\", line 0, column 0\n   Message: Failed to open file");
  // The path is recorded even when the load fails, unlike the entries.
  EXPECT_STREQ(cpu.m_path, missing.c_str());
  EXPECT_STREQ(cpu.m_chipFile, "kept");

  // The bad end tag begins on line 2, column 12: rows and columns count from 1.
  const std::string broken = dir.Write("broken.xml", "<P>\n<ChipFile>x</Chip>\n</P>\n");
  EXPECT_FALSE(cpu.Load(broken.c_str(), error));
  EXPECT_EQ(error.str(), "XMLException Error at file \"" + broken +
                             "\", line 2, column 12\n   Message: Error reading end tag.");
  EXPECT_STREQ(cpu.m_chipFile, "kept");

  // A NUL byte, where TinyXML would end the text: on line 2 ("\r\n" ends
  // a line), column 11.
  const std::string nul = dir.Write("nul.xml", std::string("<P>\r\n<ChipFile>") + '\0' +
                                                   "x</ChipFile>\n<StyleSheet>s</StyleSheet>\n</P>\n");
  EXPECT_FALSE(cpu.Load(nul.c_str(), error));
  EXPECT_EQ(error.str(), "XMLException Error at file \"" + nul +
                             "\", line 2, column 11\n   Message: a NUL byte, which XML does not allow");
  EXPECT_STREQ(cpu.m_chipFile, "kept");
  // The StyleSheet element after the NUL byte is well formed, yet it is not taken: a file with
  // such a byte contributes no entries.
  EXPECT_STREQ(cpu.m_styleSheet, "");
}

TEST_F(WithFolders, AFileWithoutElementsReadsAsNoEntries) {
  StartWith("/h", "/h/cfg");
  TempDir dir;
  CQRINpPluginFileCpu cpu;
  CString error;
  // A file with only a declaration and a comment still loads, so a true result does not mean that
  // an entry was set.
  EXPECT_TRUE(cpu.Load(dir.Write("empty.xml", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n").c_str(), error));
  EXPECT_TRUE(cpu.m_chipFile.IsEmpty());
}

TEST(PluginLocation, NamesTheFileThatHoldsTheCode) {
  // In a test executable the framework is linked into the executable itself.
  const CString path = GetPluginPath();
  EXPECT_FALSE(path.IsEmpty());
  EXPECT_NE(path.Find("framework_tests"), -1) << path.GetString();
  // The directory is the path up to its last slash, without the slash itself: "/a/b" would give
  // "/a".
  EXPECT_STREQ(GetPluginDirectory(), path.Left(path.ReverseFind('/')));
}
