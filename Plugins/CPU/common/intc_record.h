// The interrupt controller's part of the project: its use flag and the number
// of implemented priority bits.
#pragma once

#include "afx/cstring.h"
#include "project_values.h"

class CIntc {
 public:
  CIntc() = default;
  CIntc(const CIntc&) = default;
  CIntc& operator=(const CIntc&) = default;
  virtual ~CIntc() = default;

  virtual void Reset();
  // Every field from the INTC element, each with its load default.
  virtual bool Load(const tz2k::Tree& node);
  virtual bool Save(tz2k::Tree& node) const;

  bool enable = true;
  CString name;  // read, never written
  int bits = 4;
};
