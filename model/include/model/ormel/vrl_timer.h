// The kernel timer's category (Category named Timer) with the ISRs of its
// channels.
#pragma once

#include <cstdint>
#include <vector>

#include "model/cpu/device_driver.h"
#include "model/kernel/isr.h"
#include "model/ormel/category.h"
#include "model/ormel/ui_container.h"

namespace ORMEL {

class CQRINOrmelVrlTimer : public CQRINOrmelCategory {
 public:
  CQRINOrmelVrlTimer() = default;
  ~CQRINOrmelVrlTimer() override;

  void Clear() override;
  // Isr children become ISR records, Driver the driver; any other child goes
  // through the factory.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;

  // "IDC_CHK_USE", "IDC_CB_CH", "IDC_ED_IMASK", "IDC_ED_CLKIN", looked up
  // while the map is empty.
  CQRINOrmelUIContainer& GetControlMap();
  // A copy of the ISR "ID_ISR_TIM<channel>", or a default ISR record.
  Kernel::Vorel::CQRINIsr GetIsr(int32_t channel) const;

  std::vector<Kernel::Vorel::CQRINIsr> isrs;
  CPU::CQRINDeviceDriver driver;
  CQRINOrmelUIContainer controlMap;
};

}  // namespace ORMEL
