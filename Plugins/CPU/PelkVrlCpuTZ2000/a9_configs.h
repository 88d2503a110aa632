// The Cortex-A9 layer of a chip's configuration: the interrupt controller and
// the private timer, stored as the CPU element's INTC and Timer.
#pragma once

#include "cpubase/cortex_ar_configs.h"
#include "intc_record.h"
#include "ptimer_record.h"

namespace tz2000 {

class CA9Settings;

class CA9Configs : public CCortexARConfigs {
 public:
  explicit CA9Configs(CCortexARSettings* settings) : CCortexARConfigs(settings) {}
  ~CA9Configs() override;

  // Empties the cores and resets the private timer; the interrupt controller
  // keeps its values until the next settings load or project load.
  void Clear() override;
  // The family's cores, then both records from the settings' controls.
  void Init(CCortexARSettings* newSettings) override;
  // INTC and Timer, each with its load defaults when the element is missing.
  bool LoadChipPart(const boost::property_tree::ptree& cpu) override;
  bool SaveChipPart(boost::property_tree::ptree& cpu, const char* flavour) override;

  CA9Settings* GetA9Settings() const;

  CIntc intc;
  CPTimer ptimer;
};

}  // namespace tz2000
