// Generation order and validation of the TZ2100: the cyclic timer's lists
// run when it is used; its level is bounded by the first core's
// interrupt-mask range.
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
  const ORMEL::CQRINOrmelVrlTimer* timer = config->timer.enable ? chip->GetTimerCategory() : nullptr;
  const ORMEL::CQRINOrmelVrlUart* uart = AnyUartUsed(config->uarts) ? chip->GetUartCategory() : nullptr;
  RunChipGeneration(*chip, outputDir, log, intc ? &intc->driver : nullptr, timer ? &timer->driver : nullptr,
                    uart ? &uart->driver : nullptr);
  return 0;
}

bool CTZ2kDocument::Check(QRINpLogCallback log) {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!config) return true;
  // Without a core there is no interrupt-mask range and no timer check.
  TimerLevelCheck timer{config->timer.enable && !config->cores.empty(), config->timer.level, {0, 0, 0, true}};
  if (timer.checked) {
    const CPU::Vorel::CQRINCpuCortexA& core = config->cores.front();
    timer.rule = {core.imaskLower, core.imaskUpper, core.imaskStep, true};
  }
  return CheckChipSettings(log, timer, config->uarts, PriorityLevelRule(config->intc.bits, false));
}
