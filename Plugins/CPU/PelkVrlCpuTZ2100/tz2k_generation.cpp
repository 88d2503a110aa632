// The TZ2100's own parts of the generation and the checks: the cyclic
// timer's lists run when it is used, and its level is bounded by the first
// core's interrupt-mask range.
#include "chip_steps.h"
#include "tz2k_configs.h"
#include "tz2k_settings.h"

const CPU::CQRINDeviceDriver* TimerDriverToRun(const CTZ2kSettings& chip, const CTZ2kConfigs& config) {
  const ORMEL::CQRINOrmelVrlTimer* timer = config.timer.enable ? chip.GetTimerCategory() : nullptr;
  return timer ? &timer->driver : nullptr;
}

TimerLevelCheck TimerLevelCheckOf(const CTZ2kConfigs& config) {
  // Without a core there is no interrupt-mask range and no timer check.
  if (!config.timer.enable || config.cores.empty()) return {false, config.timer.level, {0, 0, 0, true}};
  const CPU::Vorel::CQRINCpuCortexA& core = config.cores.front();
  return {true, config.timer.level, {core.imaskLower, core.imaskUpper, core.imaskStep, true}};
}

LevelRule UartLevelRuleOf(const CTZ2kConfigs& config) { return PriorityLevelRule(config.intc.bits, false); }
