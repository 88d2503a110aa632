// The Cortex-A9 private timer's category (Category named PrivateTimer): the
// kernel tick's ISR, its driver and the controls of the timer page.
#pragma once

#include <vector>

#include "model/cpu/device_driver.h"
#include "model/kernel/isr.h"
#include "model/ormel/category.h"
#include "model/ormel/ui_container.h"

namespace ORMEL {

class CQRINOrmelVrlPTimer : public CQRINOrmelCategory {
 public:
  static constexpr const char* kIsrId = "ID_ISR_PTIM";

  CQRINOrmelVrlPTimer() = default;
  ~CQRINOrmelVrlPTimer() override;

  void Clear() override;
  // Isr children become ISR records, Driver the driver; any other child goes
  // through the factory.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;

  // "IDC_CHK_PTIMER_USE", "IDC_ED_PTIMER_IMASK", "IDC_ED_PTIMER_CLK", looked
  // up while the map is empty.
  CQRINOrmelUIContainer& GetControlMap();
  // A copy of the ISR "ID_ISR_PTIM", or a default ISR record.
  Kernel::Vorel::CQRINIsr GetIsr() const;

  std::vector<Kernel::Vorel::CQRINIsr> isrs;
  CPU::CQRINDeviceDriver driver;
  CQRINOrmelUIContainer controlMap;
};

}  // namespace ORMEL
