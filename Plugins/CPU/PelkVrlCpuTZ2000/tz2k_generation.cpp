// The TZ2000's generation and checks: the order and the checks are the chip
// code's that both libraries share; the private timer's lists run when it is
// used, and its level follows the priority-bit rule, as the UART channels'
// do; a bit count outside 1..8 allows no level.
#include "chip_operations.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

namespace tz2000 {

int CTZ2kDocument::Generate(const char* outputDir, QRINpLogCallback log) {
  GenerateChipSources(*this, outputDir, log);
  return 0;
}

bool CTZ2kDocument::Check(QRINpLogCallback log) { return CheckChip(*this, log); }

const CPU::CQRINDeviceDriver* CTZ2kDocument::GetTimerDriverToRun() const {
  const CTZ2kSettings* chip = GetTZ2kSettings();
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  const ORMEL::CQRINOrmelVrlPTimer* timer =
      chip && config && config->ptimer.enable ? chip->GetTimerCategory() : nullptr;
  return timer ? &timer->driver : nullptr;
}

TimerLevelCheck CTZ2kDocument::GetTimerLevelCheck() const {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!config) return {false, 0, GetUartLevelRule()};
  return {config->ptimer.enable, config->ptimer.level, GetUartLevelRule()};
}

LevelRule CTZ2kDocument::GetUartLevelRule() const {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  return PriorityLevelRule(config ? config->intc.bits : 0, true);
}

}  // namespace tz2000
