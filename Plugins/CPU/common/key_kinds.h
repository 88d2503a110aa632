// Which answering operation a configuration key can belong to, told from
// its first characters: a query then reaches that operation without being
// offered to the others, each of which would turn it away.
#pragma once

#include "param_answer.h"

enum class KeyKind {
  kCpu,   // "CFG_CPU..." and the family's per-core keys ("CFG_INTNO...", "CFG_IMASK_...", "CFG_LOWPOWER_...")
  kIntc,  // "CFG_INTC_..."
  kTimer,  // "CFG_TIM_..."
  kUart,   // "CFG_UART..." and "CFG_PERIPH_UART..."
  kGpio,   // "CFG_GPIO_..."
  kOther,  // anything else: the family's extra key or a key of the host
};

inline KeyKind KindOfKey(const char* name) {
  if (!StartsWith(name, "CFG_")) return KeyKind::kOther;
  const char* rest = name + 4;
  switch (rest[0]) {
    case 'C':
      return StartsWith(rest, "CPU") ? KeyKind::kCpu : KeyKind::kOther;
    case 'I':
      return StartsWith(rest, "INTC_") ? KeyKind::kIntc : KeyKind::kCpu;
    case 'L':
      return KeyKind::kCpu;
    case 'T':
      return StartsWith(rest, "TIM_") ? KeyKind::kTimer : KeyKind::kOther;
    case 'U':
      return StartsWith(rest, "UART") ? KeyKind::kUart : KeyKind::kOther;
    case 'P':
      return StartsWith(rest, "PERIPH_UART") ? KeyKind::kUart : KeyKind::kOther;
    case 'G':
      return StartsWith(rest, "GPIO_") ? KeyKind::kGpio : KeyKind::kOther;
    default:
      return KeyKind::kOther;
  }
}
