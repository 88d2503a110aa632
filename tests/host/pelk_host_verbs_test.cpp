// pelk-host's verbs against a fixture plug-in with known behaviour.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "../support/text_helpers.h"
#include "host/cli.h"

namespace {

// What one command line gave: its exit status and the two streams, kept apart so that a test can
// ask for an exact output and still print the errors.
struct Result {
  int status;
  std::string out;
  std::string err;
};

// Runs the command line inside the test process, with strings in place of the streams. The
// defaults go in front, so a --chip given by a test comes after TZX and takes its place, as the
// START_FAILS cases need.
Result Host(std::vector<std::string> args) {
  args.insert(args.begin(),
              {"--plugin", std::string(PELK_TREE_DIR) + "/test-plugins/PelkHostFixture.so", "--chip", "TZX"});
  std::ostringstream out, err;
  const int status = pelkhost::RunCommandLine(args, out, err);
  return Result{status, out.str(), err.str()};
}

using pelktest::Contains;

}  // namespace

TEST(PelkHostVerbs, AfterAStartThatAnsweredMinusOneNoVerbReachesThePlugin) {
  pelktest::TempDir dir;
  const std::string project = dir.Write("p.pkx", "kept");
  // The file holds plain text that is no project, so a save that reached it would show as a
  // change. The query would print 42 and the check its own line, which gives each verb a trace to
  // look for.
  const Result r = Host({"--chip", "START_FAILS", "query", "FIXTURE_KEY", "0", "save", project, "check"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "pelk-host: query: the plug-in answered -1 to its start\n")) << r.err;
  EXPECT_EQ(r.out.find("42"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("check: passed"), std::string::npos) << r.out;
  EXPECT_EQ(pelktest::ReadFile(project), "kept");
}

TEST(PelkHostVerbs, InfoPrintsTheRecord) {
  const Result r = Host({"info"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The name is put together in the plug-in's start from the chip it was given, so this also shows
  // that --chip arrived there.
  EXPECT_TRUE(Contains(r.out, "displayName: TZX fixture\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "identifier: {00000000-0000-0000-0000-000000000000}\n")) << r.out;
}

TEST(PelkHostVerbs, ObjectsAreHeldAsAddedRemovedAndUpdated) {
  const Result r = Host({"new", "objects"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "new: 0\n")) << r.out;
  // The core comes from the high half of the word the fixture sent with the object, 1 << 16.
  EXPECT_TRUE(Contains(r.out, "Exception core 1: <Exception ")) << r.out;
  EXPECT_TRUE(Contains(r.out, "hdr=\"undef_handler\"")) << r.out;
  EXPECT_TRUE(Contains(r.out, "Isr: <Isr ")) << r.out;
  EXPECT_TRUE(Contains(r.out, "<CFG_ISRATR>TA_ASM | TA_FPU</CFG_ISRATR>")) << r.out;  // symbolic save
  EXPECT_TRUE(Contains(r.out, "<CFG_ISRIMASK>5</CFG_ISRIMASK>")) << r.out;            // the update
  EXPECT_FALSE(Contains(r.out, "ID_ISR_GONE")) << r.out;                              // the removal
}

TEST(PelkHostVerbs, SaveWritesTheHostPartAndOpenReadsItBackForThePlugin) {
  pelktest::TempDir dir;
  const std::string project = dir.File("p.pkx");
  // The host writes its part first and the plug-in then reads that file and adds the CPU element,
  // so a status of 0 needs both steps.
  Result r = Host({"new", "save", project});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  boost::property_tree::ptree tree;
  boost::property_tree::read_xml(project, tree);
  EXPECT_EQ(tree.get<std::string>("PelkProject.Kernel.Exception.<xmlattr>.hdr"), "undef_handler");
  EXPECT_EQ(tree.get<int>("PelkProject.Kernel.Exception.<xmlattr>.core"), 1);
  EXPECT_EQ(tree.get<std::string>("PelkProject.CPU.<xmlattr>.chip"), "fixture");  // the plug-in's part

  // A new host: the exception handler comes back from the file, and the
  // plug-in reads it from the host while it opens the project.
  r = Host({"open", project, "query", "FIXTURE_HANDLERS", "objects"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The first 1 is the answer and the second the number of handlers. The interrupt routine saved
  // beside the exception is not counted.
  EXPECT_TRUE(Contains(r.out, "1 1\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "hdr=\"undef_handler\"")) << r.out;
}

TEST(PelkHostVerbs, QueryPrintsTheAnswerAndTheValueOnOneLine) {
  // INDEX and the type can each be left out. Without an index the query uses 0, and the index is
  // added to the integer only: 3 gives 45, while the text stays the same.
  struct Case {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"query", "FIXTURE_KEY"}, "1 42\n"},
      {{"query", "FIXTURE_KEY", "3"}, "1 45\n"},
      {{"query", "FIXTURE_KEY", "text"}, "1 forty-two\n"},
      {{"query", "FIXTURE_KEY", "0", "text"}, "1 forty-two\n"},
      {{"--param", "CFG_HOSTS=7", "query", "CFG_HOSTS"}, "1 7\n"},  // forwarded to the host
      {{"--param", "CFG_NAME=abc", "query", "CFG_NAME", "text"}, "1 abc\n"},
      {{"query", "CFG_NOBODY"}, "0 0\n"},
  };
  for (const Case& c : cases) {
    const Result r = Host(c.args);
    // A key nobody knows prints "0 0" and still leaves the status at 0, so a script has to read
    // the line to notice it.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.line) << c.args.back();
  }
}

TEST(PelkHostVerbs, CheckAndGenerateFailWithStatusOne) {
  Result r = Host({"--param", "FIXTURE_CHECK=1", "check"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "check: passed\n");
  // Without the parameter the fixture reads FIXTURE_CHECK as 0, and its check answers false.
  r = Host({"check"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "check: failed\n");

  pelktest::TempDir dir;
  r = Host({"generate", dir.path()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "generate: 0\n");
  r = Host({"--param", "FIXTURE_FAIL=1", "generate", dir.path()});
  EXPECT_EQ(r.status, 1);
  // The plug-in answered 0 in both runs. The status and the note come from the failure line it
  // logged, so the number alone does not tell a good generation from a bad one.
  EXPECT_EQ(r.out, "generate: 0 (with failures)\n");
}

TEST(PelkHostVerbs, PagesShowAndApply) {
  const Result r = Host({"pages", "show", "0", "apply"});
  EXPECT_EQ(r.status, 0) << r.err;
  // No project was made in this run, so the page is counted and described but has no window. The
  // fixture answers 0 to an apply, and that is printed without failing the verb.
  EXPECT_EQ(r.out, "pages: 1\n0: Fixture page (image 3, selected 4, no window)\nshow 0: 1\napply: 0\n");
  EXPECT_TRUE(Contains(Host({"new", "pages"}).out, "0: Fixture page (image 3, selected 4)\n"));
}

TEST(PelkHostVerbs, DumpShowsThePageWindowTree) {
  Result r = Host({"new", "dump", "0"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "Fixture page")) << r.out;
  // The edit is a child of the page, so finding its class, its id 1001 and its text shows that the
  // dump goes below the top window.
  EXPECT_TRUE(Contains(r.out, "Edit")) << r.out;
  EXPECT_TRUE(Contains(r.out, "1001")) << r.out;
  EXPECT_TRUE(Contains(r.out, "\"hello\"")) << r.out;

  r = Host({"dump", "0"});  // no page window before a project is opened
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "page 0 has no window")) << r.err;
  // The fixture has one page, number 0, and refuses information about any other. That gives a
  // different message from a page that exists without a window.
  r = Host({"dump", "5"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "there is no page 5")) << r.err;
}

TEST(PelkHostVerbs, AFailedVerbGivesOneAndTheRestStillRuns) {
  // The check fails because FIXTURE_CHECK is not set, and pages still prints. Only a failed
  // project verb stops what follows it.
  const Result r = Host({"new", "check", "pages"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "new: 0\ncheck: failed\npages: 1\n0: Fixture page (image 3, selected 4)\n");
}

TEST(PelkHostVerbs, AFailedProjectVerbEndsTheRun) {
  pelktest::TempDir dir;
  const std::string saved = dir.File("saved.pkx");
  for (const char* verb : {"open", "open-with-chip"}) {
    // The name makes the fixture answer -1 without reading a file. The new before it succeeds, so
    // the later verbs would have a project to work on if they did run.
    const Result r = Host({"new", verb, "refuse.pkx", "pages", "save", saved});
    EXPECT_EQ(r.status, 1) << verb;
    // The exact output shows that pages printed nothing; the check on the file below does the same
    // for the save.
    EXPECT_EQ(r.out, "new: 0\n" + std::string(verb) + ": -1\n") << r.out;
    EXPECT_TRUE(Contains(r.err, std::string("pelk-host: the run ends at the failed ") + verb +
                                    " \"refuse.pkx\"; the verbs after it do not run\n"))
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(saved)) << verb;
  }
  // A project verb without a plug-in object fails too.
  const Result unstarted = Host({"--chip", "START_FAILS", "new", "info"});
  EXPECT_EQ(unstarted.status, 1);
  // Here new is the failing project verb, so even info, which could report the failed start
  // itself, prints nothing.
  EXPECT_EQ(unstarted.out, "") << unstarted.out;
  EXPECT_TRUE(Contains(unstarted.err,
                       "pelk-host: new: the plug-in answered -1 to its start\n"
                       "pelk-host: the run ends at the failed new; the verbs after it do not run\n"))
      << unstarted.err;
  // The last verb failing has nothing after it to stop.
  const Result last = Host({"open", "refuse.pkx"});
  EXPECT_EQ(last.status, 1);
  EXPECT_FALSE(Contains(last.err, "the run ends")) << last.err;
}

TEST(PelkHostVerbs, AProjectTheHostCannotReadFailsTheOpenAndIsNamed) {
  pelktest::TempDir dir;
  // Neither element is closed, so the file exists but does not parse. The cases also cover a
  // missing file and a folder that bears a project's name.
  const std::string broken = dir.Write("broken.pkx", "<PelkProject><Kernel>");
  std::filesystem::create_directory(dir.File("folder.pkx"));
  struct Case {
    std::string verb;
    std::string project;
  } cases[] = {{"open", dir.File("missing.pkx")},
               {"open", broken},
               {"open-with-chip", broken},
               {"open", dir.File("folder.pkx")}};
  for (const Case& c : cases) {
    // The fixture never reads the project file and answers 0 to each of these names. The failure
    // can therefore come only from the host's own reading, which must count although the plug-in
    // was content.
    const Result r = Host({c.verb, c.project, "pages"});
    EXPECT_EQ(r.status, 1) << c.project;
    EXPECT_TRUE(Contains(r.err, "pelk-host: " + c.verb + ": cannot read the project \"" + c.project + "\"\n"))
        << r.err;
    EXPECT_TRUE(Contains(r.out, c.verb + ": 0\n")) << r.out;  // the plug-in was still asked
    EXPECT_FALSE(Contains(r.out, "pages:")) << r.out;         // and the run ended there
    EXPECT_TRUE(Contains(r.err, "pelk-host: the run ends at the failed " + c.verb + " \"" + c.project + "\""))
        << r.err;
  }
  // The word after open is taken as the next verb and not as a project name, so this opens a fresh
  // project and lists the pages without a complaint.
  const Result fine = Host({"open", "pages"});
  EXPECT_EQ(fine.status, 0) << fine.err;
  EXPECT_TRUE(fine.err.empty()) << fine.err;
}

TEST(PelkHostVerbs, HelpListsTheVerbsInTheirColumns) {
  std::ostringstream out, err;
  // Called directly because the helper would add a plug-in; the help has to work without one.
  ASSERT_EQ(pelkhost::RunCommandLine({"--help"}, out, err), 0);
  const std::string help = out.str();
  // The pieces include their line breaks and leading blanks, so they pin the columns too: a verb
  // too long for its column has its text on the next line, at the same indent as the others.
  for (const char* part : {
           "Verbs (each runs once, in the order given):\n"
           "  info                  print the plug-in information record, or say that\n"
           "                        the plug-in answered -1 to its start\n"
           "  new                   QRINpNewProject;",
           "\n  open-with-chip PROJECT\n                        QRINpOpenProjectWithChip (chip names from "
           "PROJECT);\n"
           "                        fails as open does\n"
           "  save PROJECT          apply the page on display,",
           "\n  query KEY [INDEX] [int|text]\n                        QRINP_CMD_GET_PARAM (argument 2) for "
           "KEY at INDEX\n",
           "\n  show N                QRINP_CMD_SHOW_FORM for page N; prints the answer\n"
           "  apply                 QRINP_CMD_APPLY_FORM; prints the answer\n"
           "  dump N                the window tree of page N, one window a line\n",
           "                        such page or it has no window\n\nProjects: new, open and open-with-chip",
           "When one\nof them fails, the run ends there: the verbs after it do not run,",
       })
    EXPECT_TRUE(Contains(help, part)) << part;
}

TEST(PelkHostVerbs, MalformedVerbsAreUsageErrorsBeforeAnythingRuns) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"show", "x"},
                                             {"show"},
                                             {"query"},
                                             {"save"},
                                             {"generate"},
                                             {"open-with-chip"},
                                             {"query", "K", "many"},
                                             {"query", "K", "1", "float"},
                                             {"new", "bogus"}}) {
    const Result r = Host(args);
    // Status 2 sets a wrong command line apart from a verb that failed, which gives 1.
    EXPECT_EQ(r.status, 2) << args.front();
    // The last case begins with a valid new. Empty output shows that the whole line is checked
    // before its first verb runs.
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

TEST(PelkHostVerbs, AFailedHostWriteLeavesTheProjectAsItWas) {
  pelktest::TempDir dir;
  // A project in a folder that does not exist cannot be written.
  Result r = Host({"new", "save", dir.File("missing/p.pkx")});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "cannot write")) << r.err;
  EXPECT_FALSE(Contains(r.out, "save:")) << r.out;  // the plug-in was not asked

  // An existing project is replaced whole, keeping its permissions.
  const std::string project = dir.Write("q.pkx", "<PelkProject/>");
  // An unusual mode, so that a file created afresh with default permissions in place of the old
  // one would be noticed.
  ASSERT_EQ(::chmod(project.c_str(), 0640), 0);
  r = Host({"new", "save", project});
  ASSERT_EQ(r.status, 0) << r.err;
  struct stat st {};
  ASSERT_EQ(::stat(project.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_TRUE(Contains(pelktest::ReadFile(project), "<Kernel>"));
  // Counts the names in the folder: a temporary file beside q.pkx would make it 2.
  size_t entries = 0;
  for (auto it = std::filesystem::directory_iterator(dir.path()); it != std::filesystem::directory_iterator();
       ++it)
    ++entries;
  EXPECT_EQ(entries, 1u);  // no temporary file left
}

namespace {

// A project as pelk-host saves it for the fixture, with the given kernel objects.
std::string KernelProject(const std::string& kernel) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PelkProject version=\"1\"><Kernel>" + kernel +
         "</Kernel><CPU chip=\"fixture\"/></PelkProject>\n";
}

// One exception for core 1, the core whose handlers the fixture reads when it opens a project. The
// handler goes into the XML unescaped, so it must hold no quotes or markup.
std::string ExceptionObject(const std::string& handler) {
  return "<Exception name=\"\" externaluse=\"false\" objname=\"\" no=\"3\" atr=\"0\" type=\"Undefined "
         "instruction\" hdr=\"" +
         handler + "\" core=\"1\"/>";
}

// Only the id varies, so a test can tell one routine from another by searching the output for it.
std::string IsrObject(const std::string& id) {
  return "<Isr name=\"\" externaluse=\"false\" objname=\"\" CFG_ISRID=\"" + id +
         "\"><CFG_ISRINTNO>0</CFG_ISRINTNO><CFG_ISR>isr_func</CFG_ISR><CFG_ISREXINF/>"
         "<CFG_ISRIMASK>1</CFG_ISRIMASK><CFG_ISRATR>1</CFG_ISRATR></Isr>";
}

}  // namespace

TEST(PelkHostVerbs, SaveAndGenerateApplyThePageOnDisplayFirst) {
  pelktest::TempDir dir;
  const Result r = Host({"new", "save", dir.File("p.pkx"), "query", "FIXTURE_APPLIED_BEFORE_SAVE", "generate",
                         dir.path(), "query", "FIXTURE_APPLIED_BEFORE_GENERATE"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The second number of each query is the count the fixture noted as the verb began: 1 at the
  // save and 2 at the generation. An apply that came after the save would give 0 for the first.
  EXPECT_EQ(r.out, "new: 0\nsave: 1\n1 1\ngenerate: 0\n1 2\n");
}

TEST(PelkHostVerbs, EachGenerationReportsOnlyItsOwnFailures) {
  pelktest::TempDir dir;
  // Both generations run on one plug-in object, whose counter makes only the first fail. If the
  // host still looked at the log lines of the first, the second would be reported as failed too.
  Result r = Host({"--param", "FIXTURE_FAIL_FIRST=1", "generate", dir.path(), "generate", dir.path()});
  // The status stays 1 although the last generation went well: one failed verb decides it for the
  // run.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "generate: 0 (with failures)\ngenerate: 0\n");
  // Every run that fails says so.
  r = Host({"--param", "FIXTURE_FAIL=1", "generate", dir.path(), "generate", dir.path()});
  EXPECT_EQ(r.out, "generate: 0 (with failures)\ngenerate: 0 (with failures)\n");
}

TEST(PelkHostVerbs, ADefaultsFileWithWindowsLineEndsGivesCleanNames) {
  pelktest::TempDir dir;
  // The defaults file bears the name of the plug-in library, with .host as its extension.
  dir.Write("cfg/Vorel/PelkHostFixture.host",
            "# written on Windows\r\nvendor=Pelk\r\nchip=CRLF\r\n\r\ntarget=-\r\n");
  std::ostringstream out, err;
  // The helper is not used here, because the --chip it adds would stand in for the chip named in
  // the file.
  const int status =
      pelkhost::RunCommandLine({"--plugin", std::string(PELK_TREE_DIR) + "/test-plugins/PelkHostFixture.so",
                                "--config", dir.File("cfg"), "info"},
                               out, err);
  EXPECT_EQ(status, 0) << err.str();
  // A carriage return left on the line would end up between CRLF and the blank, and this text
  // would not match.
  EXPECT_TRUE(Contains(out.str(), "displayName: CRLF fixture\n")) << out.str();
}

TEST(PelkHostVerbs, OpeningAnotherProjectDropsTheFirstOnesObjects) {
  pelktest::TempDir dir;
  // The first project has an exception and an interrupt routine and the second only a routine, so
  // both kinds must be dropped, not just replaced by their own kind.
  const std::string a =
      dir.Write("a.pkx", KernelProject(ExceptionObject("a_handler") + IsrObject("ID_ISR_A")));
  const std::string b = dir.Write("b.pkx", KernelProject(IsrObject("ID_ISR_B")));
  Result r = Host({"open", a, "open", b, "objects"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "ID_ISR_B")) << r.out;
  EXPECT_FALSE(Contains(r.out, "ID_ISR_A")) << r.out;
  EXPECT_FALSE(Contains(r.out, "a_handler")) << r.out;
  // A fresh project (open without one, or new) starts without them too.
  for (const char* fresh : {"open", "new"}) {
    // Each round opens a first in the same run, so there are objects to lose before the fresh
    // project starts.
    r = Host({"open", a, fresh, "objects"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(Contains(r.out, "ID_ISR_A")) << fresh << "\n" << r.out;
    EXPECT_FALSE(Contains(r.out, "a_handler")) << fresh << "\n" << r.out;
  }
}

TEST(PelkHostVerbs, AHeldHandlerNameIsCutToThePluginsBuffer) {
  pelktest::TempDir dir;
  // length is the name in the file and read what the plug-in gets. From 254 on the name is cut to
  // 254 characters. A name of 255 would still fit 256 bytes with its NUL, but the expected length
  // is 254 there too.
  const struct {
    size_t length;
    int read;
  } cases[] = {{254, 254}, {255, 254}, {300, 254}, {1000, 254}, {10, 10}};
  for (const auto& c : cases) {
    const std::string handler(c.length, 'h');
    const std::string project = dir.Write("long.pkx", KernelProject(ExceptionObject(handler)));
    const Result r =
        Host({"open", project, "query", "FIXTURE_HANDLER_LENGTH", "query", "FIXTURE_HANDLER_BUFFERS_KEPT"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The last pair says that each name ended inside its 256 bytes and that the guard bytes behind
    // them were not written.
    EXPECT_EQ(r.out, "open: 0\n1 " + std::to_string(c.read) + "\n1 1\n") << c.length;
  }
}

TEST(PelkHostVerbs, OpenAndSaveKeepWhatTheHostDoesNotModelInItsPlace) {
  pelktest::TempDir dir;
  // Unknown attributes before and after known ones, unknown elements among
  // the objects and around Kernel, a comment, and an unknown child inside an
  // object between the ones its record reads.
  const std::string isr =
      "<Isr future=\"f\" name=\"\" externaluse=\"false\" objname=\"\" CFG_ISRID=\"ID_ISR_B\" after=\"a\">"
      "<CFG_ISRINTNO>0</CFG_ISRINTNO><Later when=\"now\">l</Later><CFG_ISR>isr_func</CFG_ISR><CFG_ISREXINF/>"
      "<CFG_ISRIMASK>1</CFG_ISRIMASK><CFG_ISRATR>1</CFG_ISRATR></Isr>";
  // Ends at </Kernel>, the point up to which the saved file must match this text byte for byte.
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PelkProject owner=\"me\" version=\"7\"><!--kept-->"
      "<Notes lang=\"en\">keep me</Notes><Kernel extra=\"x\" version=\"1.0\">"
      "<Task name=\"MainTask\" priority=\"1\" stack=\"1024\"/>" +
      isr + ExceptionObject("h") + "<Semaphore name=\"s1\"><Count>2</Count></Semaphore></Kernel>";
  // The old CPU element stands before Trailer. The save drops it and puts the new one at the end,
  // so Trailer is expected to move up while the rest keeps its order.
  const std::string project = dir.Write("p.pkx", head + "<CPU chip=\"old\"/><Trailer/></PelkProject>");
  const Result r = Host({"open", project, "objects", "save", project});
  ASSERT_EQ(r.status, 0) << r.err;
  // The listing shows only the attributes the record knows, without future and after. They still
  // have to survive the save, so the host must keep them apart from the record.
  EXPECT_TRUE(
      Contains(r.out, "Isr: <Isr name=\"\" externaluse=\"false\" objname=\"\" CFG_ISRID=\"ID_ISR_B\">"))
      << r.out;
  // The plug-in writes its own CPU element, at the end.
  EXPECT_EQ(pelktest::ReadFile(project), head + "<Trailer/><CPU chip=\"fixture\"/></PelkProject>");

  // A project without the host's part gets one, with the version this host writes.
  const std::string bare = dir.Write("bare.pkx", "<PelkProject><CPU/></PelkProject>");
  ASSERT_EQ(Host({"open", bare, "save", bare}).status, 0);
  // Even with no objects an empty Kernel is written, and it stands before the CPU element.
  EXPECT_EQ(pelktest::ReadFile(bare),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PelkProject version=\"1\"><Kernel/>"
            "<CPU chip=\"fixture\"/></PelkProject>");
}

TEST(PelkHostVerbs, ANewProjectKeepsNothingOfTheOneOpenedBefore) {
  pelktest::TempDir dir;
  // Each part is something the host does not interpret or would write differently: unknown
  // elements, an unknown attribute, and version 7 where a fresh project gets 1.
  const std::string a = dir.Write(
      "a.pkx", "<PelkProject version=\"7\"><Notes/><Kernel extra=\"x\"><Task/></Kernel></PelkProject>");
  const std::string saved = dir.File("saved.pkx");
  for (const char* fresh : {"new", "open"}) {
    // The save goes to another file, so the text examined can come only from what the host still
    // held in memory.
    ASSERT_EQ(Host({"open", a, fresh, "save", saved}).status, 0) << fresh;
    const std::string text = pelktest::ReadFile(saved);
    for (const char* part : {"Notes", "extra", "Task", "version=\"7\""})
      EXPECT_FALSE(Contains(text, part)) << fresh << ": " << part << "\n" << text;
  }
}

TEST(PelkHostVerbs, OnlyTheResultWordOfALineCountsAsAFailure) {
  pelktest::TempDir dir;
  // The fixture logs "DIR/a.c :成功", and "DIR/b.c :失敗" when told to fail.
  const std::string out = dir.File("失敗/out :失敗 x");
  // The folder's name puts the failure word into the logged line twice, once right after " :", but
  // the line still ends in the word for success. A search through the whole line would call this
  // run failed.
  Result r = Host({"generate", out});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "generate: 0\n");
  // With the same folder, the line for b.c now ends in the failure word, so the odd path must not
  // hide a real failure either.
  r = Host({"--param", "FIXTURE_FAIL=1", "generate", out});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "generate: 0 (with failures)\n");
}
