// The TZ2100's generation and checks: the order and the checks are the chip
// code's that both libraries share; the cyclic timer's lists run when it is
// used, and its level is bounded by the first core's interrupt-mask range.
#include "chip_operations.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

namespace tz2100 {

int CTZ2kDocument::Generate(const char* outputDir, QRINpLogCallback log) {
  GenerateChipSources(*this, outputDir, log);
  return 0;
}

bool CTZ2kDocument::Check(QRINpLogCallback log) { return CheckChip(*this, log); }

const CPU::CQRINDeviceDriver* CTZ2kDocument::GetTimerDriverToRun() const {
  const CTZ2kSettings* chip = GetTZ2kSettings();
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  const ORMEL::CQRINOrmelVrlTimer* timer =
      chip && config && config->timer.enable ? chip->GetTimerCategory() : nullptr;
  return timer ? &timer->driver : nullptr;
}

TimerLevelCheck CTZ2kDocument::GetTimerLevelCheck() const {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!config) return {false, 0, {0, 0, 0, true}};
  // Without a core there is no interrupt-mask range and no timer check.
  if (!config->timer.enable || config->cores.empty()) return {false, config->timer.level, {0, 0, 0, true}};
  const CPU::Vorel::CQRINCpuCortexA& core = config->cores.front();
  return {true, config->timer.level, {core.imaskLower, core.imaskUpper, core.imaskStep, true}};
}

LevelRule CTZ2kDocument::GetUartLevelRule() const {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  return PriorityLevelRule(config ? config->intc.bits : 0, false);
}

}  // namespace tz2100
