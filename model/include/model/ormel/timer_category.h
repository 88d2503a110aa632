// What the kernel timers' categories share (the TZ2100's Timer and the
// Cortex-A9 private timer): the ISR records, the driver, and the control map
// filled from a table of control names and parameter symbols.
#pragma once

#include <vector>

#include "model/cpu/device_driver.h"
#include "model/kernel/isr.h"
#include "model/ormel/category.h"
#include "model/ormel/ui_container.h"

namespace ORMEL {

class CQRINOrmelTimerCategory : public CQRINOrmelCategory {
 public:
  // One control of the timer page: its name and its parameter's symbol.
  struct ControlEntry {
    const char* controlName;
    const char* symbol;
  };

  CQRINOrmelTimerCategory() = default;
  ~CQRINOrmelTimerCategory() override;

  void Clear() override;
  // Isr children become ISR records, Driver the driver; any other child goes
  // through the factory.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;

  std::vector<Kernel::Vorel::CQRINIsr> isrs;
  CPU::CQRINDeviceDriver driver;
  CQRINOrmelUIContainer controlMap;

 protected:
  // The control map; while it is empty, every entry whose control is found
  // is added first.
  template <size_t N>
  CQRINOrmelUIContainer& FilledControlMap(const ControlEntry (&entries)[N]) {
    return FilledControlMap(entries, N);
  }
  CQRINOrmelUIContainer& FilledControlMap(const ControlEntry* entries, size_t count);
  // A copy of the first ISR with that identifier, or a default ISR record.
  Kernel::Vorel::CQRINIsr FindIsr(const char* id) const;
};

}  // namespace ORMEL
