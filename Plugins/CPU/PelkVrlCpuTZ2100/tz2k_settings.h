// The TZ2100's settings: the chip entry and categories of its settings file
// (cores, interrupt controller, cyclic timer, UART channels) and the GPIO
// settings file that it names.
#pragma once

#include "cpubase/cortex_ar_settings.h"
#include "gpio_settings.h"
#include "intc_record.h"
#include "model/ormel/ui_container.h"
#include "model/ormel/vrl_intc.h"
#include "model/ormel/vrl_timer.h"
#include "model/ormel/vrl_uart.h"
#include "timer_record.h"
#include "uart_record.h"

namespace tz2100 {

class CTZ2kSettings : public CCortexARSettings {
 public:
  CTZ2kSettings() = default;
  ~CTZ2kSettings() override;

  // The chip entry of the plug-in's chip from chips, then the categories of
  // Configurations.
  void ParseConfigurations(const boost::property_tree::ptree& tree) override;
  // The GPIO settings file beside the settings file, when the chip has GPIO.
  bool LoadExtraFile(const char* settingsPath) override;

  ORMEL::CQRINOrmelVrlINTC* GetIntcCategory() const;
  ORMEL::CQRINOrmelVrlTimer* GetTimerCategory() const;
  ORMEL::CQRINOrmelVrlUart* GetUartCategory() const;
  // The UART channel at that position of the category's list, or null.
  ORMEL::CQRINOrmelVrlUart::Channel* GetUartChannel(int channel) const;

  // Records with the fixed defaults replaced by what the control
  // descriptions give.
  CIntc GetIntcDefaults() const;
  CTimer GetTimerDefaults() const;
  CUart GetUartDefaults(int channel) const;
  // The channel's control map, or the shared empty one for a missing channel.
  ORMEL::CQRINOrmelUIContainer& GetUartControlMap(int channel) const;

  const CGPIOSettings& GetGpioSettings() const { return m_gpio; }

  // The map answered for channels that the settings lack; never filled (the
  // one the shared chip code answers, EmptyUartControlMap).
  static ORMEL::CQRINOrmelUIContainer& s_emptyControlMap;

 protected:
  // The chip name that the host gave the plug-in at start.
  virtual CString GetPluginChipName() const;

 private:
  CGPIOSettings m_gpio;
};

}  // namespace tz2100
