#include "cpubase/list_runners.h"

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
    Report(log, words, outputPath, ok, error);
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
    Report(log, words, targetPath, ok, error);
    if (!ok) ++failures;
  }
  return failures == 0;
}
