/*
 * Gives the CPU base a very small chip whose own part of a project is one integer, partValue. The
 * plug-in's constructor makes the document, which makes the settings and then the configurations
 * on top of them. Parsed settings supply the default of partValue, and a project's load and save
 * read and write it. Pages, AuxStep and GetParam reach the same integer, so a test can change it
 * by one way and observe it by another.
 */
#include "test_chip.h"

#include <cstring>
#include <stdexcept>

#include "framework/host_queries.h"
#include "framework/module_resource.h"
#include "framework/plugin_entry.h"
#include "framework/xml_reader.h"
#include "model/ormel/mpcore.h"

namespace pelktest {

using boost::property_tree::ptree;

void TestChipSettings::ParseConfigurations(const ptree& tree) {
  const auto* plugin = dynamic_cast<const CPelkVrlCpuBase*>(thePlugin);
  chipRecord.Clear();
  // The name is empty when thePlugin is not of this base. If LoadChip returns false, the cleared
  // record gets the default peripherals.
  if (!LoadChip(plugin ? plugin->GetChipName().GetString() : "", *this,
                tree.get_child("chips", GetEmptyTree())))
    chipRecord.SetDefaultPeripherals();
  for (const ptree::value_type& child : tree.get_child("Configurations", GetEmptyTree())) {
    if (child.first != "Category" || child.second.get<std::string>("<xmlattr>.name", "") != "MPCore")
      continue;
    // The element belongs to this function until AddChild accepts it, so both a throwing Parse and
    // a refused child delete it.
    auto* mpcore = new ORMEL::CQRINOrmelMPCore;
    try {
      mpcore->Parse(child, this);
    } catch (...) {
      delete mpcore;
      throw;
    }
    if (!AddChild(std::make_pair(mpcore->GetName(), static_cast<ORMEL::CQRINOrmelElement*>(mpcore))))
      delete mpcore;
  }
}

void TestChipConfigs::Clear() {
  CCortexARConfigs::Clear();
  partValue = 0;
}

void TestChipConfigs::Init(CCortexARSettings* newSettings) {
  CCortexARConfigs::Init(newSettings);
  // Read after the base's Init, which is given the new settings; null settings give 0.
  partValue = settings ? settings->GetPeripheralCount("uart") : 0;
}

bool TestChipConfigs::LoadChipPart(const ptree& cpu) {
  // A missing element, or a value that is no integer, gives 0 and not the uart count that Init
  // took from the settings.
  partValue = cpu.get<int>("TestPart.<xmlattr>.value", 0);
  if (throwInChipPart) throw std::runtime_error("chip part");
  return true;
}

bool TestChipConfigs::SaveChipPart(ptree& cpu, const char* flavour) {
  // add_child appends a new element and returns it, so the attribute lands in that one even if cpu
  // already has a TestPart.
  cpu.add_child("TestPart", ptree()).put("<xmlattr>.value", partValue);
  lastFlavour = flavour ? flavour : "";
  return true;
}

void TestChipDocument::CreateModel() {
  auto* chipSettings = new TestChipSettings;
  settings = chipSettings;
  configs = new TestChipConfigs(chipSettings);
}

bool TestChipDocument::LoadSettingsFile(const char* settingsPath) {
  // The extra file is read from the same path, and only after the base has loaded it.
  if (!CCortexARDocument::LoadSettingsFile(settingsPath)) return false;
  return Settings()->LoadExtraFile(settingsPath);
}

// Writes no files. It logs one result record, for example "out :generated" for the folder "out",
// so a test can tell from the log whether generation ran.
int TestChipDocument::Generate(const char* outputDir, QRINpLogCallback log) {
  const std::string text = std::string(outputDir) + " :generated";
  QRINpLogRecord record{QRINP_LOG_RESULT, 0, static_cast<int32_t>(text.size()), text.c_str()};
  log(&record);
  return 1;
}

// The auxiliary step stores its value as the chip part, so that tests can
// change what a save writes.
int TestChipDocument::AuxStep(uint32_t value, QRINpLogCallback) {
  Configs()->partValue = static_cast<int>(value);
  return 1;
}

bool TestChipDocument::AuxCheck(uint32_t value, QRINpLogCallback) { return value != 0; }

bool TestChipDocument::Check(QRINpLogCallback log) {
  // A chip without cores fails even when checkAnswer is true. A failure logs one error record, a
  // pass logs nothing.
  if (!checkAnswer || Configs()->cores.empty()) {
    static const char kText[] = "test chip: check failed";
    QRINpLogRecord record{QRINP_LOG_ERROR, 0, static_cast<int32_t>(std::strlen(kText)), kText};
    log(&record);
  }
  return checkAnswer && !Configs()->cores.empty();
}

int TestChipDocument::GetParam(const char* name, int type, int index, int reserved, void* value,
                               const void* requester) {
  // A query from an own requester ends here with 0: it is neither looked up nor forwarded to the
  // host.
  if (IsOwnRequester(requester)) return 0;
  if (GetCpuParam(name, type, index, reserved, value)) return 1;
  if (GetExtraParam(name, type, index, reserved, value)) return 1;
  // With a null value pointer even this name is not answered here and goes on to the host.
  if (name && std::strcmp(name, "CFG_TEST_PART") == 0 && value) {
    *static_cast<int32_t*>(value) = Configs()->partValue;
    return 1;
  }
  QRINpParamQuery query{name, type, index, reserved, value, requester};
  return ForwardParamQueryToHost(query);
}

int TestChipDocument::QueryPeripheral(QRINpPeriphQuery*) { return periphAnswer; }

TestChipPlugin::TestChipPlugin() {
  m_identifier = "{8A0C52E4-7F31-4C55-9D0B-TESTCHIP0001}";
  // In a constructor the virtual call reaches this class's CreateDocument, so the document and its
  // model exist before any start.
  CreateDocument();
}

TestChipPlugin::~TestChipPlugin() { DeleteDocument(); }

void TestChipPlugin::CreateDocument() {
  m_document = new TestChipDocument;
  m_document->CreateModel();
}

namespace {

// The text "library" differs from the satellite's "satellite", which shows a test whose template a
// page was built from.
const PelkDialogItem kPageItems[] = {
    {"Edit", 1001, "library", 10, 10, 60, 14, WS_BORDER | WS_TABSTOP, 0},
};

}  // namespace

// The extern declaration in the header gives this const array external linkage; without it the
// name would be local to this file.
const PelkDialogTemplate kTestPageDialogs[1] = {
    {kTestPageTemplate, "", WS_CHILD, 0, 0, 0, 200, 100, "MS Shell Dlg", 8, kPageItems,
     PELK_COUNT_OF(kPageItems)},
};

IMPLEMENT_DYNCREATE(TestChipPage, GUI::CQRINpFormView)

void TestChipPage::SetContext(const QRINpFormContext* context) {
  // A null context is passed to the base too, but leaves index as it was.
  GUI::CQRINpFormView::SetContext(context);
  if (context) index = context->index;
}

void TestChipPage::SaveToConfigs() {
  // All pages write the same integer, so the last one to save wins: with two cores they write
  // 1000, 1001 and 1002.
  static_cast<TestChipDocument*>(m_document)->Configs()->partValue = 1000 + index;
}

void TestChipPage::OnInitialUpdate() {
  GUI::CQRINpFormView::OnInitialUpdate();
  ++initialUpdates;
  m_initialised = true;
}

BOOL TestChipPage::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  // The answer tells which page got the command: the page with index 1 returns 101.
  if (id == kTestPageCommand) return 100 + index;
  return GUI::CQRINpFormView::OnCmdMsg(id, code, extra, handlerInfo);
}

bool TestChipPlugin::BuildPages() {
  CPelkVrlCpuBase::BuildPages();
  CQRINpStaticModuleResource resources;
  const int cores = static_cast<int>(Document()->Configs()->cores.size());
  for (int core = 0; core < cores; ++core) {
    Document()->ReadExceptionHandlers(core);
    Document()->SendExceptionHandlers(core);
    const QRINpFormContext context{m_document, core};
    const std::string caption = "Core" + std::to_string(core);
    m_formManager.AddForm(context, RUNTIME_CLASS(TestChipPage), caption.c_str(), core, core + 1);
  }
  // The index is one past the last core, so this extra page belongs to no core.
  const QRINpFormContext context{m_document, cores};
  m_formManager.AddForm(context, RUNTIME_CLASS(TestChipPage), std::string(300, 'L').c_str(), 7, 8);
  return true;
}

void TestChipPlugin::DeleteDocument() {
  delete m_document;
  // Set to null so that a second call deletes nothing.
  m_document = nullptr;
}

}  // namespace pelktest
