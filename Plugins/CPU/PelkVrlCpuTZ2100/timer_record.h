// The cyclic timer's part of the project: use flag, channel, interrupt level
// and input clock.
#pragma once

#include <cstdint>

#include "afx/cstring.h"
#include "project_values.h"

namespace tz2100 {

class CTimer {
 public:
  CTimer() = default;
  CTimer(const CTimer&) = default;
  CTimer& operator=(const CTimer&) = default;
  virtual ~CTimer() = default;

  virtual void Reset();
  virtual bool Load(const tz2k::Tree& node);
  virtual bool Save(tz2k::Tree& node) const;

  bool enable = true;
  CString name;  // read, never written
  int channel = 0;
  int level = 224;
  uint64_t clock = 24000000;  // Hz
};

}  // namespace tz2100
