/*
 * Finds the interrupt-controller category and builds its default record, starting from the reset
 * values and replacing only what the controls provide.
 */
#include "intc_settings.h"

#include "control_values.h"

ORMEL::CQRINOrmelVrlINTC* FindIntcCategory(const ORMEL::CQRINOrmelElement& settings) {
  return dynamic_cast<ORMEL::CQRINOrmelVrlINTC*>(settings.FindChild("INTC"));
}

CIntc IntcDefaults(ORMEL::CQRINOrmelVrlINTC* category) {
  CIntc intc;
  if (category) {
    const ORMEL::CQRINOrmelUIContainer& map = category->GetControlMap();
    tz2k::TakeCheck(map, "IDC_CHK_INTC_USE", intc.enable);
    tz2k::TakePos(map, "IDC_ED_BITS", intc.bits);
  }
  return intc;
}
