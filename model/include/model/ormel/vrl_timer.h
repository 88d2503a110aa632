// The kernel timer's category (Category named Timer) with the ISRs of its
// channels.
#pragma once

#include <cstdint>

#include "model/ormel/timer_category.h"

namespace ORMEL {

class CQRINOrmelVrlTimer : public CQRINOrmelTimerCategory {
 public:
  CQRINOrmelVrlTimer() = default;
  ~CQRINOrmelVrlTimer() override;

  // "IDC_CHK_USE", "IDC_CB_CH", "IDC_ED_IMASK", "IDC_ED_CLKIN", looked up
  // while the map is empty.
  CQRINOrmelUIContainer& GetControlMap();
  // A copy of the ISR "ID_ISR_TIM<channel>", or a default ISR record.
  Kernel::Vorel::CQRINIsr GetIsr(int32_t channel) const;
};

}  // namespace ORMEL
