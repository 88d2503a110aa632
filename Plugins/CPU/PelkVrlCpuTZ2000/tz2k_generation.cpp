// Generation order and validation of the TZ2000: the private timer's lists
// run when it is used; its level follows the priority-bit rule, as the UART
// channels' do.
#include "chip_check.h"
#include "chip_generation.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

int CTZ2kDocument::Generate(const char* outputDir, QRINpLogCallback log) {
  const CTZ2kSettings* chip = GetTZ2kSettings();
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!chip || !config) return 0;
  const ORMEL::CQRINOrmelVrlINTC* intc = chip->GetIntcCategory();
  const ORMEL::CQRINOrmelVrlPTimer* timer = config->ptimer.enable ? chip->GetTimerCategory() : nullptr;
  const ORMEL::CQRINOrmelVrlUart* uart = AnyUartUsed(config->uarts) ? chip->GetUartCategory() : nullptr;
  RunChipGeneration(*chip, outputDir, log, intc ? &intc->driver : nullptr, timer ? &timer->driver : nullptr,
                    uart ? &uart->driver : nullptr);
  return 0;
}

bool CTZ2kDocument::Check(QRINpLogCallback log) {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!config) return true;
  // A bit count outside 1..8 allows no level at all.
  const LevelRule rule = PriorityLevelRule(config->intc.bits, true);
  return CheckChipSettings(log, {config->ptimer.enable, config->ptimer.level, rule}, config->uarts, rule);
}
