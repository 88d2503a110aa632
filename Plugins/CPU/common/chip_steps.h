// The parts of the generation and the checks that each chip gives itself;
// the rest is the chip code that both libraries share (chip_document.cpp).
#pragma once

#include "chip_check.h"

class CTZ2kSettings;
class CTZ2kConfigs;
namespace CPU {
class CQRINDeviceDriver;
}

// The timer's driver lists when the timer is used, else null.
const CPU::CQRINDeviceDriver* TimerDriverToRun(const CTZ2kSettings& chip, const CTZ2kConfigs& config);
// Whether and by which rule the timer's level is checked.
TimerLevelCheck TimerLevelCheckOf(const CTZ2kConfigs& config);
// The levels a used UART channel may have.
LevelRule UartLevelRuleOf(const CTZ2kConfigs& config);
