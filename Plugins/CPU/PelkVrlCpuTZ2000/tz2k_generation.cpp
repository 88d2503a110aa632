// Generation order and validation of the TZ2000.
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

// The levels that the implemented priority bits allow; none for a bit count
// outside 1..8.
template <typename T>
bool IsAllowedLevel(T level, int bits) {
  if (!IsPriorityBitCount(bits)) return false;
  const T lower = static_cast<T>(PriorityLowest(bits));
  const T upper = static_cast<T>(PriorityMask(bits));
  const T step = static_cast<T>(PriorityStep(bits));
  return level >= lower && level <= upper && level % step == 0;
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
  if (config->ptimer.enable) {
    if (const ORMEL::CQRINOrmelVrlPTimer* timer = chip->GetTimerCategory())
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

    const int bits = config->intc.bits;
    const int values[] = {PriorityLowest(bits), PriorityMask(bits), PriorityStep(bits)};
    const CString levelText = FormatInts(levelFormat, kLevelMessage, 3, values);

    // The timer's level is read unsigned, the channels' signed.
    if (config->ptimer.enable && !IsAllowedLevel(static_cast<uint32_t>(config->ptimer.level), bits))
      messages.push_back("Timer : " + levelText);

    for (size_t n = 0; n < config->uarts.size(); ++n) {
      const CUart& uart = config->uarts[n];
      if (!uart.enable) continue;
      CString prefix;
      prefix.Format("UART%d : ", static_cast<int>(n));
      if (!IsAllowedLevel<int32_t>(uart.level, bits)) messages.push_back(prefix + levelText);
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
