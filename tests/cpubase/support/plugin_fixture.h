// The test chip started in this process against a recording host frame, on
// files written into a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../support/temp_dir.h"
#include "afx/afxwin.h"
#include "test_chip.h"

namespace pelktest {

// One message the plug-in sent, as it was while the record was valid.
struct SentMessage {
  UINT code = 0;
  WPARAM wParam = 0;
  std::string text;     // log text, query name, or exception handler
  uint32_t number = 0;  // exception number
  int32_t index = 0;    // query index
  int32_t type = 0;     // query type
  const void* record = nullptr;
};

class RecordingFrame : public CFrameWnd {
 public:
  std::vector<SentMessage> messages;
  // Answers a parameter query; without one the host answers 0.
  std::function<LRESULT(QRINpParamQuery&)> answerQuery;

  std::vector<SentMessage> Of(UINT code) const;

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

class PluginFixture : public ::testing::Test {
 protected:
  // A folder with the test chip's chip description and settings files
  // (tests/data/cpubase/cfg) under cfg/.
  void SetUp() override;
  void TearDown() override;

  // Writes the description file (with the given style-sheet entry) and
  // starts the plug-in with the chip names.
  int StartPlugin(const char* chip = "TC1", const char* target = "EVB", uint16_t language = 1041,
                  const std::string& styleSheet = "");
  void FinishPlugin();

  // A project file as the host writes it, with the given body inside PelkProject.
  std::string WriteProject(const std::string& name, const std::string& body);

  TestChipPlugin* plugin = nullptr;
  TestChipDocument* Document() const { return plugin->Document(); }
  CCortexARConfigs& Configs() const { return *Document()->Configs(); }

  TempDir dir;
  RecordingFrame frame;
  std::string descriptionFile;
  std::string settingsFile;
};

}  // namespace pelktest
