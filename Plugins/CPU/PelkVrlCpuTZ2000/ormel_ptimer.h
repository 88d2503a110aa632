// The Cortex-A9 private timer's category (Category named PrivateTimer): the
// kernel tick's ISR, its driver and the controls of the timer page.
#pragma once

#include "model/ormel/timer_category.h"

namespace ORMEL {

class CQRINOrmelVrlPTimer : public CQRINOrmelTimerCategory {
 public:
  static constexpr const char* kIsrId = "ID_ISR_PTIM";

  CQRINOrmelVrlPTimer() = default;
  ~CQRINOrmelVrlPTimer() override;

  // "IDC_CHK_PTIMER_USE", "IDC_ED_PTIMER_IMASK", "IDC_ED_PTIMER_CLK", looked
  // up while the map is empty.
  CQRINOrmelUIContainer& GetControlMap();
  // A copy of the ISR "ID_ISR_PTIM", or a default ISR record.
  Kernel::Vorel::CQRINIsr GetIsr() const;
};

}  // namespace ORMEL
