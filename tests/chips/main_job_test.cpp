// The main job every chip library does alike through the stand-in host, on
// the sample data: new project, save in both flavours, check, generate, and
// the generated sources compile; the saved project loads back; the initial
// project opens. Each suite adds what only its chip has (main_job_test.cpp
// beside its fixtures).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chips_under_test.h"
#include "main_job_fixture.h"

namespace {

using pelktest::CompileCommand;
using pelktest::CpuPart;
using pelktest::Exists;

template <typename Chip>
class ChipMainJob : public pelktest::ChipMainJobTest<Chip> {};

TYPED_TEST_SUITE(ChipMainJob, ChipsUnderTest, ChipNames);

// The steps build on each other: the project must exist before it is saved, checked and generated.
// Success is 0 for NewProject and Generate but 1 for a save.
TYPED_TEST(ChipMainJob, NewSaveCheckGenerateAndCompile) {
  auto& host = this->host;
  const std::string folder = this->folder.path();
  ASSERT_EQ(host.Api().NewProject(0), 0);
  ASSERT_EQ(this->Save(host, "project.pkx"), 1);
  ASSERT_EQ(this->Save(host, "project.xml"), 1);
  EXPECT_TRUE(Exists(folder + "/PelkProject.xsl"));
  // Both flavours must carry the same CPU part; the rest of the two files is not compared.
  EXPECT_EQ(CpuPart(folder + "/project.pkx"), CpuPart(folder + "/project.xml"));

  // Drops what creating and saving logged. As Check must then log nothing, the lines read after
  // Generate are the generation's own.
  host.ClearMessages();
  EXPECT_TRUE(host.Api().Check());
  EXPECT_TRUE(host.LogLines().empty());

  const std::string out = folder + "/out";
  ASSERT_EQ(host.Api().Generate(out.c_str()), 0);
  int results = 0;
  for (const pelkhost::HostMessage& line : host.LogLines()) {
    EXPECT_EQ(line.logKind, QRINP_LOG_RESULT) << line.logText;
    EXPECT_NE(line.logText.find(" :成功"), std::string::npos) << line.logText;
    ++results;
  }
  const std::vector<std::string> files = TypeParam::GeneratedFiles();
  // Together with the loop above this asks for one success line per expected file, with no extra
  // lines.
  EXPECT_EQ(results, static_cast<int>(files.size()));
  for (const std::string& file : files) {
    const std::string path = out + "/" + file;
    ASSERT_TRUE(Exists(path)) << file;
    // Warnings count as errors in this command, so a generated file that merely draws a warning
    // fails too.
    EXPECT_EQ(std::system(CompileCommand(path).c_str()), 0) << file;
  }
}

TYPED_TEST(ChipMainJob, SavedProjectLoadsBackToTheSameValues) {
  ASSERT_EQ(this->host.Api().NewProject(0), 0);
  ASSERT_EQ(this->Save(this->host, "first.pkx"), 1);

  // A separate host does the loading, so the values saved again have to come from first.pkx. SetUp
  // opens only the fixture's host, hence the explicit Open and Unload.
  pelkhost::PluginHost second;
  this->Open(second);
  const std::string first = this->folder.path() + "/first.pkx";
  ASSERT_EQ(second.Api().OpenProject(first.c_str()), 0);
  ASSERT_EQ(this->Save(second, "second.pkx"), 1);
  EXPECT_EQ(CpuPart(first), CpuPart(this->folder.path() + "/second.pkx"));
  second.Unload();
}

TYPED_TEST(ChipMainJob, InitialProjectOpensWithItsChip) {
  auto& host = this->host;
  char buffer[512] = "";
  ASSERT_EQ(host.Command(QRINP_CMD_GET_INIT_PROJECT, sizeof buffer, buffer), 1);
  const std::string init = buffer;
  EXPECT_NE(init.find(std::string("init/") + TypeParam::kName + "_EVB.pkx"), std::string::npos);
  ASSERT_EQ(host.Api().OpenProjectWithChip(init.c_str()), 0);
  // QueryInt starts from -1, so 1 must have been written by an answer. EVB is the target that Open
  // passes by default.
  EXPECT_EQ(this->QueryInt("CFG_UART_USE", 0), 1);
  EXPECT_EQ(this->QueryText("CFG_CPU_TARGET", 0), "EVB");
  host.ClearMessages();
  EXPECT_TRUE(host.Api().Check());
}

}  // namespace
