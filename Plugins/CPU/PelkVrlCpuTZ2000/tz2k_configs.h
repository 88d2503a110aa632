// The TZ2000's configuration: the Cortex-A9 part (cores, interrupt
// controller, private timer) and the UART channels, with the project-file
// elements INTC, Timer and UART.
#pragma once

#include <vector>

#include "a9_configs.h"
#include "uart_record.h"

namespace tz2000 {

class CTZ2kSettings;

class CTZ2kConfigs : public CA9Configs {
 public:
  explicit CTZ2kConfigs(CTZ2kSettings* settings);
  ~CTZ2kConfigs() override;

  // Empties the cores and the UART list and resets the private timer.
  void Clear() override;
  // The Cortex-A9 part, then one UART record per "uart" count.
  void Init(CCortexARSettings* newSettings) override;
  bool LoadChipPart(const boost::property_tree::ptree& cpu) override;
  bool SaveChipPart(boost::property_tree::ptree& cpu, const char* flavour) override;

  CTZ2kSettings* GetTZ2kSettings() const;
  // The UART record at that position, or null.
  CUart* GetUart(int channel);
  const CUart* GetUart(int channel) const;

  std::vector<CUart> uarts;
};

}  // namespace tz2000
