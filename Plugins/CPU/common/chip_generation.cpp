/*
 * Runs the script lists and file copies that make up a chip's output, passing the log callback to
 * each runner. RunChipGeneration walks its sources in a fixed order, and RunSet runs a set's
 * scripts before its copies. Only the cores and the extra set can have folders of their own;
 * everything else lands in the output folder itself.
 */
#include "chip_generation.h"

#include "cpubase/cortex_ar_settings.h"
#include "cpubase/cpu_plugin_base.h"
#include "cpubase/list_runners.h"
#include "framework/path_utils.h"
#include "framework/plugin_entry.h"
#include "model/cpu/device_driver.h"
#include "model/ormel/mpcore.h"
#include "win/winuser.h"

namespace {

// out/name (a folder name from the settings file, either separator), or out
// itself when name is empty; created with every missing parent (a failure
// shows in the runners' records).
CString CreatedFolder(const char* out, const CString& name) {
  const CString folder = AppendDataPath(out, name);
  // The trailing separator marks the last component as a folder; without it the function would
  // take that part for a file name and create only its parents.
  MakeSureDirectoryPathExists(folder + "/");
  return folder;
}

void RunSet(QRINpLogCallback log, const std::vector<CString>& scripts, const std::vector<CString>& copies,
            const char* folder) {
  RunScriptFiles(log, scripts, folder);
  CopyListedFiles(log, copies, folder);
}

void RunDriver(QRINpLogCallback log, const CPU::CQRINDeviceDriver* driver, const char* folder) {
  if (driver) RunSet(log, driver->scriptFiles, driver->copyFiles, folder);
}

}  // namespace

void RunChipGeneration(const CCortexARSettings& chip, const char* outputDir, QRINpLogCallback log,
                       const CPU::CQRINDeviceDriver* intc, const CPU::CQRINDeviceDriver* timer,
                       const CPU::CQRINDeviceDriver* uart) {
  const char* out = outputDir ? outputDir : "";

  const ORMEL::CQRINOrmelMPCore* mpcore = chip.GetMPCore();
  for (int i = 0; mpcore && i < mpcore->GetCoreCount(); ++i) {
    const CString coreName = chip.GetCoreName(i);
    const CString folder = CreatedFolder(out, chip.GetCoreDir(i));
    // A core may have a set in the settings, an entry in the chip record, both or neither. Both
    // use the same folder, with the chip record's lists run second.
    const auto set = chip.coreSets.find(coreName);
    if (set != chip.coreSets.end()) RunSet(log, set->second.scriptFiles, set->second.copyFiles, folder);
    const auto core = chip.chipRecord.FindCore(coreName);
    if (core != chip.chipRecord.cores.end()) RunSet(log, core->scriptFiles, core->copyFiles, folder);
  }

  RunDriver(log, intc, out);
  RunDriver(log, timer, out);
  RunDriver(log, uart, out);

  RunSet(log, chip.commonSet.scriptFiles, chip.commonSet.copyFiles, out);
  // The extra folder is made only when it is a subfolder.
  const CString extra = chip.extraSet.dir.IsEmpty() ? CString(out) : CreatedFolder(out, chip.extraSet.dir);
  RunSet(log, chip.extraSet.scriptFiles, chip.extraSet.copyFiles, extra);

  const auto* plugin = dynamic_cast<const CPelkVrlCpuBase*>(thePlugin);
  const CString target = plugin ? plugin->GetTargetName() : CString();
  // An empty name or "-" counts as no target, so no target files are copied.
  if (!target.IsEmpty() && target != "-") {
    const ORMEL::CQRINOrmelChipDual::Target entry = chip.chipRecord.GetTarget(target);
    CopyListedFiles(log, entry.copyFiles, out);
  }
}

bool AnyUartUsed(const std::vector<CUart>& uarts) {
  for (const CUart& uart : uarts)
    if (uart.enable) return true;
  return false;
}
