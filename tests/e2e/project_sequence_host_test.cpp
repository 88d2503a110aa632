// Both libraries through pelk-host as a person runs it with several verbs: a
// project that cannot be opened ends the run, every project gets a plug-in
// of its own (no page of an earlier project writes into a later one), the
// host's part of a project keeps what the host does not model, and a
// generation's outcome is read from the result words.
#include <gtest/gtest.h>

#include <string>

#include "../support/temp_dir.h"
#include "../support/text_helpers.h"
#include "pelk_host_run.h"

namespace {

using pelktest::ReadFile;
using pelktest::TempDir;

const std::string kTree = PELK_TREE_DIR;

using pelktest::HostResult;
using pelktest::Quoted;

using pelktest::Contains;

// text with its first occurrence of part replaced; a test failure when absent.
std::string Replaced(std::string text, const std::string& part, const std::string& replacement) {
  const size_t at = text.find(part);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << part;
    return text;
  }
  return text.replace(at, part.size(), replacement);
}

class ProjectSequence : public ::testing::TestWithParam<const char*> {
 protected:
  std::string Chip() const { return GetParam(); }
  std::string InitProject() const { return ReadFile(kTree + "/plugins/init/" + Chip() + "_EVB.pkx"); }

  // pelk-host with the chip's library on the ready tree, in the test's
  // folder, bounded in time.
  HostResult Host(const std::string& verbs) const { return pelktest::RunPelkHost(dir, Chip(), verbs); }

  // The project as pelk-host saves it after opening the bundled one.
  std::string SavedInitProject() {
    const std::string path = dir.Write("init.pkx", InitProject());
    const HostResult run = Host("open init.pkx save init.pkx");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    return ReadFile(path);
  }

  TempDir dir;
};

TEST_P(ProjectSequence, AProjectThatCannotBeOpenedEndsTheRunAndStaysAsItWas) {
  const std::string whole = SavedInitProject();
  const std::string cut = whole.substr(0, whole.size() - 20);
  for (const char* open : {"open", "open-with-chip"}) {
    SCOPED_TRACE(open);
    const std::string project = dir.Write("p.pkx", cut);
    const HostResult run = Host(std::string(open) + " p.pkx save p.pkx");
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_EQ(ReadFile(project), cut) << "the project is left as it was";
    EXPECT_FALSE(Contains(run.out, "save:")) << run.out;
    EXPECT_TRUE(Contains(run.err, "pelk-host: the run ends at the failed " + std::string(open) +
                                      " \"p.pkx\"; the verbs after it do not run\n"))
        << run.err;
  }
}

TEST_P(ProjectSequence, APageOfAnEarlierProjectNeverAppliesIntoALaterOne) {
  const std::string b = SavedInitProject();
  struct Case {
    const char* page;
    std::string a;  // b with other values on that page
  } cases[] = {
      {"3", Replaced(b, Chip() == "TZ2100" ? "<CFG_TIM_IPL>224<" : "<CFG_TIM_IPL>240<", "<CFG_TIM_IPL>160<")},
      {"4", Replaced(Replaced(b, "<CFG_UARTID>DID_UART0<", "<CFG_UARTID>DID_AAA<"), "<CFG_UART_TXBUFSZ>1024<",
                     "<CFG_UART_TXBUFSZ>512<")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("page ") + c.page);
    dir.Write("a.pkx", c.a);
    const std::string project = dir.Write("b.pkx", b);
    const HostResult run = Host(std::string("open a.pkx show ") + c.page + " open b.pkx save b.pkx");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(ReadFile(project) == b) << "b is saved as it was read";
  }
}

TEST_P(ProjectSequence, ManyNewProjectsInOneRunLeaveOneSetOfPages) {
  const HostResult one = Host("new pages");
  ASSERT_EQ(one.status, 0) << one.err;
  const std::string count = one.out.substr(one.out.find("pages: "));
  std::string verbs;
  for (int k = 0; k < 200; ++k) verbs += "new ";
  const HostResult many = Host(verbs + "pages");
  ASSERT_EQ(many.status, 0) << many.err;
  EXPECT_EQ(many.out.substr(many.out.find("pages: ")), count);
}

TEST_P(ProjectSequence, TheHostsPartKeepsWhatTheHostDoesNotModel) {
  const std::string saved = SavedInitProject();
  EXPECT_EQ(saved.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PelkProject version=\"1\">\n"
                       "  <Kernel version=\"1.0\">\n"
                       "    <Task name=\"MainTask\" priority=\"1\" stack=\"1024\"/>\n"),
            0u)
      << saved;
  // An attribute and a child unknown to the host, in an object the plug-in
  // declares again when it opens the project.
  const std::string marked =
      Replaced(Replaced(saved, "<Device name=\"uart0\"", "<Device note=\"mine\" name=\"uart0\""),
               "      <CFG_CTRBLK>", "      <Mine>x</Mine>\n      <CFG_CTRBLK>");
  const std::string project = dir.Write("marked.pkx", marked);
  const HostResult run = Host("open marked.pkx save marked.pkx");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(ReadFile(project) == marked) << ReadFile(project);
}

// A host hands back at most 254 bytes of a held handler name; saving again
// and again must still write the whole name the project holds.
TEST_P(ProjectSequence, AHandlerNameLongerThanATextAnswerSurvivesRepeatedSaves) {
  const std::string saved = SavedInitProject();
  const struct Case {
    const char* what;
    std::string name;
  } cases[] = {
      {"ascii", std::string(300, 'h')},
      {"a character across the cut", std::string(253, 'h') + "\xE3\x81\x82" + std::string(44, 'h')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string project = dir.Write("p.pkx", Replaced(saved, "hdr=\"\"", "hdr=\"" + c.name + "\""));
    std::string after[2];
    for (std::string& text : after) {
      const HostResult run = Host("open p.pkx save p.pkx");
      EXPECT_EQ(run.status, 0) << run.out << run.err;
      text = ReadFile(project);
    }
    EXPECT_TRUE(after[1] == after[0]) << "the second save writes what the first wrote";
    size_t whole = 0;
    for (size_t at = after[1].find("hdr=\"" + c.name + "\""); at != std::string::npos;
         at = after[1].find("hdr=\"" + c.name + "\"", at + 1))
      ++whole;
    EXPECT_EQ(whole, 2u) << "the core's exception and the host's copy of it";
  }
}

TEST_P(ProjectSequence, AFailureWordInTheOutputPathIsNoFailure) {
  const std::string out = dir.File("失敗/out");
  const HostResult run = Host("new generate " + Quoted(out));
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(Contains(run.out, out + "/")) << run.out;
  EXPECT_TRUE(Contains(run.out, " :成功\n")) << run.out;
  EXPECT_FALSE(Contains(run.out, " :失敗")) << run.out;
  EXPECT_TRUE(Contains(run.out, "generate: 0\n")) << run.out;
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, ProjectSequence, ::testing::Values("TZ2100", "TZ2000"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
