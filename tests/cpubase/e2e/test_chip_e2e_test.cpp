// The test chip's plug-in library driven through the stand-in host, as
// pelk-host drives a real plug-in.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/temp_dir.h"
#include "../../support/text_helpers.h"
#include "afx/afxdll.h"
#include "afx/cstring.h"
#include "host/cli.h"
#include "host/plugin_host.h"
#include "win/message_box.h"
#include "win/module.h"
#include "win/windows.h"

namespace {

// Both paths come from macros set by the build, so the tests do not depend on the working
// directory.
const std::string kPlugin = std::string(PELK_TEST_CHIP_DIR) + "/PelkVrlCpuTestChip.so";
const std::string kConfig = std::string(PELK_TEST_DATA_DIR) + "/cpubase/cfg";

// What one command line run leaves behind. The two streams are kept apart so that a failed status
// can be shown together with its error text.
struct Result {
  int status;
  std::string out;
  std::string err;
};

// Runs one complete host session inside this process. The options go after the defaults and before
// the verbs, and the later value of a repeated option wins: with {"--chip", "TC9"} the arguments
// hold TC1 and then TC9, and TC9 is used.
Result Host(const std::vector<std::string>& verbs, const std::vector<std::string>& options = {}) {
  std::vector<std::string> args = {
      "--plugin", kPlugin, "--config", kConfig, "--description", kConfig + "/plugin.xml",
      "--chip",   "TC1",   "--target", "EVB",   "--vendor",      "Pelk"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), verbs.begin(), verbs.end());
  std::ostringstream out, err;
  const int status = pelkhost::RunCommandLine(args, out, err);
  return Result{status, out.str(), err.str()};
}

using pelktest::Contains;

// Counts the CPU elements directly below the root. A save has to replace the plug-in's part and
// not append to it, so 1 is the expected count. A file without a PelkProject root throws, which
// fails the test.
size_t CpuElements(const std::string& project) {
  boost::property_tree::ptree tree;
  boost::property_tree::read_xml(project, tree);
  return tree.get_child("PelkProject").count("CPU");
}

// The plug-in loaded and started by the host library.
class TestChipHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // The box list outlives a single test, so it is emptied before and after each one to keep the
    // counts exact.
    PelkClearMessageBoxes();
    std::string error;
    ASSERT_TRUE(host.Load(kPlugin, error)) << error;
  }
  void TearDown() override {
    host.Unload();
    PelkClearMessageBoxes();
  }
  // Fills the start options with values that suit the test chip and lets a test vary only the
  // language, the description file and the chip. It answers what the plug-in's start returns, 0 on
  // success.
  int Start(uint16_t language = 1041, const std::string& description = kConfig + "/plugin.xml",
            const std::string& chip = "TC1") {
    pelkhost::StartOptions options;
    options.configDir = kConfig;
    options.rootDir = dir.path();
    options.descriptionFile = description;
    options.vendor = "Pelk";
    options.chip = chip;
    options.target = "EVB";
    options.language = language;
    return host.Start(options);
  }
  int Query(const char* key, int index = 0) {
    // The start value -1 is what a caller gets back if the command fails to write an answer.
    int32_t value = -1;
    QRINpParamQuery query{key, QRINP_PARAM_INT, index, 0, &value, nullptr};
    EXPECT_EQ(host.Command(QRINP_CMD_GET_PARAM, 2, &query), 1) << key;
    return value;
  }
  // A project as the host writes its own part.
  std::string HostProject(const std::string& name) {
    return dir.Write(name,
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PelkProject version=\"1\">\n"
                     "  <Kernel/>\n</PelkProject>\n");
  }

  pelkhost::PluginHost host;
  pelktest::TempDir dir;
};

TEST(TestChipThroughPelkHost, InfoCheckAndQueries) {
  // One session, verbs in order: "new" has to come before the check and the queries, which look at
  // the loaded chip settings.
  const Result r = Host({"info", "new", "check", "query", "CFG_INTNOMAX", "0", "query", "CFG_LOWPOWER_SLEEP",
                         "1", "query", "CFG_PERIPH_NETBUF_SIZE"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "displayName: TC1(EVB)\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "identifier: {8A0C52E4-7F31-4C55-9D0B-TESTCHIP0001}\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "check: passed\n")) << r.out;
  // Each query prints its answer and then the value, so "1 191" is a successful query giving 191.
  // The leading line break makes the match begin at the start of a line.
  EXPECT_TRUE(Contains(r.out, "\n1 191\n1 0\n1 0\n")) << r.out;
}

TEST(TestChipThroughPelkHost, AnUnlistedChipFailsTheCheck) {
  const Result r = Host({"new", "check"}, {"--chip", "TC9"});
  // A failed check also becomes the exit status of the whole run, so scripts can rely on it.
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_TRUE(Contains(r.out, "check: failed\n")) << r.out;
}

TEST(TestChipThroughPelkHost, SaveThenOpenWithChipTakesTheProjectsChip) {
  pelktest::TempDir dir;
  const std::string project = dir.File("p.pkx");
  Result r = Host({"new", "save", project});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_EQ(CpuElements(project), 1u);
  // The command line names a chip and a target that do not exist. The display name and the queried
  // value therefore show that the project's own names took over.
  r = Host({"open-with-chip", project, "info", "query", "CFG_INTNOMIN", "0"},
           {"--chip", "TC9", "--target", "X"});
  EXPECT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_TRUE(Contains(r.out, "displayName: TC1(EVB)\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "\n1 32\n")) << r.out;
}

TEST(TestChipThroughPelkHost, XmlSaveCopiesTheStyleSheetBesideTheProject) {
  pelktest::TempDir dir;
  // The .xml extension matters here: such a project refers to a style sheet, which has to lie
  // beside it.
  const std::string project = dir.File("p.xml");
  const Result r = Host({"new", "save", project});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_EQ(pelktest::ReadFile(dir.File("style.xsl")), pelktest::ReadFile(kConfig + "/style.xsl"));
}

// The handler names travel both ways: declared from the plug-in's part,
// held and saved by the host, and taken back from the host's objects.
TEST(TestChipThroughPelkHost, ExceptionHandlersAreExchangedWithTheHost) {
  pelktest::TempDir dir;
  // Exception 2 names a handler and exception 3 does not. The second core is not mentioned at all,
  // so nothing may be declared for it.
  const std::string start = dir.Write(
      "a.pkx",
      "<PelkProject><CPU><MPCore><Core id=\"Core0\"><Exception no=\"2\" type=\"SVC\" hdr=\"svc_handler\"/>"
      "<Exception no=\"3\" type=\"Prefetch abort\"/></Core></MPCore></CPU></PelkProject>");
  const std::string saved = dir.File("b.pkx");
  // "objects" lists what the host holds after the open, and the save then writes both parts into
  // one file.
  Result r = Host({"open", start, "objects", "save", saved});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_TRUE(Contains(r.out, "Exception core 0: ")) << r.out;
  EXPECT_TRUE(Contains(r.out, "hdr=\"svc_handler\"")) << r.out;
  EXPECT_FALSE(Contains(r.out, "Exception core 1: ")) << r.out;  // no handler named there

  // Drop the name from the plug-in's part: it comes back from the host's.
  boost::property_tree::ptree tree;
  // Without trimming, the reader would keep the white space between elements as data and write it
  // back into the file.
  boost::property_tree::read_xml(saved, tree, boost::property_tree::xml_parser::trim_whitespace);
  // The children of a core include its attribute node as well, so the element name is tested
  // before the handler is emptied.
  for (auto& core : tree.get_child("PelkProject.CPU.MPCore"))
    for (auto& exception : core.second)
      if (exception.first == "Exception") exception.second.put("<xmlattr>.hdr", "");
  boost::property_tree::write_xml(saved, tree);
  const std::string again = dir.File("c.pkx");
  // A second session starts with nothing in memory, so the name can only return through the host's
  // part of the file.
  r = Host({"open", saved, "save", again});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  boost::property_tree::ptree result;
  boost::property_tree::read_xml(again, result);
  std::string handler;
  // The path leads to the first Core element, which is Core0. If no exception 2 is found the
  // string stays empty and the comparison below fails.
  for (const auto& exception : result.get_child("PelkProject.CPU.MPCore.Core"))
    if (exception.first == "Exception" && exception.second.get<int>("<xmlattr>.no", 0) == 2)
      handler = exception.second.get<std::string>("<xmlattr>.hdr", "");
  EXPECT_EQ(handler, "svc_handler");
}

TEST(TestChipThroughPelkHost, PagesShowApplyAndSaveWhatThePageWrote) {
  pelktest::TempDir dir;
  const std::string project = dir.File("p.pkx");
  // The order carries the test: a page has to be shown before "apply" can take over what it wrote,
  // and the query and the save then see the new value.
  Result r = Host({"new", "pages", "show", "1", "apply", "query", "CFG_TEST_PART", "save", project});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_TRUE(
      Contains(r.out, "pages: 3\n0: Core0 (image 0, selected 1)\n1: Core1 (image 1, selected 2)\n2: " +
                          std::string(254, 'L') + " (image 7, selected 8)\n"))
      << r.out;
  // After the page index, each line ends with the call's answer, 1 for success. The query that
  // follows gives 1001, the value written by the page.
  EXPECT_TRUE(Contains(r.out, "show 1: 1\napply: 1\n1 1001\n")) << r.out;
  // Opening the file in a new session shows that the value was saved and not just held in memory.
  r = Host({"open", project, "query", "CFG_TEST_PART"});
  EXPECT_TRUE(Contains(r.out, "\n1 1001\n")) << r.out;
}

TEST(TestChipThroughPelkHost, GenerateLogsThroughTheHost) {
  pelktest::TempDir dir;
  const Result r = Host({"new", "generate", dir.path()});
  EXPECT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_TRUE(Contains(r.out, "generate: 0\n")) << r.out;
}

TEST_F(TestChipHost, AProjectSavedTwiceHoldsExactlyTheLastSave) {
  ASSERT_EQ(Start(), 0);
  ASSERT_EQ(host.Api().NewProject(0), 0);
  const std::string project = HostProject("p.pkx");
  // The step number ends up in the plug-in's part of the project, which makes the two saves tell
  // apart: 1 in the first, 2 in the second.
  host.Api().AuxStep(1);
  ASSERT_EQ(host.Api().SaveProject(project.c_str()), 1);
  host.Api().AuxStep(2);
  ASSERT_EQ(host.Api().SaveProject(project.c_str()), 1);  // the host did not rewrite it in between
  EXPECT_EQ(CpuElements(project), 1u);

  // Finishing and starting again discards the state in memory, so the value 2 has to come from the
  // file.
  host.Finish();
  ASSERT_EQ(Start(), 0);
  ASSERT_EQ(host.Api().OpenProject(project.c_str()), 0);
  EXPECT_EQ(Query("CFG_TEST_PART"), 2);
}

TEST_F(TestChipHost, AFailedSaveLeavesTheProjectIntact) {
  ASSERT_EQ(Start(), 0);
  ASSERT_EQ(host.Api().NewProject(0), 0);
  const std::string project = HostProject("p.pkx");
  const std::string before = pelktest::ReadFile(project);
  // A file-size limit makes the write fail also for root, whom a read-only
  // folder would not stop.
  struct sigaction ignore = {}, old = {};
  // By default SIGXFSZ ends the process. While it is ignored, a write beyond the limit fails with
  // an error that the save can report.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &old);
  rlimit saved;
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be set
  // again without special rights.
  rlimit limit = saved;
  limit.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // The answer is kept and checked later, because the limit holds for the whole process and would
  // also hit files written by the test program itself.
  const int answer = host.Api().SaveProject(project.c_str());
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &old, nullptr);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(pelktest::ReadFile(project), before);
  // Counts the folder's entries: one means the project alone, with no half-written temporary file
  // beside it.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
      1);
  ASSERT_EQ(PelkMessageBoxes().size(), 1u);
  EXPECT_TRUE(
      Contains(PelkMessageBoxes()[0].text, "XMLException Error at file \"" + project + "\", line 0\n"));
}

// Runs body in a child process that, when this process is root (who writes
// into read-only folders), first gives root up for the unprivileged user
// owning folder. Answers the child's exit status, or -1 when it did not exit.
int AsUnprivilegedUser(const std::string& folder, const std::function<int()>& body) {
  constexpr uid_t kNobody = 65534;
  // Only root can hand files to another user, and only root needs to, so for an ordinary user the
  // body runs in the child under the same user.
  const bool root = ::geteuid() == 0;
  if (root) {
    // Changes the owner of the contents first and of the folder itself afterwards, since the
    // iterator does not visit its starting folder. lchown changes a symbolic link itself and not
    // what it points to.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return -1;
    if (::lchown(folder.c_str(), kNobody, kNobody) != 0) return -1;
  }
  // Empties the output buffers before the fork. Otherwise the child would inherit pending text and
  // could print it a second time.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // The order is needed: after the user id is given up, the process may no longer change its
    // groups. Status 125 keeps a failure here apart from the answers 0 and 1 of a save. _exit
    // leaves without running the test program's exit handlers in the child.
    if (root && (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                 ::setresuid(kNobody, kNobody, kNobody) != 0 || ::geteuid() != kNobody))
      ::_exit(125);
    ::_exit(body());
  }
  int status = 0;
  // A child ended by a signal has no exit status and gives -1. A status carries only the low eight
  // bits, so the body has to answer with small values.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(TestChipHost, AReadOnlyFolderRefusesTheSaveAndKeepsTheProject) {
  ASSERT_EQ(Start(), 0);
  ASSERT_EQ(host.Api().NewProject(0), 0);
  const std::string project = HostProject("ro/p.pkx");
  const std::string before = pelktest::ReadFile(project);
  // Read and execute rights allow the folder to be listed and entered, but no file in it can be
  // created, renamed or removed.
  std::filesystem::permissions(dir.File("ro"),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The child's exit status is the save's answer.
  const int answer = AsUnprivilegedUser(dir.path(), [&] { return host.Api().SaveProject(project.c_str()); });
  // Write access returns before the checks, since an ordinary user could not clear the folder
  // without it.
  std::filesystem::permissions(dir.File("ro"), std::filesystem::perms::owner_all);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(pelktest::ReadFile(project), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("ro")),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left
}

TEST_F(TestChipHost, InitialProjectBesideTheLibrary) {
  ASSERT_EQ(Start(), 0);
  char buffer[512] = {};
  ASSERT_EQ(host.Command(QRINP_CMD_GET_INIT_PROJECT, sizeof buffer, buffer), 1);
  // The plug-in answers with a resolved path, so links and ".." in the build's path are resolved
  // before comparing.
  const std::string folder = std::filesystem::canonical(PELK_TEST_CHIP_DIR).string();
  EXPECT_EQ(std::string(buffer), folder + "/init/tc1_evb.pkx");
}

TEST_F(TestChipHost, TheErrorFormatComesFromTheResourceModuleWhenItIsSafe) {
  const std::string broken = dir.Write("broken.xml", "<Plugin><ChipFile>x</Plugin>");
  struct Case {
    uint16_t language;
    std::string begins;
  };
  // The rows run in this order on one loaded library, so each start also has to let go of the
  // satellite of the row before. The last row repeats the first to show that the library's own
  // text returns. The percent sign in the English text has to survive the formatting.
  const Case cases[] = {
      {1041, "Fehler: Datei " + broken + "\nMeldung: XMLException"},          // the library's own text
      {1033, "English error: file " + broken + ", 100% sure: XMLException"},  // the satellite's
      {2052, "Error: File " + broken + "\nMessage: XMLException"},            // unsafe format: built-in
      {1031, "Fehler: Datei " + broken + "\nMeldung: XMLException"},          // no satellite
      {1041, "Fehler: Datei " + broken + "\nMeldung: XMLException"},          // the satellite was freed
  };
  for (const Case& c : cases) {
    PelkClearMessageBoxes();
    EXPECT_EQ(Start(c.language, broken), 0);
    ASSERT_EQ(PelkMessageBoxes().size(), 1u) << c.language;
    EXPECT_EQ(PelkMessageBoxes()[0].text.rfind(c.begins, 0), 0u) << PelkMessageBoxes()[0].text;
  }
  // The same change from satellite to library, now with a finish between the starts, which is the
  // other way a satellite is released.
  host.Finish();
  ASSERT_EQ(Start(1033, broken), 0);
  host.Finish();
  PelkClearMessageBoxes();
  ASSERT_EQ(Start(1041, broken), 0);
  ASSERT_EQ(PelkMessageBoxes().size(), 1u);
  EXPECT_EQ(PelkMessageBoxes()[0].text.rfind("Fehler: Datei ", 0), 0u) << PelkMessageBoxes()[0].text;
}

TEST_F(TestChipHost, NoRegisteredLibraryKeepsAFreedSatellite) {
  // Two starts with a satellite and one without: entries made by the earlier starts stay
  // registered after their satellite has been freed.
  ASSERT_EQ(Start(1033), 0);
  ASSERT_EQ(Start(1033), 0);
  ASSERT_EQ(Start(1041), 0);
  int registered = 0;
  for (int i = 0; i < PelkDynLinkLibraryCount(); ++i) {
    const CDynLinkLibrary* library = PelkDynLinkLibraryAt(i);
    // An empty path would mean that the handle no longer belongs to a loaded module. Both handles
    // of an entry are tested, since a string lookup goes through the resource handle.
    EXPECT_FALSE(PelkModulePath(library->m_hResource).empty()) << i;
    EXPECT_FALSE(PelkModulePath(library->m_hModule).empty()) << i;
    ++registered;
  }
  // A lower bound only, because the list belongs to the process and may hold entries from
  // elsewhere.
  EXPECT_GE(registered, 3);
  // Each start's library is still there, and strings come from the library itself.
  CString text;
  {
    // Without a current resource module the lookup has to go through the registered libraries. The
    // handle is global state, so it is put back straight afterwards.
    const HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(nullptr);
    EXPECT_TRUE(text.LoadString(1008));
    AfxSetResourceHandle(saved);
  }
  EXPECT_EQ(text, "Fehler: Datei %s\nMeldung: %s");
}

TEST_F(TestChipHost, PagesComeFromTheSatelliteOfAForeignLanguage) {
  struct Case {
    uint16_t language;
    const char* text;
  };
  // Only 1033 has a satellite that supplies the page. 1041 is the library's own language, and 1031
  // falls back to the library because it has no satellite.
  const Case cases[] = {{1033, "satellite"}, {1041, "library"}, {1031, "library"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Start(c.language), 0);
    ASSERT_EQ(host.Api().NewProject(0), 0);
    char caption[256] = {};
    // The caller lends the caption buffer, and the command fills in the window, whose control 1001
    // holds the text that tells the two sources apart.
    QRINpFormInfo info{nullptr, caption, 0, 0, 0};
    ASSERT_EQ(host.Command(QRINP_CMD_GET_FORM_INFO, 0, &info), 1) << c.language;
    char text[64] = {};
    ::GetWindowTextA(::GetDlgItem(info.window, 1001), text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.language;
    host.Finish();
  }
}

TEST_F(TestChipHost, IconAndBitmapAlwaysComeFromTheLibrary) {
  // 1033 has a satellite and 1041 has none, yet both have to give the same images.
  for (uint16_t language : {1041, 1033}) {
    ASSERT_EQ(Start(language), 0);
    HICON icon = host.Api().LoadPluginIcon();
    ASSERT_NE(icon, nullptr) << language;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bm{};
    // GetObject answers the number of bytes it stored, so comparing with the structure's size
    // shows that it was filled completely.
    ASSERT_EQ(GetObjectA(info.hbmColor, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 16) << language;
    EXPECT_EQ(bm.bmBitsPixel, 32) << language;
    // GetIconInfo makes new bitmaps for colour and mask. The caller owns both, in addition to the
    // icon.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);

    HBITMAP bitmap = host.Api().LoadPluginBitmap();
    ASSERT_NE(bitmap, nullptr) << language;
    ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 272) << language;
    EXPECT_EQ(bm.bmHeight, 16) << language;
    EXPECT_EQ(bm.bmBitsPixel, 24) << language;
    // The loaded bitmap belongs to the caller too, so it is released before the plug-in finishes.
    DeleteObject(bitmap);
    host.Finish();
  }
}

}  // namespace
