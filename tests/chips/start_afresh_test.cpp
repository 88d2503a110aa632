// A new project, and an open that brings no project of its own (none named,
// one that is missing), start from what a new project has, whatever the
// project before held and whether or not the chip's settings still read; a
// project of a chip without settings is neither saved nor checked with the
// settings of the chip before.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "chips_under_test.h"
#include "main_job_fixture.h"

namespace {

using pelktest::CpuPart;
using pelktest::ReadFile;

template <typename Chip>
class ChipStartAfresh : public pelktest::ChipMainJobTest<Chip> {
 protected:
  const QRINpPluginApi& Api() { return this->host.Api(); }

  // The CPU part of what the library saves now.
  std::string Saved() {
    EXPECT_EQ(this->Save(this->host, "saved.pkx"), 1);
    return CpuPart(this->folder.File("saved.pkx"));
  }

  // A project whose records all differ from a new project's: the new project
  // saved, with a core, a channel and (on a chip with GPIO ports) a pin
  // changed.
  std::string EditedProject() {
    EXPECT_EQ(Api().NewProject(0), 0);
    EXPECT_EQ(this->Save(this->host, "edited.pkx"), 1);
    std::string text = ReadFile(this->folder.File("edited.pkx"));
    std::vector<std::pair<std::string, std::string>> edits = {
        {"<CFG_LOWPOWER_SLEEP>true<", "<CFG_LOWPOWER_SLEEP>false<"},
        {"<CFG_UART_TXBUFSZ>1024<", "<CFG_UART_TXBUFSZ>2048<"}};
    if (Chip::kGpioSettings) edits.push_back({">1_0x00000000_255_255<", ">0_0x00000001_0_0<"});
    for (const auto& [from, to] : edits) {
      const size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return this->folder.Write("edited.pkx", text);
  }

  // The ways to start without a project of one's own.
  struct Way {
    const char* what;
    std::function<int()> start;
  };
  std::vector<Way> WaysWithoutAProject() {
    missing = this->folder.File("missing.pkx");
    return {{"new", [this] { return Api().NewProject(0); }},
            {"open without a project", [this] { return Api().OpenProject(nullptr); }},
            {"open of a missing project", [this] { return Api().OpenProject(missing.c_str()); }},
            {"open with the chip of a missing project",
             [this] { return Api().OpenProjectWithChip(missing.c_str()); }}};
  }

  // What the library answers of its records: (key, answer, value).
  std::vector<std::tuple<std::string, int, int32_t>> Answers() {
    std::vector<std::tuple<std::string, int, int32_t>> answers;
    for (const char* key : {"CFG_CPU_CORE_COUNT", "CFG_LOWPOWER_SLEEP", "CFG_INTC_PBIT", "CFG_TIM_IPL",
                            "CFG_UART_COUNT", "CFG_UART_USE", "CFG_UART_TXBUFSZ"}) {
      int32_t value = -1;
      QRINpParamQuery query{key, QRINP_PARAM_INT, 0, 0, &value, nullptr};
      const int answer = this->host.Command(QRINP_CMD_GET_PARAM, 2, &query);
      answers.emplace_back(key, answer, value);
    }
    return answers;
  }

  std::string missing;
};

TYPED_TEST_SUITE(ChipStartAfresh, ChipsUnderTest, ChipNames);

TYPED_TEST(ChipStartAfresh, AfterAnEditedProjectEveryStartWithoutOneGivesWhatANewProjectHas) {
  ASSERT_EQ(this->Api().NewProject(0), 0);
  const std::string fresh = this->Saved();
  const std::string edited = this->EditedProject();
  for (const auto& way : this->WaysWithoutAProject()) {
    SCOPED_TRACE(way.what);
    ASSERT_EQ(this->Api().OpenProject(edited.c_str()), 0);
    ASSERT_NE(this->Saved(), fresh) << "the edited project loads";
    EXPECT_EQ(way.start(), 0);
    EXPECT_EQ(this->Saved(), fresh);
  }
}

TYPED_TEST(ChipStartAfresh, WhenTheSettingsStopReadingNothingOfTheProjectBeforeIsAnswered) {
  // The library started on a copy of the configuration folder, so that its
  // settings file can break between two projects.
  const std::string config = this->folder.File("cfg");
  std::filesystem::copy(std::string(PELK_TREE_DIR) + "/cfg", config,
                        std::filesystem::copy_options::recursive);
  const std::string settings =
      "cfg/Vorel/Cpu/" + std::string(TypeParam::kName) + "/" + TypeParam::kName + ".ormel.xml";
  const std::string readable = ReadFile(this->folder.File(settings));
  ASSERT_FALSE(readable.empty());
  const std::string broken = "<Settings>";
  pelkhost::StartOptions options = pelktest::ChipStartOptions(TypeParam::kName);
  options.configDir = config;
  this->host.Finish();
  ASSERT_EQ(this->host.Start(options), 0);

  // What a new project answers while the settings do not read.
  this->folder.Write(settings, broken);
  ASSERT_EQ(this->Api().NewProject(0), 0);
  const auto unreadable = this->Answers();
  this->folder.Write(settings, readable);
  const std::string edited = this->EditedProject();
  for (const auto& way : this->WaysWithoutAProject()) {
    SCOPED_TRACE(way.what);
    this->folder.Write(settings, readable);
    ASSERT_EQ(this->Api().OpenProject(edited.c_str()), 0);
    ASSERT_NE(this->Answers(), unreadable) << "the edited project loads";
    this->folder.Write(settings, broken);
    EXPECT_EQ(way.start(), 0);
    EXPECT_EQ(this->Answers(), unreadable);
  }
}

TYPED_TEST(ChipStartAfresh, AProjectOfAnUnlistedChipIsNeitherSavedNorCheckedWithTheSettingsBefore) {
  const std::string edited = this->EditedProject();
  std::string text = ReadFile(edited);
  const std::string chip = std::string("name=\"") + TypeParam::kName + "\"";
  const size_t at = text.find(chip);
  ASSERT_NE(at, std::string::npos);
  const std::string other = this->folder.Write("other.pkx", text.replace(at, chip.size(), "name=\"TZ9999\""));
  ASSERT_EQ(this->Api().OpenProject(edited.c_str()), 0);

  ASSERT_EQ(this->Api().OpenProjectWithChip(other.c_str()), 0);
  const std::string kept = this->folder.Write("kept.pkx", pelktest::kHostProject);
  EXPECT_EQ(this->Api().SaveProject(kept.c_str()), 0);
  EXPECT_EQ(ReadFile(kept), pelktest::kHostProject);
  EXPECT_FALSE(this->Api().Check());
}

}  // namespace
