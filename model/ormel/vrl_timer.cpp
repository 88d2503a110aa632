/*
 * Supplies the timer's control table and interrupt naming to the lookups of the timer category
 * base class.
 */
#include "model/ormel/vrl_timer.h"

namespace ORMEL {
namespace {

const CQRINOrmelTimerCategory::ControlEntry kTimerControls[] = {
    {"IDC_CHK_USE", "CFG_TIM_USE"},
    {"IDC_CB_CH", "CFG_TIM_CH"},
    {"IDC_ED_IMASK", "CFG_TIM_IPL"},
    {"IDC_ED_CLKIN", "CFG_TIM_CLKIN"},
};

}  // namespace

CQRINOrmelVrlTimer::~CQRINOrmelVrlTimer() = default;

CQRINOrmelUIContainer& CQRINOrmelVrlTimer::GetControlMap() { return FilledControlMap(kTimerControls); }

Kernel::Vorel::CQRINIsr CQRINOrmelVrlTimer::GetIsr(int32_t channel) const {
  CString id;
  // Channel 3 looks up "ID_ISR_TIM3"; an unknown channel gets a default-constructed entry.
  id.Format("ID_ISR_TIM%d", channel);
  return FindIsr(id);
}

}  // namespace ORMEL
