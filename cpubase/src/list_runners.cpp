#include "cpubase/list_runners.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "cpubase/base_resource_ids.h"
#include "framework/module_resource.h"
#include "framework/path_utils.h"
#include "framework/plugin_file.h"
#include "script/copy_if_newer.h"
#include "script/script_engine.h"

namespace {

// The result words, from the resource module (the satellite when loaded).
struct ResultWords {
  ResultWords() {
    CQRINpModuleResource resource;
    succeeded.LoadString(kResultSucceededStringId);
    failed.LoadString(kResultFailedStringId);
  }
  CString succeeded;
  CString failed;
};

void Send(QRINpLogCallback log, int32_t kind, const CString& text) {
  if (!log) return;
  QRINpLogRecord record;
  record.kind = kind;
  record.reserved = 0;
  record.length = text.GetLength();
  record.text = text.GetString();
  log(&record);
}

void Report(QRINpLogCallback log, const ResultWords& words, const CString& resultPath, bool ok,
            const CString& error) {
  Send(log, QRINP_LOG_RESULT, resultPath + " :" + (ok ? words.succeeded : words.failed));
  if (!ok) Send(log, QRINP_LOG_ERROR, "\t" + error);
}

// Why the output folder is not there, for the error record of a file that
// failed in it; empty when it is there. Looked up without making anything:
// the first part of the path that is missing or no folder gives the reason.
CString MissingFolderReason(const char* outputFolder) {
  if (!outputFolder || !*outputFolder) return CString();
  struct stat st;
  if (::stat(outputFolder, &st) == 0 && S_ISDIR(st.st_mode)) return CString();
  const std::string path(outputFolder);
  int reason = ENOENT;
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string part = path.substr(0, end);
    if (::stat(part.c_str(), &st) != 0) {
      reason = errno;
      if (reason == ENOENT) {
        // Missing: the folder it belongs in may refuse new entries.
        const size_t slash = part.find_last_of('/');
        const std::string parent = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : part.substr(0, slash);
        if (::access(parent.c_str(), W_OK | X_OK) != 0) reason = errno;
      }
      break;
    }
    if (!S_ISDIR(st.st_mode)) {
      reason = ENOTDIR;
      break;
    }
    if (end == std::string::npos) break;
  }
  CString text;
  text.Format("cannot make the folder \"%s\": %s", outputFolder, std::strerror(reason));
  return text;
}

// The failure's text, led by the folder's when the folder is the cause.
CString FailureText(const char* outputFolder, const CString& error) {
  const CString folder = MissingFolderReason(outputFolder);
  return folder.IsEmpty() ? error : folder + "; " + error;
}

}  // namespace

CString ScriptOutputPath(const char* scriptPath, const char* outputFolder) {
  const CString name = GetFileName(scriptPath);
  const int dot = name.ReverseFind('.');
  return AppendPath(outputFolder, dot < 0 ? name : name.Left(dot));
}

bool RunScriptFiles(QRINpLogCallback log, const std::vector<CString>& entries, const char* outputFolder) {
  const ResultWords words;
  const CString pluginFolder = GetPluginDirectory();
  int failures = 0;
  CQRINScriptEngine engine;
  engine.Init();
  for (const CString& entry : entries) {
    if (entry.IsEmpty()) continue;
    const CString scriptPath = AppendDataPath(pluginFolder, entry);
    const CString outputPath = ScriptOutputPath(scriptPath, outputFolder);
    CString error;
    const bool ok = engine.RunFile(scriptPath, outputPath, error);
    Report(log, words, outputPath, ok, ok ? error : FailureText(outputFolder, error));
    if (!ok) ++failures;
  }
  return failures == 0;
}

bool CopyListedFiles(QRINpLogCallback log, const std::vector<CString>& entries, const char* outputFolder) {
  const ResultWords words;
  int failures = 0;
  for (const CString& entry : entries) {
    if (entry.IsEmpty()) continue;
    const CString sourcePath = ExpandPathMacros(entry);
    const CString targetPath = AppendPath(outputFolder, GetFileName(sourcePath));
    CString error;
    const bool ok = CopyFileIfNewer(sourcePath, targetPath, error);
    Report(log, words, targetPath, ok, ok ? error : FailureText(outputFolder, error));
    if (!ok) ++failures;
  }
  return failures == 0;
}
