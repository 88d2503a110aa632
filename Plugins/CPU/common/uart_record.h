// One UART channel's part of the project. The chip's traits say whether a
// channel has a clock setting (the TZ2000's have none).
#pragma once

#include <cstdint>

#include "afx/cstring.h"
#include "chip_traits.h"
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
  int32_t level = 224;
  int32_t txBuffer = 1024;
  int32_t rxBuffer = 1024;
  int32_t xoff = 768;
  int32_t xon = 128;
#if PELK_UART_HAS_CLOCK
  uint64_t clock = 24000000;  // Hz
#endif
  bool fifo = true;
  int32_t rxTrigger = 14;
  int32_t txTrigger = 2;
};
