// The plug-in object of the TZ2000 library.
#pragma once

#include "cpubase/cpu_plugin_base.h"

namespace tz2000 {

class CPelkVrlCpuTZ2000 : public CPelkVrlCpuBase {
 public:
  static constexpr const char* kIdentifier = "{65FD2580-A1DD-4B36-90DE-E5F7EA9857AF}";

  // Creates the chip document and its model.
  CPelkVrlCpuTZ2000();
  ~CPelkVrlCpuTZ2000() override;

  void CreateDocument() override;
  void DeleteDocument() override;
  // The frame, then the core, interrupt-controller, private-timer and UART
  // pages; false when a page could not be added.
  bool BuildPages() override;
};

}  // namespace tz2000
