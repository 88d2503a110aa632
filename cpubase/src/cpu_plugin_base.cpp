#include "cpubase/cpu_plugin_base.h"

#include "cpubase/cortex_ar_settings.h"
#include "cpubase/resource_format.h"
#include "cpubase/settings_messages.h"
#include "framework/host_queries.h"
#include "framework/module_resource.h"
#include "framework/path_utils.h"
#include "framework/plugin_entry.h"
#include "framework/plugin_file.h"
#include "framework/xml_reader.h"
#include "model/ormel/mpcore.h"
#include "model/ormel/settings.h"

namespace {

const uint16_t kOwnLanguage = 1041;
// Takes the path first and the message second, both as strings, to agree with the "ss" passed to
// LoadFormatString.
const char kDescriptionErrorText[] = "Error: File %s\nMessage: %s";

const char* TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

// The file object must be a CQRINpPluginFileCpu: Start, ShowChipNotListed and SettingsSource cast
// to that class without a check.
CPelkVrlCpuBase::CPelkVrlCpuBase() { m_pluginFile = new CQRINpPluginFileCpu; }

CPelkVrlCpuBase::~CPelkVrlCpuBase() {
  delete m_pluginFile;
  m_pluginFile = nullptr;
}

// A target of "-" stands for no target: chip "C1" with "-" stays "C1", and with "T2" becomes
// "C1(T2)".
CString CPelkVrlCpuBase::MakeDisplayName(const CString& chip, const CString& target) {
  if (target == "-") return chip;
  return chip + "(" + target + ")";
}

// Does nothing when no satellite is loaded, so both Start and Finish can call it freely. The order
// matters: library entries are turned away from the satellite before it is freed.
void CPelkVrlCpuBase::ReleaseSatellite() {
  if (!m_satellite) return;
  // The libraries registered by earlier starts go back to the library's own
  // resources, so that no search reaches the freed satellite.
  const HMODULE own = GetPluginModuleHandle();
  AFX_EXTENSION_MODULE& state = GetPluginExtensionModule();
  for (int i = 0; i < PelkDynLinkLibraryCount(); ++i) {
    CDynLinkLibrary* library = PelkDynLinkLibraryAt(i);
    // Only entries made with this plug-in's own module state are changed; those of other modules
    // in the list are left alone.
    if (library->m_pState != &state) continue;
    if (library->m_hModule == m_satellite) library->m_hModule = own;
    if (library->m_hResource == m_satellite) library->m_hResource = own;
  }
  AfxFreeLibrary(m_satellite);
  m_satellite = nullptr;
  SetPluginResourceModule(own);
}

void CPelkVrlCpuBase::ShowDescriptionFileError(const char* descriptionFile, const CString& error) {
  const CString format = LoadFormatString(kDescriptionErrorStringId, "ss", kDescriptionErrorText);
  const CString path = ExpandPathMacros(descriptionFile);
  CString text;
  text.Format(format, path.GetString(), error.GetString());
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

int CPelkVrlCpuBase::Start(const QRINpStartInfo* start, const QRINpChipNames* chip,
                           const char* descriptionFile) {
  // A null start or chip keeps the values of an earlier call, while a null text inside either one
  // becomes an empty text.
  if (start) {
    m_languageId = start->languageId;
    m_hostWindow = start->hostWindow;
    m_rootDir = TextOrEmpty(start->rootDir);
    m_configDir = TextOrEmpty(start->configDir);
  }
  if (chip) {
    m_vendorName = TextOrEmpty(chip->vendor);
    m_chipName = TextOrEmpty(chip->chipName);
    m_targetName = TextOrEmpty(chip->target);
  }
  m_displayName = MakeDisplayName(m_chipName, m_targetName);

  // An earlier start's satellite goes first, so that a start never stacks
  // libraries and a start in the library's own language uses its own texts.
  ReleaseSatellite();
  // May stay null when no satellite is found; the library's own resources then remain in use.
  if (m_languageId != kOwnLanguage) m_satellite = LoadSatelliteDll(m_languageId);
  if (m_satellite) SetPluginResourceModule(m_satellite);
  new CDynLinkLibrary(GetPluginExtensionModule());  // ends with the extension module

  m_fileVersion = CKOVFileVersion::Read(GetPluginPath());
  // GetPluginInfo relies on this order of the texts. The first one has to be set again whenever
  // m_displayName changes, as OpenProjectWithChip does.
  m_infoTexts[0] = m_displayName.GetString();
  m_infoTexts[1] = m_fileVersion.m_productName.GetString();
  m_infoTexts[2] = m_fileVersion.m_fileVersion.GetString();
  m_infoTexts[3] = m_fileVersion.m_fileDescription.GetString();
  m_infoTexts[4] = m_fileVersion.m_legalCopyright.GetString();

  CString error;
  // A description file that cannot be read is reported, but the start goes on and still returns 0.
  if (!m_pluginFile->Load(TextOrEmpty(descriptionFile), error))
    ShowDescriptionFileError(TextOrEmpty(descriptionFile), error);

  // Must follow the load above, because the description file is what names the chip file.
  const CString chipFile = static_cast<CQRINpPluginFileCpu*>(m_pluginFile)->m_chipFile;
  // Nothing is shown here: an open that needs the chip says why it has none.
  CString chipError;
  if (LoadChipDescription(chipError, chipFile, m_chipDescription)) {
    m_chipDescriptionError.Empty();
  } else {
    m_chipDescriptionError = chipError;
  }
  return 0;
}

// Deletes the object itself, so it must have been created with new and must not be used after this
// call. The pages go first, while the satellite's resources are still there.
void CPelkVrlCpuBase::Finish() {
  DestroyPages();
  ReleaseSatellite();
  delete this;
}

void CPelkVrlCpuBase::GetPluginInfo(QRINpPluginInfo* info) {
  if (!info) return;
  info->displayName = m_infoTexts[0];
  info->productName = m_infoTexts[1];
  info->fileVersion = m_infoTexts[2];
  info->fileDescription = m_infoTexts[3];
  info->legalCopyright = m_infoTexts[4];
  info->identifier = m_identifier.GetString();
}

// The icon is loaded without LR_SHARED, so whoever receives the handle has to destroy it.
HICON CPelkVrlCpuBase::LoadPluginIcon() {
  // Always the library's own image, never a satellite's.
  return static_cast<HICON>(LoadImageA(GetPluginModuleHandle(), MAKEINTRESOURCEA(kIconResourceId), IMAGE_ICON,
                                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                       LR_DEFAULTCOLOR));
}

// Whoever receives the bitmap has to release it with DeleteObject.
HBITMAP CPelkVrlCpuBase::LoadPluginBitmap() {
  return LoadBitmapA(GetPluginModuleHandle(), MAKEINTRESOURCEA(kBitmapResourceId));
}

// Settings are loaded before the project because loading them initialises the configurations the
// project is read into. The result is 0 even when a step fails; without loaded settings the pages
// are still built, and SaveProject refuses later.
int CPelkVrlCpuBase::OpenProject(const char* projectPath) {
  if (m_document) m_document->Reset();
  LoadChipSettings();
  if (projectPath && m_document) m_document->LoadProject(projectPath);
  BuildPages();
  return 0;
}

int CPelkVrlCpuBase::OpenProjectWithChip(const char* projectPath) {
  if (m_document) m_document->Reset();
  // Has to come before LoadChipSettings, which searches by m_chipName. If the file cannot be read,
  // the names from before stay in use.
  ReadChipFromProject(projectPath, m_vendorName, m_chipName, m_targetName);
  m_displayName = MakeDisplayName(m_chipName, m_targetName);
  m_infoTexts[0] = m_displayName.GetString();
  LoadChipSettings();
  if (projectPath && m_document) m_document->LoadProject(projectPath);
  BuildPages();
  return 0;
}

int CPelkVrlCpuBase::NewProject(uint32_t) {
  if (m_document) m_document->Reset();
  LoadChipSettings();
  BuildPages();
  return 0;
}

// Returns 1 only when the document was saved. A refusal comes before the document is asked to
// write, so a project file already at that path is not touched.
int CPelkVrlCpuBase::SaveProject(const char* projectPath) {
  if (!m_document || !projectPath) return 0;
  if (!SettingsLoaded()) {
    const CString format = LoadFormatString(kSaveRefusedStringId, "ss", kSaveRefusedText);
    CString text;
    text.Format(format, m_chipName.GetString(), SettingsSource().GetString());
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  return m_document->SaveProject(projectPath) ? 1 : 0;
}

// Returns 0 whatever happens, so a refusal is seen only in the host's log.
int CPelkVrlCpuBase::Generate(const char* outputDir) {
  if (!m_document) return 0;
  if (!SettingsLoaded()) {
    LogSettingsNotLoaded(kGenerateRefusedStringId, kGenerateRefusedText);
    return 0;
  }
  m_document->Generate(TextOrEmpty(outputDir), &CPelkVrlCpuBase::ForwardLogToHost);
  return 0;
}

// Runs without asking whether the settings are loaded, unlike Generate.
int CPelkVrlCpuBase::AuxStep(uint32_t value) {
  if (m_document) m_document->AuxStep(value, &CPelkVrlCpuBase::ForwardLogToHost);
  return 0;
}

// False covers a missing document and missing settings as well as a failed check; the log record
// tells missing settings apart.
bool CPelkVrlCpuBase::Check() {
  if (!m_document) return false;
  if (!SettingsLoaded()) {
    LogSettingsNotLoaded(kCheckRefusedStringId, kCheckRefusedText);
    return false;
  }
  return m_document->Check(&CPelkVrlCpuBase::ForwardLogToHost);
}

bool CPelkVrlCpuBase::AuxCheck(uint32_t value) {
  return m_document ? m_document->AuxCheck(value, &CPelkVrlCpuBase::ForwardLogToHost) : false;
}

// Also false when there is no document or the document has no settings, so callers need no null
// test for the settings.
bool CPelkVrlCpuBase::SettingsLoaded() const {
  const ORMEL::CQRINOrmelSettings* settings = m_document ? m_document->GetSettings() : nullptr;
  return settings && settings->IsLoaded();
}

void CPelkVrlCpuBase::ShowChipNotListed() {
  CString text;
  // An empty error means the chip description was read and simply lacks this chip; otherwise the
  // stored reason from Start is shown.
  if (m_chipDescriptionError.IsEmpty()) {
    const CString format = LoadFormatString(kChipNotListedStringId, "ss", kChipNotListedText);
    const CString& chipFile = static_cast<CQRINpPluginFileCpu*>(m_pluginFile)->m_chipFile;
    text.Format(format, m_chipName.GetString(), chipFile.GetString());
  } else {
    const CString format = LoadFormatString(kChipDescriptionUnreadStringId, "ss", kChipDescriptionUnreadText);
    text.Format(format, m_chipName.GetString(), m_chipDescriptionError.GetString());
  }
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// The builtIn text must take exactly one string, the chip name.
void CPelkVrlCpuBase::LogSettingsNotLoaded(unsigned id, const char* builtIn) {
  const CString format = LoadFormatString(id, "s", builtIn);
  CString text;
  text.Format(format, m_chipName.GetString());
  // The record only points into text, so it has to be sent before this method returns.
  const QRINpLogRecord record{QRINP_LOG_ERROR, 0, text.GetLength(), text.GetString()};
  ForwardLogToHost(&record);
}

// The settings file is found relative to the folder of the chip file. For an unlisted chip the
// chip file's own path is returned, which gives the refusal message in SaveProject a file to name.
CString CPelkVrlCpuBase::SettingsSource() const {
  const CString& chipFile = static_cast<CQRINpPluginFileCpu*>(m_pluginFile)->m_chipFile;
  auto chip = FindChip(m_chipDescription, m_chipName);
  if (chip == m_chipDescription.chips.end()) return chipFile;
  return AppendDataPath(GetParentDirectory(chipFile), chip->ormelFile);
}

bool CPelkVrlCpuBase::LoadChipSettings() {
  if (!m_document) return false;
  if (FindChip(m_chipDescription, m_chipName) == m_chipDescription.chips.end()) {
    ShowChipNotListed();
    return false;
  }
  if (!m_document->LoadSettingsFile(SettingsSource())) return false;
  if (SettingsGiveACore()) return true;
  // A chip without a core cannot be configured: such settings count as not
  // loaded, leaving the document as the open's reset left it.
  m_document->Reset();
  ShowNoCore();
  return false;
}

bool CPelkVrlCpuBase::SettingsGiveACore() const {
  const auto* settings =
      m_document ? dynamic_cast<const CCortexARSettings*>(m_document->GetSettings()) : nullptr;
  const ORMEL::CQRINOrmelMPCore* mpcore = settings ? settings->GetMPCore() : nullptr;
  return mpcore && mpcore->GetCoreCount() > 0;
}

void CPelkVrlCpuBase::ShowNoCore() {
  const CString format = LoadFormatString(kNoCoreStringId, "ss", kNoCoreText);
  CString text;
  text.Format(format, m_chipName.GetString(), SettingsSource().GetString());
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// If the file cannot be read the three names stay as they were. Once it has been read, a missing
// attribute makes its name empty.
void CPelkVrlCpuBase::ReadChipFromProject(const char* projectPath, CString& vendor, CString& chip,
                                          CString& target) {
  CKOVXmlReader reader(TextOrEmpty(projectPath));
  CString error;
  if (!reader.Read(error)) return;
  const auto& tree = reader.m_tree;
  vendor = tree.get<std::string>("PelkProject.CPU.chip.<xmlattr>.vendor", "");
  chip = tree.get<std::string>("PelkProject.CPU.chip.<xmlattr>.name", "");
  target = tree.get<std::string>("PelkProject.CPU.chip.<xmlattr>.target", "");
}

// Returns true even when the chip or target is unknown, and out is then left alone, so the caller
// should give it a sensible value beforehand.
bool CPelkVrlCpuBase::GetInitProject(CString& out) const {
  auto chip = FindChip(m_chipDescription, m_chipName);
  if (chip == m_chipDescription.chips.end()) return true;
  auto target = FindTarget(*chip, m_targetName);
  if (target != chip->targets.end()) out = target->initProject;
  return true;
}

// Handed to the document as the log callback, so records from its work take the same way to the
// host as those of LogSettingsNotLoaded.
void CPelkVrlCpuBase::ForwardLogToHost(const QRINpLogRecord* record) { SendLogToHost(record); }
