// The GPIO part of the project: for each of the eight ports the function
// (pin descriptor) and the register bytes of its sixteen pins.
#pragma once

#include <cstdint>

#include "afx/cstring.h"
#include "project_values.h"

namespace tz2100 {

class CGPIOPort {
 public:
  static constexpr int kPinCount = 16;
  static constexpr const char* kDefaultDescriptor = "1_0x00000000_255_255";

  CGPIOPort() { SetDefaults(); }
  CGPIOPort(const CGPIOPort&) = default;
  CGPIOPort& operator=(const CGPIOPort&) = default;
  virtual ~CGPIOPort() = default;

  // One GPIO element: its CFG_PSEL children fill the pins by position.
  virtual bool Load(const tz2k::Tree& node);
  void SetDefaults();

  CString pins[kPinCount];
  uint8_t pdr[kPinCount];
  uint8_t podr[kPinCount];
  uint8_t pcr[kPinCount];
  uint8_t ien[kPinCount];
  uint8_t cds[kPinCount];
  uint8_t imask[kPinCount];
  uint8_t intev[kPinCount];
  uint8_t intse[kPinCount];
  uint8_t intbe[kPinCount];
};

class CGPIOPortSet {
 public:
  static constexpr int kPortCount = 8;

  CGPIOPortSet() = default;
  CGPIOPortSet(const CGPIOPortSet&) = default;
  CGPIOPortSet& operator=(const CGPIOPortSet&) = default;
  virtual ~CGPIOPortSet() = default;

  // The IO element: up to eight GPIO elements, each naming its port by m.
  virtual bool Load(const tz2k::Tree& io);
  // As many ports as the plug-in's chip settings count "gpio", at most 8.
  virtual bool Save(tz2k::Tree& io) const;
  // The first count ports (at most 8) into the IO element.
  void SavePorts(tz2k::Tree& io, int count) const;

  void SetDefaults();

  // The pin's descriptor; empty for a port or pin out of range.
  CString GetPinText(int port, int pin) const;
  // The pin, or null for a port or pin out of range.
  CGPIOPort* GetPort(int port);
  const CGPIOPort* GetPort(int port) const;

  CGPIOPort ports[kPortCount];
};

// The number of GPIO ports that the plug-in's chip settings name; 0 while
// the plug-in has no chip document.
int GetSavedGpioPortCount();

}  // namespace tz2100
