// A minimal chip on the Cortex-A/R base, for tests only: settings that read
// the chip entry and the MPCore category, a configuration with one chip part
// element, a document that records what the verbs asked of it, and the
// plug-in class.
#pragma once

#include <string>
#include <vector>

#include "cpubase/cortex_ar_configs.h"
#include "cpubase/cortex_ar_document.h"
#include "cpubase/cortex_ar_settings.h"
#include "cpubase/cpu_plugin_base.h"
#include "framework/gui/form_view.h"
#include "win/windows.h"

namespace pelktest {

class TestChipSettings : public CCortexARSettings {
 public:
  void ParseConfigurations(const boost::property_tree::ptree& tree) override;
};

// Adds <TestPart value="..."/> as its chip part, whose default is the
// settings' "uart" count (as a chip's UART list is made from it), 0 after a
// clear.
class TestChipConfigs : public CCortexARConfigs {
 public:
  explicit TestChipConfigs(CCortexARSettings* settings) : CCortexARConfigs(settings) {}
  void Clear() override;
  void Init(CCortexARSettings* newSettings) override;
  bool LoadChipPart(const boost::property_tree::ptree& cpu) override;
  bool SaveChipPart(boost::property_tree::ptree& cpu, const char* flavour) override;

  int partValue = 0;
  std::string lastFlavour;
  bool throwInChipPart = false;  // the chip part's load throws after reading its value
};

class TestChipDocument : public CCortexARDocument {
 public:
  void CreateModel() override;
  bool LoadSettingsFile(const char* settingsPath) override;
  int Generate(const char* outputDir, QRINpLogCallback log) override;
  int AuxStep(uint32_t value, QRINpLogCallback log) override;
  bool AuxCheck(uint32_t value, QRINpLogCallback log) override;
  bool Check(QRINpLogCallback log) override;
  // Core keys, the extra key, "CFG_TEST_PART" (the chip part), then the host.
  int GetParam(const char* name, int type, int index, int reserved, void* value,
               const void* requester) override;
  int QueryPeripheral(QRINpPeriphQuery* query) override;

  TestChipSettings* Settings() const { return static_cast<TestChipSettings*>(settings); }
  TestChipConfigs* Configs() const { return static_cast<TestChipConfigs*>(configs); }

  bool checkAnswer = true;  // and the chip has cores
  int periphAnswer = 5;
};

// The dialog template of the test chip's pages: one edit control.
enum { kTestPageTemplate = 5000, kTestPageCommand = 0x7777 };
extern const PelkDialogTemplate kTestPageDialogs[1];

// A page that writes 1000 + its index into the chip part when it applies,
// and answers the command kTestPageCommand.
class TestChipPage : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(TestChipPage)

 public:
  TestChipPage() : GUI::CQRINpFormView(kTestPageTemplate) {}
  void SetContext(const QRINpFormContext* context) override;
  void SaveToConfigs() override;
  void OnInitialUpdate() override;
  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

  int index = 0;
  int initialUpdates = 0;
};

class TestChipPlugin : public CPelkVrlCpuBase {
 public:
  TestChipPlugin();
  ~TestChipPlugin() override;
  void CreateDocument() override;
  void DeleteDocument() override;
  // One page per core ("Core<i>", images i and i + 1) and one with a caption
  // longer than the host's buffer; each core's exception handlers are
  // exchanged with the host as a core page does when it loads: the host's
  // names first, then declared.
  bool BuildPages() override;

  TestChipDocument* Document() const { return static_cast<TestChipDocument*>(m_document); }
};

}  // namespace pelktest
