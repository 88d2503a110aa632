// The TZ2000's settings: the chip entry and the categories of its settings
// file (cores, interrupt controller, private timer, UART channels). The
// TZ2000 has no GPIO settings file.
#pragma once

#include "a9_settings.h"
#include "model/ormel/ui_container.h"
#include "model/ormel/vrl_uart.h"
#include "uart_record.h"

namespace tz2000 {

class CTZ2kSettings : public CA9Settings {
 public:
  CTZ2kSettings() = default;
  ~CTZ2kSettings() override;

  // The chip entry of the plug-in's chip from chips, then the categories of
  // Configurations, UART among them.
  void ParseConfigurations(const boost::property_tree::ptree& tree) override;

  ORMEL::CQRINOrmelVrlUart* GetUartCategory() const;
  // The UART channel at that position of the category's list, or null.
  ORMEL::CQRINOrmelVrlUart::Channel* GetUartChannel(int channel) const;
  // The reset record with what the channel's controls and identifier give.
  CUart GetUartDefaults(int channel) const;
  // The channel's control map, or the shared empty one for a missing channel.
  ORMEL::CQRINOrmelUIContainer& GetUartControlMap(int channel) const;

  // The map answered for channels that the settings lack; never filled (the
  // one the shared chip code answers, EmptyUartControlMap).
  static ORMEL::CQRINOrmelUIContainer& s_emptyControlMap;
};

}  // namespace tz2000
