// The TZ2000's own parts of the generation and the checks: the private
// timer's lists run when it is used, and its level follows the priority-bit
// rule, as the UART channels' do; a bit count outside 1..8 allows no level.
#include "chip_steps.h"
#include "tz2k_configs.h"
#include "tz2k_settings.h"

const CPU::CQRINDeviceDriver* TimerDriverToRun(const CTZ2kSettings& chip, const CTZ2kConfigs& config) {
  const ORMEL::CQRINOrmelVrlPTimer* timer = config.ptimer.enable ? chip.GetTimerCategory() : nullptr;
  return timer ? &timer->driver : nullptr;
}

TimerLevelCheck TimerLevelCheckOf(const CTZ2kConfigs& config) {
  return {config.ptimer.enable, config.ptimer.level, UartLevelRuleOf(config)};
}

LevelRule UartLevelRuleOf(const CTZ2kConfigs& config) { return PriorityLevelRule(config.intc.bits, true); }
