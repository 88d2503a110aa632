// One UART channel's part of the project.
#pragma once

#include <cstdint>

#include "afx/cstring.h"
#include "project_values.h"

class CUart {
 public:
  CUart() = default;
  CUart(const CUart&) = default;
  CUart& operator=(const CUart&) = default;
  virtual ~CUart() = default;

  virtual void Reset();
  // A UART element read with the load defaults (the identifier "DID_UART").
  virtual bool Load(const tz2k::Tree& node);
  // Writes enable and the values; the caller has set the name attribute.
  virtual bool Save(tz2k::Tree& node) const;

  bool enable = false;
  CString id;
  CString name;
  int level = 224;
  int txBuffer = 1024;
  int rxBuffer = 1024;
  int xoff = 768;
  int xon = 128;
  uint64_t clock = 24000000;  // Hz
  bool fifo = true;
  int rxTrigger = 14;
  int txTrigger = 2;
};
