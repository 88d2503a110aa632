// The checks that both chips make: the timer's interrupt level (by the
// chip's own rule) and each used UART channel's level, identifier and
// buffer levels; every violation is sent to the log as an error record.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/host_records.h"
#include "uart_record.h"

// The levels a rule allows: lower..upper in steps of step (no step test for
// a step of 0); none at all when allowsAny is false. The messages show the
// three bounds.
struct LevelRule {
  int32_t lower;
  int32_t upper;
  int32_t step;
  bool allowsAny;
};

// The priority values of the interrupt controller's bit count (16, 240, 16
// for 4 bits). A count outside 1..8 gives the bounds 0: with strict, no
// level is allowed then; otherwise a level of 0 lies inside them.
LevelRule PriorityLevelRule(int bits, bool strict);

// The timer's level, compared unsigned, when the timer is checked at all.
struct TimerLevelCheck {
  bool checked;
  int32_t level;
  LevelRule rule;
};

// Collects the messages (with the plug-in's resource module current), sends
// each as one error record in order, and answers true when there was none.
// UART levels are compared signed.
bool CheckChipSettings(QRINpLogCallback log, const TimerLevelCheck& timer, const std::vector<CUart>& uarts,
                       const LevelRule& uartRule);
