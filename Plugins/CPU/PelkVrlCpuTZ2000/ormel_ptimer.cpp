/*
 * Ties the timer page's controls to their configuration keys and finds the tick's ISR by its fixed
 * identifier.
 */
#include "ormel_ptimer.h"

namespace ORMEL {
namespace {

// The settings and the timer page look the controls up by the first name, so a renamed control has
// to change there too.
const CQRINOrmelTimerCategory::ControlEntry kPTimerControls[] = {
    {"IDC_CHK_PTIMER_USE", "CFG_TIM_USE"},
    {"IDC_ED_PTIMER_IMASK", "CFG_TIM_IPL"},
    {"IDC_ED_PTIMER_CLK", "CFG_TIM_CLK"},
};

}  // namespace

CQRINOrmelVrlPTimer::~CQRINOrmelVrlPTimer() = default;

CQRINOrmelUIContainer& CQRINOrmelVrlPTimer::GetControlMap() { return FilledControlMap(kPTimerControls); }

Kernel::Vorel::CQRINIsr CQRINOrmelVrlPTimer::GetIsr() const { return FindIsr(kIsrId); }

}  // namespace ORMEL
