/*
 * Checks how the core configuration takes its defaults from the settings, writes itself as a CPU
 * element into a project file the host has already written, and reads it back. The usual path is
 * to change the cores or the chip part's value, save, and then either parse the file independently
 * with Read or reset the configuration and load it. Saving needs an existing, well-formed project,
 * so tests write one first. The rest covers refusals and failures: what stays in the file, what
 * stays in memory, and when a message box appears.
 */
#include "cpubase/cortex_ar_configs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "framework/xml_reader.h"
#include "support/plugin_fixture.h"
#include "win/message_box.h"

namespace pelktest {
namespace {

using boost::property_tree::ptree;

// Gives each test a started plug-in with a new project. The two cores are asserted in SetUp, so a
// failure there skips the test body, which indexes cores[0] and cores[1] unchecked.
class CortexARConfigsTest : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    plugin->NewProject(0);
    ASSERT_EQ(Configs().cores.size(), 2u);
  }
  // Parses the file afresh, so the checks see what is on disk and not what the configuration holds
  // in memory.
  static ptree Read(const std::string& path) {
    CKOVXmlReader reader(path.c_str());
    CString error;
    EXPECT_TRUE(reader.Read(error)) << error.GetString();
    return reader.m_tree;
  }
  // Counts direct children with this tag; deeper ones are not included.
  static size_t CountChildren(const ptree& node, const char* tag) { return node.count(tag); }
  // A project as the host writes it, with a CPU element of the given body.
  std::string ProjectWithCpu(const std::string& cpu) {
    // The file version 1 differs from the 300 that a save writes, and the loads below accept it.
    return WriteProject("p.pkx", "  <Kernel/>\n  <CPU fileversion=\"1\">" + cpu + "</CPU>\n");
  }
};

TEST_F(CortexARConfigsTest, InitTakesTheCoreDefaultsOfTheSettings) {
  // These references point into the core list, so they are not used after the Init and Clear calls
  // further down, which refill and empty it.
  const auto& core0 = Configs().cores[0];
  EXPECT_EQ(core0.id, "Core0");
  EXPECT_EQ(core0.intnoLower, 32);
  EXPECT_EQ(core0.intnoUpper, 191);
  EXPECT_EQ(core0.intnoStep, 2);
  EXPECT_EQ(core0.imaskLower, 16);
  EXPECT_EQ(core0.imaskStep, 16);
  EXPECT_TRUE(core0.sleep);
  const auto& core1 = Configs().cores[1];
  EXPECT_EQ(core1.id, "Core1");
  EXPECT_EQ(core1.intnoUpper, 127);
  EXPECT_FALSE(core1.sleep);
  // null keeps the settings object.
  Configs().Init(nullptr);
  // Init starts over instead of appending: two cores, not four.
  EXPECT_EQ(Configs().cores.size(), 2u);
  Configs().Clear();
  EXPECT_TRUE(Configs().cores.empty());
}

TEST_F(CortexARConfigsTest, SaveAddsTheCpuElementAfterTheHostsPart) {
  const std::string path = WriteProject("p.pkx", "  <Kernel><Object name=\"a\"/></Kernel>\n");
  Document()->Configs()->partValue = 7;
  // With a null version record the save uses its own numbers, the 300 and 100 checked below.
  ASSERT_TRUE(Configs().Save(path.c_str(), nullptr));
  const std::string text = ReadFile(path);
  // A search from the end limited to position 0 matches only at the start, so this means "begins
  // with".
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << text;
  EXPECT_NE(text.find("\n  <CPU"), std::string::npos) << text;

  const ptree tree = Read(path);
  const ptree& project = tree.get_child("PelkProject");
  std::vector<std::string> order;
  for (const auto& child : project) order.push_back(child.first);
  EXPECT_EQ(order, (std::vector<std::string>{"Kernel", "CPU"}));
  const ptree& cpu = project.get_child("CPU");
  EXPECT_EQ(cpu.get<std::string>("<xmlattr>.fileversion"), "300");
  EXPECT_EQ(cpu.get<std::string>("<xmlattr>.pluginversion"), "100");
  order.clear();
  for (const auto& child : cpu) order.push_back(child.first);
  // The chip part writes its element last, after the common chip and MPCore parts.
  EXPECT_EQ(order, (std::vector<std::string>{"<xmlattr>", "chip", "MPCore", "TestPart"}));
  std::vector<std::string> chipAttributes;
  for (const auto& a : cpu.get_child("chip.<xmlattr>"))
    chipAttributes.push_back(a.first + "=" + a.second.data());
  EXPECT_EQ(chipAttributes, (std::vector<std::string>{"vendor=Pelk", "name=TC1", "target=EVB"}));
  EXPECT_EQ(CountChildren(cpu.get_child("MPCore"), "Core"), 2u);
  // A path lookup takes the first Core element, so this also fixes the order in which the cores
  // are written.
  EXPECT_EQ(cpu.get<std::string>("MPCore.Core.<xmlattr>.id"), "Core0");
  EXPECT_EQ(Document()->Configs()->lastFlavour, "pkx");
  EXPECT_EQ(project.get<std::string>("Kernel.Object.<xmlattr>.name"), "a");
}

TEST_F(CortexARConfigsTest, TheFlavourReachesTheHooksAndAVersionRecordIsWritten) {
  const std::string path = WriteProject("p.xml", "");
  // The first number becomes the file version and the second the plug-in version, in place of the
  // 300 and 100 of a save without a record.
  const CQRINConfigsVersion version{301, 102};
  ASSERT_TRUE(Configs().SaveXml(path.c_str(), &version));
  EXPECT_EQ(Document()->Configs()->lastFlavour, "xml");
  const ptree tree = Read(path);
  EXPECT_EQ(tree.get<std::string>("PelkProject.CPU.<xmlattr>.fileversion"), "301");
  EXPECT_EQ(tree.get<std::string>("PelkProject.CPU.<xmlattr>.pluginversion"), "102");
}

TEST_F(CortexARConfigsTest, SavingTwiceKeepsOneCpuElementAndALoadReadsTheLastSave) {
  const std::string path = WriteProject("p.pkx", "  <Kernel/>\n");
  Configs().cores[1].sleep = false;
  Document()->Configs()->partValue = 1;
  ASSERT_TRUE(Configs().Save(path.c_str(), nullptr));
  Configs().cores[1].sleep = true;
  Document()->Configs()->partValue = 2;
  ASSERT_TRUE(Configs().Save(path.c_str(), nullptr));
  // The second save replaces the element of the first instead of adding one beside it.
  EXPECT_EQ(CountChildren(Read(path).get_child("PelkProject"), "CPU"), 1u);

  // Puts Core1's flag back to the settings' false, so the true found below must come from the
  // file, and from its second save.
  Configs().Init(nullptr);
  ASSERT_TRUE(Configs().Load(path.c_str(), nullptr));
  EXPECT_TRUE(Configs().cores[1].sleep);
  EXPECT_EQ(Document()->Configs()->partValue, 2);
}

TEST_F(CortexARConfigsTest, ALaterSaveReplacesEveryEarlierCpuElement) {
  // One stale element stands before the host's part and one after it, so removing just the first
  // or the last would be caught.
  const std::string path =
      WriteProject("p.pkx", "  <CPU><stale/></CPU>\n  <Kernel/>\n  <CPU><stale/></CPU>\n");
  ASSERT_TRUE(Configs().Save(path.c_str(), nullptr));
  const ptree project = Read(path).get_child("PelkProject");
  EXPECT_EQ(CountChildren(project, "CPU"), 1u);
  EXPECT_EQ(project.get_child("CPU").count("stale"), 0u);
  EXPECT_EQ(project.count("Kernel"), 1u);
}

TEST_F(CortexARConfigsTest, SaveRefusals) {
  struct Case {
    const char* what;
    const char* content;  // null: no file
    bool box;
  };
  const Case cases[] = {
      {"missing file", nullptr, true},
      {"not well-formed", "<PelkProject>", true},
      {"another root", "<Project/>", false},
  };
  for (const Case& c : cases) {
    // The records accumulate across cases, so they are cleared to count each case's own boxes.
    PelkClearMessageBoxes();
    const std::string path = c.content ? dir.Write("r.pkx", c.content) : dir.File("none.pkx");
    EXPECT_FALSE(Configs().Save(path.c_str(), nullptr)) << c.what;
    // A file that cannot be read or parsed is reported in a box; a readable file with another root
    // is refused silently.
    EXPECT_EQ(PelkMessageBoxes().size(), c.box ? 1u : 0u) << c.what;
    if (c.content) {
      EXPECT_EQ(ReadFile(path), c.content) << c.what;
    }
  }
}

TEST_F(CortexARConfigsTest, AFailedWriteLeavesTheProjectAsTheHostWroteIt) {
  // The padding makes the project longer than the 32-byte limit set below, so a shortened or
  // partly written file would differ from the copy in before.
  const std::string path = WriteProject("p.pkx", "  <Kernel>" + std::string(64, 'k') + "</Kernel>\n");
  const std::string before = ReadFile(path);
  // A file-size limit makes the write itself fail, for any user.
  struct sigaction ignore = {}, old = {};
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write returns an error that the save can handle.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &old);
  rlimit saved;
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limit = saved;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be restored without
  // privileges.
  limit.rlim_cur = 32;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  PelkClearMessageBoxes();
  // The result is kept and checked later, because the limit applies to every file this process
  // writes until it is restored.
  const bool saved_ok = Configs().Save(path.c_str(), nullptr);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &old, nullptr);

  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(ReadFile(path), before);
  size_t files = 0;
  // The iterator does not descend into subdirectories, so just the project and a possible leftover
  // beside it are counted.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u) << "no temporary file is left";
  ASSERT_EQ(PelkMessageBoxes().size(), 1u);
  const PelkMessageBoxRecord& box = PelkMessageBoxes()[0];
  // Only the beginning is compared; the message text after it is left open.
  EXPECT_EQ(box.text.rfind("XMLException Error at file \"" + path + "\", line 0\n  Message: ", 0), 0u)
      << box.text;
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.caption, "");
  EXPECT_EQ(box.type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(CortexARConfigsTest, LoadRefusals) {
  struct Case {
    const char* what;
    std::string content;
  };
  const Case cases[] = {
      {"no PelkProject", "<Other><CPU><MPCore/></CPU></Other>"},
      {"empty PelkProject", "<PelkProject/>"},
      {"no CPU", "<PelkProject><Kernel/></PelkProject>"},
      {"empty CPU", "<PelkProject><CPU/></PelkProject>"},
      {"CPU without MPCore", "<PelkProject><CPU fileversion=\"300\"><chip/></CPU></PelkProject>"},
  };
  for (const Case& c : cases) {
    const std::string path = dir.Write("l.pkx", c.content);
    EXPECT_FALSE(Configs().Load(path.c_str(), nullptr)) << c.what;
  }
  EXPECT_FALSE(Configs().Load(dir.File("none.pkx").c_str(), nullptr));
}

TEST_F(CortexARConfigsTest, AFailedLoadLeavesWhatANewProjectHas) {
  struct Case {
    const char* what;
    std::string content;
    bool throwing;  // the chip part's load throws
    bool replaced;  // refused after the load began replacing the configuration
  };
  // The id X and the false flag differ from the settings' Core0 and true, so any part of this core
  // that survives a failed load is visible.
  const std::string core = "<Core id=\"X\"><CFG_LOWPOWER_SLEEP>false</CFG_LOWPOWER_SLEEP></Core>";
  const Case cases[] = {
      {"no CPU", "<PelkProject><Kernel/></PelkProject>", false, false},
      {"an empty CPU", "<PelkProject><CPU/></PelkProject>", false, false},
      {"a CPU without MPCore", "<PelkProject><CPU><chip/><TestPart value=\"5\"/></CPU></PelkProject>", false,
       true},
      {"MPCore in another letter case", "<PelkProject><CPU><mpcore>" + core + "</mpcore></CPU></PelkProject>",
       false, true},
      {"a chip part that throws",
       "<PelkProject><CPU><MPCore>" + core + "</MPCore><TestPart value=\"5\"/></CPU></PelkProject>", true,
       true},
  };
  // Two outcomes are possible. A file without a filled CPU element is refused before anything is
  // replaced; one that fails later, over MPCore or the chip part, leaves the settings' defaults.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plugin->NewProject(0);
    // What the pages may have written since.
    Configs().cores.resize(3);
    // Together with the third core above and the 9 below, these values differ from a new project's
    // two cores, true flag and 2, so the two outcomes cannot be confused.
    Configs().cores[0].sleep = false;
    Document()->Configs()->partValue = 9;
    Document()->Configs()->throwInChipPart = c.throwing;
    const std::string path = dir.Write("l.pkx", c.content);
    if (c.throwing) {
      // The chip part's exception passes through Load to the caller, and the defaults are in place
      // by then all the same.
      EXPECT_THROW(Configs().Load(path.c_str(), nullptr), std::runtime_error);
    } else {
      EXPECT_FALSE(Configs().Load(path.c_str(), nullptr));
    }
    Document()->Configs()->throwInChipPart = false;
    // Refused before anything was replaced: the configuration stays as it
    // was; refused later: what a new project has, never a mix.
    const bool untouched = !c.replaced;
    ASSERT_EQ(Configs().cores.size(), untouched ? 3u : 2u);
    EXPECT_EQ(Configs().cores[0].id, "Core0");
    // An untouched configuration keeps the false set above; a reset one has the settings' true
    // again.
    EXPECT_EQ(Configs().cores[0].sleep, !untouched);
    EXPECT_EQ(Configs().cores[1].id, "Core1");
    EXPECT_EQ(Document()->Configs()->partValue, untouched ? 9 : 2) << "the settings' default";
  }
}

TEST_F(CortexARConfigsTest, CoresAreLoadedByPosition) {
  const std::string path = ProjectWithCpu(
      "<MPCore><Core id=\"Core1\"><CFG_LOWPOWER_SLEEP>false</CFG_LOWPOWER_SLEEP></Core><Other/>"
      "<Core id=\"Core0\"><CFG_LOWPOWER_SLEEP>true</CFG_LOWPOWER_SLEEP></Core>"
      "<Core id=\"Core9\"><CFG_LOWPOWER_SLEEP>true</CFG_LOWPOWER_SLEEP></Core></MPCore>");
  ASSERT_TRUE(Configs().Load(path.c_str(), nullptr));
  ASSERT_EQ(Configs().cores.size(), 2u);  // the surplus is ignored
  // The first Core element fills position 0 whatever its id says, and takes that id along. The
  // element named Other is skipped without using up a position.
  EXPECT_EQ(Configs().cores[0].id, "Core1");
  EXPECT_FALSE(Configs().cores[0].sleep);
  EXPECT_EQ(Configs().cores[1].id, "Core0");
  EXPECT_TRUE(Configs().cores[1].sleep);
  EXPECT_EQ(Configs().cores[0].intnoLower, 32);  // ranges stay the settings'
}

TEST_F(CortexARConfigsTest, FewerCoresKeepTheSettingsDefaults) {
  const std::string path = ProjectWithCpu("<MPCore><Core id=\"A\"/></MPCore>");
  ASSERT_TRUE(Configs().Load(path.c_str(), nullptr));
  ASSERT_EQ(Configs().cores.size(), 2u);
  EXPECT_EQ(Configs().cores[0].id, "A");
  // A Core element that lists no exceptions empties the record list, whereas a core with no
  // element at all, as Core1 below, keeps the settings' four.
  EXPECT_TRUE(Configs().cores[0].exceptions.empty());
  EXPECT_EQ(Configs().cores[1].id, "Core1");
  EXPECT_EQ(Configs().cores[1].exceptions.size(), 4u);
}

TEST_F(CortexARConfigsTest, SaveAndLoadRoundTrip) {
  const std::string path = WriteProject("p.pkx", "");
  Configs().cores[0].exceptions[1].hdr = "svc_handler";
  Configs().cores[1].sleep = true;
  Document()->Configs()->partValue = 42;
  ASSERT_TRUE(Configs().Save(path.c_str(), nullptr));
  plugin->NewProject(0);
  // Confirms that the new project dropped the name, so the load below has something to prove.
  EXPECT_EQ(Configs().cores[0].exceptions[1].hdr, "");
  ASSERT_TRUE(Configs().Load(path.c_str(), nullptr));
  EXPECT_EQ(Configs().cores[0].exceptions[1].hdr, "svc_handler");
  EXPECT_TRUE(Configs().cores[1].sleep);
  EXPECT_EQ(Document()->Configs()->partValue, 42);
}

}  // namespace
}  // namespace pelktest

namespace pelktest {
namespace {

TEST_F(CortexARConfigsTest, ASaveThroughALinkKeepsTheLinkAndTheFilesMode) {
  const std::string target = WriteProject("real/p.pkx", "");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const std::string link = dir.File("p.pkx");
  std::filesystem::create_symlink(target, link);
  // The project is saved under the link's name, so the new content has to reach the target without
  // a plain file taking the link's place.
  ASSERT_TRUE(Configs().Save(link.c_str(), nullptr));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_NE(ReadFile(target).find("<CPU"), std::string::npos);
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // The mask strips the file type bits, leaving the permissions set before the save.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace pelktest
