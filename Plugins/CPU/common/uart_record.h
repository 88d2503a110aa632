// One UART channel's part of the project. The record has one layout for
// every chip; the chip's traits say whether the clock is read and written
// (the TZ2000's channels have none: there it keeps its reset value).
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
  // A UART element read with the load defaults (the identifier "DID_UART");
  // "CFG_UART_CLK" only where the chip's channels have a clock.
  virtual bool Load(const tz2k::Tree& node, const ChipTraits& chip);
  // Writes enable and the values (the clock as for Load); the caller has set
  // the name attribute.
  virtual bool Save(tz2k::Tree& node, const ChipTraits& chip) const;

  bool enable = false;
  CString id;
  CString name;
  int32_t level = 224;
  int32_t txBuffer = 1024;
  int32_t rxBuffer = 1024;
  int32_t xoff = 768;
  int32_t xon = 128;
  uint64_t clock = 24000000;  // Hz; see ChipTraits::uartHasClock
  bool fifo = true;
  int32_t rxTrigger = 14;
  int32_t txTrigger = 2;
};
