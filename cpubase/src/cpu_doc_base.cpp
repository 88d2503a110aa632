/*
 * Carries out reset, load and save on the settings and configuration objects that a derived
 * document supplies. Each operation returns false when its object is absent or its file step
 * fails, and a load clears the modified flag only after success. Saving picks the flavour by
 * extension; the XML flavour also places a style sheet beside the project, chosen by the
 * application's language.
 */
#include "cpubase/cpu_doc_base.h"

#include <sys/stat.h>

#include <string>

#include "cpubase/cortex_ar_configs.h"
#include "cpubase/cortex_ar_settings.h"
#include "framework/file_copy.h"
#include "framework/path_utils.h"
#include "framework/plugin_entry.h"
#include "framework/plugin_file.h"
#include "win/file_replace.h"
#include "win/windows.h"

namespace {

const uint16_t kOwnLanguage = 1041;

// Compares device and inode, so two spellings of one folder, or a link to it, count as the same.
// An empty path means the current folder. A folder that cannot be examined counts as different,
// and the copy is then attempted.
bool SameFolder(const CString& a, const CString& b) {
  struct stat first, second;
  if (::stat(a.IsEmpty() ? "." : a.GetString(), &first) != 0 ||
      ::stat(b.IsEmpty() ? "." : b.GetString(), &second) != 0)
    return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The copy's failure, named, in the same kind of box as the writer's.
bool StyleSheetNotCopied(const CString& reason) {
  const CString text = "cannot copy the style sheet: " + reason;
  ::MessageBoxA(nullptr, text, nullptr, MB_ICONERROR);
  return false;
}

}  // namespace

// Frees the item list only; settings and configs are raw pointers that the derived document has to
// delete.
CPelkVrlCpuDocBase::~CPelkVrlCpuDocBase() = default;

// Empties both objects but keeps them, so the document can load again without a new model.
void CPelkVrlCpuDocBase::Reset() {
  if (settings) settings->Clear();
  if (configs) configs->Clear();
  m_projectPath.Empty();
  m_modified = false;
}

bool CPelkVrlCpuDocBase::LoadProject(const char* projectPath) {
  if (!configs || !configs->Load(projectPath, nullptr)) return false;
  m_modified = false;
  return true;
}

bool CPelkVrlCpuDocBase::SaveProject(const char* projectPath) {
  const CString extension = GetFileExtension(projectPath);
  if (extension == "pkx") return SavePkx(projectPath);
  if (extension == "xml") return SaveXml(projectPath);
  return false;
}

bool CPelkVrlCpuDocBase::LoadSettingsFile(const char* settingsPath) {
  if (!settings || !settings->LoadFile(settingsPath)) return false;
  // Runs only after a successful read, so the configuration is never initialised from settings
  // that failed to load. A configuration of another class is left alone.
  if (auto* family = dynamic_cast<CCortexARConfigs*>(configs))
    family->Init(dynamic_cast<CCortexARSettings*>(settings));
  m_modified = false;
  return true;
}

bool CPelkVrlCpuDocBase::SavePkx(const char* projectPath) {
  if (!configs || !configs->Save(projectPath, nullptr)) return false;
  m_modified = false;
  return true;
}

bool CPelkVrlCpuDocBase::StyleSheetPaths(const char* styleSheet, uint16_t language, const char* projectPath,
                                         CString& source, CString& target) {
  // On refusal source and target keep their former values.
  if (!styleSheet || !*styleSheet || !projectPath) return false;
  const CString folder = GetParentDirectory(styleSheet);
  const CString name = GetFileName(styleSheet);
  if (name.IsEmpty()) return false;
  // For "sheet.xsl", language 1041 uses the file itself, while 1033 looks for "sheet.1033.xsl" in
  // the same folder. A name without extension, "sheet", becomes "sheet.1033".
  if (language == kOwnLanguage) {
    source = styleSheet;
  } else {
    const CString base = RemoveExtension(name);
    const CString extension = GetFileExtension(name);
    CString localised;
    if (extension.IsEmpty()) {
      localised.Format("%s.%u", base.GetString(), static_cast<unsigned>(language));
    } else {
      localised.Format("%s.%u.%s", base.GetString(), static_cast<unsigned>(language), extension.GetString());
    }
    source = AppendPath(folder, localised);
  }
  // The copy always carries the unlocalised name.
  target = AppendPath(GetParentDirectory(projectPath), name);
  return true;
}

bool CPelkVrlCpuDocBase::SaveXml(const char* projectPath) {
  // The project is on disk once this succeeds, so a false from the later steps can concern the
  // style sheet alone.
  if (!configs || !configs->SaveXml(projectPath, nullptr)) return false;
  const CQRINpApp* app = GetPluginApp();
  if (!app || !app->m_pluginFile) return false;
  CString source, target;
  if (!StyleSheetPaths(app->m_pluginFile->m_styleSheet, app->m_languageId, projectPath, source, target))
    return StyleSheetNotCopied("the plug-in description file names no style sheet");
  // Saved in the style sheet's own folder: the installed sheets are left as
  // they are (a foreign language's copy would overwrite the own one), and the
  // sheet is already in place. The copy follows a link at the target, so the
  // folder it would write into is the one compared.
  std::string written, reason;
  if (PelkResolveReplacedFile(target, written, reason) &&
      SameFolder(GetParentDirectory(source), GetParentDirectory(written.c_str())))
    return true;
  CString error;
  if (!CopyFileContents(source, target, error)) return StyleSheetNotCopied(error);
  // Runs after the contents are copied, because writing them would change the target's times
  // again.
  if (!CopyFileTimes(target, source)) return StyleSheetNotCopied("cannot give \"" + target + "\" its times");
  return true;
}
