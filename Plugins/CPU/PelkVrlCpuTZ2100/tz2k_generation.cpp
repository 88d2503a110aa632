// Generation order and validation of the TZ2100.
#include <vector>

#include "cpubase/cpu_plugin_base.h"
#include "cpubase/list_runners.h"
#include "framework/module_resource.h"
#include "framework/path_utils.h"
#include "framework/plugin_entry.h"
#include "model/ormel/mpcore.h"
#include "param_answer.h"
#include "priority_bits.h"
#include "resource_ids.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"
#include "win/winuser.h"

namespace {

// out/name, or out itself when name is empty; created with every missing
// parent (a failure shows in the runners' records).
CString CreatedFolder(const char* out, const CString& name) {
  const CString folder = name.IsEmpty() ? CString(out) : AppendPath(out, name);
  MakeSureDirectoryPathExists(folder + "/");
  return folder;
}

void RunSet(QRINpLogCallback log, const std::vector<CString>& scripts, const std::vector<CString>& copies,
            const char* folder) {
  RunScriptFiles(log, scripts, folder);
  CopyListedFiles(log, copies, folder);
}

const char* const kLevelMessage = "割込みレベルは%d - %dの範囲内でかつ%d刻みで設定してください。";
const char* const kEmptyIdMessage = "デバイスIDが空白です。";
const char* const kUartLevelsMessage =
    "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。";

CString LoadText(UINT id, const char* builtIn) {
  CString text;
  if (!text.LoadString(id)) text = builtIn;
  return text;
}

template <typename T>
bool OutsideLevels(T level, T lower, T upper, T step) {
  if (level < lower || level > upper) return true;
  return step > 0 && level % step != 0;
}

}  // namespace

int CTZ2kDocument::Generate(const char* outputDir, QRINpLogCallback log) {
  const CTZ2kSettings* chip = GetTZ2kSettings();
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!chip || !config) return 0;
  const char* out = outputDir ? outputDir : "";

  const ORMEL::CQRINOrmelMPCore* mpcore = chip->GetMPCore();
  for (int i = 0; mpcore && i < mpcore->GetCoreCount(); ++i) {
    const CString coreName = chip->GetCoreName(i);
    const CString folder = CreatedFolder(out, chip->GetCoreDir(i));
    const auto set = chip->coreSets.find(coreName);
    if (set != chip->coreSets.end()) RunSet(log, set->second.scriptFiles, set->second.copyFiles, folder);
    const auto core = chip->chipRecord.FindCore(coreName);
    if (core != chip->chipRecord.cores.end()) RunSet(log, core->scriptFiles, core->copyFiles, folder);
  }

  if (const ORMEL::CQRINOrmelVrlINTC* intc = chip->GetIntcCategory())
    RunSet(log, intc->driver.scriptFiles, intc->driver.copyFiles, out);
  if (config->timer.enable) {
    if (const ORMEL::CQRINOrmelVrlTimer* timer = chip->GetTimerCategory())
      RunSet(log, timer->driver.scriptFiles, timer->driver.copyFiles, out);
  }
  bool uartUsed = false;
  for (const CUart& uart : config->uarts) uartUsed = uartUsed || uart.enable;
  if (uartUsed) {
    if (const ORMEL::CQRINOrmelVrlUart* uart = chip->GetUartCategory())
      RunSet(log, uart->driver.scriptFiles, uart->driver.copyFiles, out);
  }

  RunSet(log, chip->commonSet.scriptFiles, chip->commonSet.copyFiles, out);
  // The extra folder is made only when it is a subfolder.
  const CString extra = chip->extraSet.dir.IsEmpty() ? CString(out) : CreatedFolder(out, chip->extraSet.dir);
  RunSet(log, chip->extraSet.scriptFiles, chip->extraSet.copyFiles, extra);

  const auto* plugin = dynamic_cast<const CPelkVrlCpuBase*>(thePlugin);
  const CString target = plugin ? plugin->GetTargetName() : CString();
  if (!target.IsEmpty() && target != "-") {
    const ORMEL::CQRINOrmelChipDual::Target entry = chip->chipRecord.GetTarget(target);
    CopyListedFiles(log, entry.copyFiles, out);
  }
  return 0;
}

bool CTZ2kDocument::Check(QRINpLogCallback log) {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!config) return true;
  std::vector<CString> messages;
  {
    CQRINpModuleResource resource;
    const CString levelFormat = LoadText(IDS_CHECK_INTERRUPT_LEVEL, kLevelMessage);
    const CString emptyId = LoadText(IDS_CHECK_EMPTY_DEVICE_ID, kEmptyIdMessage);
    const CString uartLevels = LoadText(IDS_CHECK_UART_LEVELS, kUartLevelsMessage);

    // The timer's level against the first core's interrupt-mask range.
    if (config->timer.enable && !config->cores.empty()) {
      const CPU::Vorel::CQRINCpuCortexA& core = config->cores.front();
      const uint32_t lower = static_cast<uint32_t>(core.imaskLower);
      const uint32_t upper = static_cast<uint32_t>(core.imaskUpper);
      const uint32_t step = static_cast<uint32_t>(core.imaskStep);
      if (OutsideLevels(static_cast<uint32_t>(config->timer.level), lower, upper, step)) {
        const int values[] = {static_cast<int>(lower), static_cast<int>(upper), static_cast<int>(step)};
        messages.push_back("Timer : " + FormatInts(levelFormat, kLevelMessage, 3, values));
      }
    }

    const int bits = config->intc.bits;
    const int32_t lowest = PriorityLowest(bits);
    const int32_t highest = PriorityMask(bits);
    const int32_t step = PriorityStep(bits);
    for (size_t n = 0; n < config->uarts.size(); ++n) {
      const CUart& uart = config->uarts[n];
      if (!uart.enable) continue;
      CString prefix;
      prefix.Format("UART%d : ", static_cast<int>(n));
      if (OutsideLevels<int32_t>(uart.level, lowest, highest, step)) {
        const int values[] = {lowest, highest, step};
        messages.push_back(prefix + FormatInts(levelFormat, kLevelMessage, 3, values));
      }
      if (uart.id.IsEmpty()) messages.push_back(prefix + emptyId);
      if (!(uart.rxBuffer > uart.xoff && uart.xoff > uart.xon)) messages.push_back(prefix + uartLevels);
    }
  }
  for (const CString& text : messages) {
    const QRINpLogRecord record{QRINP_LOG_ERROR, 0, text.GetLength(), text};
    if (log) log(&record);
  }
  return messages.empty();
}
