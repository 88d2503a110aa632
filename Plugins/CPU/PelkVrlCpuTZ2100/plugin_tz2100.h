// The plug-in object of the TZ2100 library.
#pragma once

#include "cpubase/cpu_plugin_base.h"

namespace tz2100 {

class CPelkVrlCpuTZ2100 : public CPelkVrlCpuBase {
 public:
  static constexpr const char* kIdentifier = "{3A669B5B-A6BA-48ED-86DE-FCF3276F69EE}";

  // Creates the chip document and its model.
  CPelkVrlCpuTZ2100();
  ~CPelkVrlCpuTZ2100() override;

  void CreateDocument() override;
  void DeleteDocument() override;
  // The core, interrupt-controller, timer, UART and GPIO pages.
  bool BuildPages() override;
};

}  // namespace tz2100
