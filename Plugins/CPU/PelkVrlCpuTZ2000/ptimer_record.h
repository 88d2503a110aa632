// The private timer's part of the project: use flag, interrupt level and
// input clock (element Timer below CPU).
#pragma once

#include <cstdint>

#include "afx/cstring.h"
#include "project_values.h"

namespace tz2000 {

class CPTimer {
 public:
  CPTimer() = default;
  CPTimer(const CPTimer&) = default;
  CPTimer& operator=(const CPTimer&) = default;
  virtual ~CPTimer() = default;

  virtual void Reset();
  // Every field from the Timer element, each with its default.
  virtual bool Load(const tz2k::Tree& node);
  virtual bool Save(tz2k::Tree& node) const;

  bool enable = true;
  CString name;  // read, never written
  int32_t level = 240;
  uint64_t clock = 200000000;  // Hz
};

}  // namespace tz2000
