// The TZ2100's configuration: the cores of the family and the chip's
// peripherals (interrupt controller, cyclic timer, UART channels, GPIO
// ports), with their project-file elements INTC, Timer, UART and IO.
#pragma once

#include <vector>

#include "cpubase/cortex_ar_configs.h"
#include "gpio_ports.h"
#include "intc_record.h"
#include "timer_record.h"
#include "uart_record.h"

namespace tz2100 {

class CTZ2kSettings;

class CTZ2kConfigs : public CCortexARConfigs {
 public:
  explicit CTZ2kConfigs(CTZ2kSettings* settings);
  ~CTZ2kConfigs() override;

  // Empties the cores and the UART list, resets the timer, and brings the GPIO
  // ports back to their defaults so that no project's choices reach the next.
  void Clear() override;
  // The family's cores, then the peripheral records from the settings'
  // control descriptions, one UART record per "uart" count.
  void Init(CCortexARSettings* newSettings) override;
  bool LoadChipPart(const boost::property_tree::ptree& cpu) override;
  bool SaveChipPart(boost::property_tree::ptree& cpu, const char* flavour) override;

  CTZ2kSettings* GetTZ2kSettings() const;
  // The UART record at that position, or null.
  CUart* GetUart(int channel);
  const CUart* GetUart(int channel) const;

  CIntc intc;
  CTimer timer;
  std::vector<CUart> uarts;
  CGPIOPortSet ports;
};

}  // namespace tz2100
