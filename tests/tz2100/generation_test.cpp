/*
 * Runs Generate on settings whose lists name files made for the test, and reads from the result
 * records what was produced, where and in which order. PrepareSources must run first, as it
 * creates the files and sets src, from which GenerationSettings builds its paths. The scripts
 * named there do not exist, so they leave a result record and an error record, while the copies
 * succeed. Results turns the records into paths relative to the output folder, and the tests
 * compare those with the expected order after switching drivers, folders or the target.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "plugin_fixture.h"

namespace {

// One script and one file to copy, in the two elements that each list owner carries. The script's
// output name is its own without the .lua ending, so intc.c.lua shows up as intc.c.
std::string Lists(const std::string& script, const std::string& copy) {
  return "<ScriptFiles><file>" + script + "</file></ScriptFiles><CopyFiles><file>" + copy +
         "</file></CopyFiles>";
}

// A settings file whose every list names one script (missing, so that its
// record names its output path) and one existing file to copy.
std::string GenerationSettings(const std::string& src, const std::string& extraDir) {
  // Copies are named by full path into the source folder, whereas scripts are given by bare name.
  auto copy = [&](const char* name) { return src + "/" + name; };
  // The chip part. The targets '-' and '' are listed on purpose with a file of their own: if
  // either were looked up like an ordinary name, dash.h would appear among the results. The lists
  // under Core are tied to a core by its name.
  const std::string chips =
      "<chip name='TZ2100'><peripheral uart='3'/>" + std::string("<target name='EVB'><CopyFiles><file>") +
      copy("board.h") + "</file></CopyFiles></target><target name='-'><CopyFiles><file>" + copy("dash.h") +
      "</file></CopyFiles></target><target name=''><CopyFiles><file>" + copy("dash.h") +
      "</file></CopyFiles></target><target name='Other'><CopyFiles><file>" + copy("other.h") +
      "</file></CopyFiles></target>" + "<Core name='Alpha'>" +
      Lists("alpha_chip.c.lua", copy("alpha_chip.h")) + "</Core>" + "<Core name='Beta'>" +
      Lists("beta_chip.c.lua", copy("beta_chip.h")) + "</Core></chip>";
  // Each core names its list owner through CoreName and its output folder through Dir. Core0
  // therefore uses the lists of Alpha twice, from the chip part above and from the generation part
  // below, and puts both into A.
  const std::string configurations =
      "<Category name='MPCore'><Category name='Core0' CoreName='Alpha' Dir='A'/>"
      "<Category name='Core1' CoreName='Beta' Dir='B/deep'/></Category>"
      "<Category name='INTC'><Driver>" +
      Lists("intc.c.lua", copy("intc.h")) +
      "</Driver></Category>"
      "<Category name='Timer'><Driver>" +
      Lists("timer.c.lua", copy("timer.h")) +
      "</Driver></Category>"
      "<Category name='UART'><Driver>" +
      Lists("uart.c.lua", copy("uart.h")) + "</Driver></Category>";
  // The common and extra lists stand beside one element per core name. Extra takes its folder from
  // the caller, and an empty one means the output folder itself.
  const std::string generation = "<Common>" + Lists("common.c.lua", copy("common.h")) +
                                 "</Common><Extra dir='" + extraDir + "'>" +
                                 Lists("extra.c.lua", copy("extra.h")) + "</Extra><Alpha>" +
                                 Lists("alpha_map.c.lua", copy("alpha_map.h")) + "</Alpha><Beta>" +
                                 Lists("beta_map.c.lua", copy("beta_map.h")) + "</Beta>";
  return SettingsXml(chips, configurations, generation);
}

class Tz2100GenerationTest : public Tz2100PluginTest {
 protected:
  // Leaves twelve small files in the test's folder under the names GenerationSettings refers to.
  // They are written with a prefix and then renamed, so the two name lists must stay the same when
  // a file is added.
  void PrepareSources() {
    for (const char* name : {"board.h", "other.h", "dash.h", "alpha_chip.h", "beta_chip.h", "intc.h",
                             "timer.h", "uart.h", "common.h", "extra.h", "alpha_map.h", "beta_map.h"})
      folder.Write(std::string("src_") + name, "/* copy */\n");
    // Before this line src is empty, so settings built earlier would point at the wrong place.
    src = folder.path();
    for (const char* name : {"board.h", "other.h", "dash.h", "alpha_chip.h", "beta_chip.h", "intc.h",
                             "timer.h", "uart.h", "common.h", "extra.h", "alpha_map.h", "beta_map.h"}) {
      const std::string from = src + "/src_" + name;
      const std::string to = src + "/" + name;
      std::rename(from.c_str(), to.c_str());
    }
  }

  // The output paths of the result records, relative to out, in order.
  std::vector<std::string> Results(const std::string& out) {
    std::vector<std::string> paths;
    for (size_t i = 0; i < Records().size(); ++i) {
      // Error records are left out, but the index still runs over them because Records() and
      // Texts() go in step.
      if (Records()[i].kind != QRINP_LOG_RESULT) continue;
      std::string text = Texts()[i];
      // Cuts the text at the last " :" so that what follows the path is dropped. Searching from
      // the end keeps a path intact that holds the same characters itself.
      text = text.substr(0, text.rfind(" :"));
      // Strips the output folder and its slash: with out being /tmp/out, the nine characters of
      // "/tmp/out/" go and /tmp/out/C/extra.h becomes C/extra.h. A path outside the folder stays
      // whole, so a misplaced file shows up in the comparison.
      if (text.compare(0, out.size() + 1, out + "/") == 0) text = text.substr(out.size() + 1);
      paths.push_back(text);
    }
    return paths;
  }

  std::string src;
};

// The name becomes the test's suffix, where GoogleTest accepts only letters, digits and
// underscores; a target such as "-" could not serve.
struct TargetCase {
  const char* name;
  const char* target;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of TargetCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TargetCase& c, std::ostream* out) { *out << "target '" << c.target << "'"; }

// The generation with the host's target set to the case's.
class Tz2100TargetTest : public Tz2100GenerationTest, public ::testing::WithParamInterface<TargetCase> {
 protected:
  // Set in the constructor, which GoogleTest runs before SetUp, so the target is in place before
  // any set-up work.
  Tz2100TargetTest() { target = GetParam().target; }
};

bool IsFolder(const std::string& path) {
  struct stat info;
  // A missing path and a plain file both give false.
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

TEST_F(Tz2100GenerationTest, ListsRunInOrderIntoTheirFolders) {
  PrepareSources();
  ASSERT_TRUE(LoadSettingsText(GenerationSettings(src, "C")));
  for (CUart& uart : Configs().uarts) uart.enable = true;
  const std::string out = folder.path() + "/out";
  ClearCollected();
  EXPECT_EQ(Document().Generate(out.c_str(), &Collect), 0);
  // Cores come first, each with its map lists before its chip lists and in its own folder. The
  // drivers follow in the output folder, then common, extra and last the target's file. Within a
  // list the script precedes the copy.
  EXPECT_EQ(Results(out), (std::vector<std::string>{
                              "A/alpha_map.c", "A/alpha_map.h", "A/alpha_chip.c", "A/alpha_chip.h",
                              "B/deep/beta_map.c", "B/deep/beta_map.h", "B/deep/beta_chip.c",
                              "B/deep/beta_chip.h", "intc.c", "intc.h", "timer.c", "timer.h", "uart.c",
                              "uart.h", "common.c", "common.h", "C/extra.c", "C/extra.h", "board.h"}));
  EXPECT_TRUE(IsFolder(out + "/B/deep"));
  EXPECT_TRUE(IsFolder(out + "/C"));
  // Every missing script is followed by its error record; every copy succeeded.
  int errors = 0;
  for (const QRINpLogRecord& r : Records()) errors += r.kind == QRINP_LOG_ERROR;
  // Nine scripts: two for each core, three drivers, common and extra. The tenth pair has no
  // script, as the target lists only board.h. Generate still returns 0, so missing scripts do not
  // make it fail as a whole.
  EXPECT_EQ(errors, 9);
}

TEST_F(Tz2100GenerationTest, FolderNamesWrittenWithBackslashesAreFolders) {
  PrepareSources();
  std::string settings = GenerationSettings(src, "C\\sub");
  // The 12 is the length of Dir='B/deep' with its quotes. If the text were renamed in the
  // settings, find would return npos and replace would throw instead of testing nothing.
  settings.replace(settings.find("Dir='B/deep'"), 12, "Dir='B\\deep'");
  ASSERT_TRUE(LoadSettingsText(settings));
  const std::string out = folder.path() + "/out";
  ClearCollected();
  EXPECT_EQ(Document().Generate(out.c_str(), &Collect), 0);
  const std::vector<std::string> results = Results(out);
  // The records show forward slashes even though the settings used backslashes, and the file check
  // below makes sure the folders are nested for real.
  for (const char* expected : {"B/deep/beta_map.h", "B/deep/beta_chip.h", "C/sub/extra.h"})
    EXPECT_EQ(std::count(results.begin(), results.end(), expected), 1) << expected;
  EXPECT_TRUE(IsFolder(out + "/B/deep"));
  EXPECT_TRUE(IsFolder(out + "/C/sub"));
  EXPECT_TRUE(std::filesystem::exists(out + "/C/sub/extra.h"));
}

TEST_F(Tz2100GenerationTest, UnusedTimerAndUartsSkipTheirDriversButTheIntcAlwaysRuns) {
  PrepareSources();
  ASSERT_TRUE(LoadSettingsText(GenerationSettings(src, "")));
  Configs().timer.enable = false;
  // The interrupt controller is switched off as well, to show that its flag has no say in
  // generation while those of the timer and UARTs do.
  Configs().intc.enable = false;
  for (CUart& uart : Configs().uarts) uart.enable = false;
  const std::string out = folder.path() + "/out";
  ClearCollected();
  Document().Generate(out.c_str(), &Collect);
  const auto results = Results(out);
  // The two cores' eight outputs come first, then the rest.
  ASSERT_GE(results.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(results.begin(), results.begin() + 8),
            (std::vector<std::string>{"A/alpha_map.c", "A/alpha_map.h", "A/alpha_chip.c", "A/alpha_chip.h",
                                      "B/deep/beta_map.c", "B/deep/beta_map.h", "B/deep/beta_chip.c",
                                      "B/deep/beta_chip.h"}));
  EXPECT_EQ(std::vector<std::string>(results.begin() + 8, results.end()),
            (std::vector<std::string>{"intc.c", "intc.h", "common.c", "common.h", "extra.c", "extra.h",
                                      "board.h"}));
}

TEST_F(Tz2100GenerationTest, SeveralUsedUartsRunTheDriverOnce) {
  PrepareSources();
  ASSERT_TRUE(LoadSettingsText(GenerationSettings(src, "")));
  // The first UART is off on purpose: the driver must run because some UART is used, not because
  // UART0 is, and two used ones must not run it twice.
  Configs().uarts[0].enable = false;
  Configs().uarts[1].enable = true;
  Configs().uarts[2].enable = true;
  const std::string out = folder.path() + "/out";
  ClearCollected();
  Document().Generate(out.c_str(), &Collect);
  int uartRuns = 0;
  for (const std::string& path : Results(out)) uartRuns += path == "uart.c";
  EXPECT_EQ(uartRuns, 1);
}

// A target given as "-", left empty or not listed in the settings copies no
// target files: the last result is the extra list's copy.
TEST_P(Tz2100TargetTest, CopiesNoTargetFiles) {
  PrepareSources();
  ASSERT_TRUE(LoadSettingsText(GenerationSettings(src, "C")));
  const std::string out = folder.path() + "/out";
  ClearCollected();
  Document().Generate(out.c_str(), &Collect);
  const auto results = Results(out);
  ASSERT_FALSE(results.empty());
  // Target files are copied last, so anything after the extra list's copy would mean that the
  // target was taken up.
  EXPECT_EQ(results.back(), "C/extra.h");
}

INSTANTIATE_TEST_SUITE_P(NoCopies, Tz2100TargetTest,
                         ::testing::Values(TargetCase{"NoTarget", "-"}, TargetCase{"EmptyTarget", ""},
                                           TargetCase{"UnlistedTarget", "Nowhere"}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

TEST_F(Tz2100GenerationTest, ACoreWithoutFolderCreatesTheOutputFolderItself) {
  PrepareSources();
  // No script this time, so one successful copy is the whole output and the record count tells the
  // outcome.
  const std::string copy = "<CopyFiles><file>" + src + "/common.h</file></CopyFiles>";
  // The core has no Dir and no lists under its name. Its one effect is that the output folder gets
  // created, here two levels deep, which the common copy then relies on.
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2100'/>",
                                           "<Category name='MPCore'><Category name='Core0' CoreName='Solo'/>"
                                           "</Category>",
                                           "<Common>" + copy + "</Common>")));
  const std::string out = folder.path() + "/made/here";
  ClearCollected();
  Document().Generate(out.c_str(), &Collect);
  EXPECT_TRUE(IsFolder(out));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Records()[0].kind, QRINP_LOG_RESULT);

  // Without cores and without an extra folder nothing creates it.
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2100'/>", "", "<Common>" + copy + "</Common>")));
  const std::string missing = folder.path() + "/missing";
  ClearCollected();
  Document().Generate(missing.c_str(), &Collect);
  EXPECT_FALSE(IsFolder(missing));
  // The copy is attempted all the same: its result record is followed by an error, since there is
  // no folder to write into.
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[1].kind, QRINP_LOG_ERROR);
}
