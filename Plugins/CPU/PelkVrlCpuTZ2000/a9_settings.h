// The Cortex-A9 layer of a chip's settings: the lookups of the interrupt
// controller's and the private timer's categories and the record defaults
// that their control descriptions give.
#pragma once

#include "cpubase/cortex_ar_settings.h"
#include "intc_record.h"
#include "model/ormel/vrl_intc.h"
#include "ormel_ptimer.h"
#include "ptimer_record.h"

namespace tz2000 {

class CA9Settings : public CCortexARSettings {
 public:
  CA9Settings() = default;
  ~CA9Settings() override;

  // The cores, the interrupt controller and the private timer; the chip
  // settings replace it with their own category list.
  void ParseConfigurations(const boost::property_tree::ptree& tree) override;

  ORMEL::CQRINOrmelVrlINTC* GetIntcCategory() const;
  CIntc GetIntcDefaults() const;
  ORMEL::CQRINOrmelVrlPTimer* GetTimerCategory() const;
  CPTimer GetTimerDefaults() const;

 protected:
  // The chip name that the host gave the plug-in at start.
  virtual CString GetPluginChipName() const;
};

}  // namespace tz2000
