#include "ormel_ptimer.h"

namespace ORMEL {
namespace {

struct ControlEntry {
  const char* controlName;
  const char* symbol;
};

const ControlEntry kPTimerControls[] = {
    {"IDC_CHK_PTIMER_USE", "CFG_TIM_USE"},
    {"IDC_ED_PTIMER_IMASK", "CFG_TIM_IPL"},
    {"IDC_ED_PTIMER_CLK", "CFG_TIM_CLK"},
};

}  // namespace

CQRINOrmelVrlPTimer::~CQRINOrmelVrlPTimer() { CQRINOrmelVrlPTimer::Clear(); }

void CQRINOrmelVrlPTimer::Clear() {
  isrs.clear();
  driver.Clear();
  controlMap.Clear();
  CQRINOrmelCategory::Clear();
}

void CQRINOrmelVrlPTimer::Parse(const Node& node, CQRINOrmelElement* parent) {
  m_parent = parent;
  m_name = GetAttribute(node.second, "name");
  for (const Node& child : node.second) {
    if (child.first == "Isr") {
      Kernel::Vorel::CQRINIsr isr;
      isr.Load(child.second, false);
      isrs.push_back(isr);
    } else if (child.first == "Driver") {
      driver.Load(child.second);
    } else {
      ParseChildThroughFactory(child);
    }
  }
}

CQRINOrmelUIContainer& CQRINOrmelVrlPTimer::GetControlMap() {
  if (controlMap.IsEmpty()) {
    for (const ControlEntry& entry : kPTimerControls)
      if (CQRINOrmelElement* control = FindControl(entry.symbol, entry.controlName))
        controlMap.Add(entry.controlName, control);
  }
  return controlMap;
}

Kernel::Vorel::CQRINIsr CQRINOrmelVrlPTimer::GetIsr() const {
  for (const Kernel::Vorel::CQRINIsr& isr : isrs)
    if (isr.id == kIsrId) return isr;
  return Kernel::Vorel::CQRINIsr();
}

}  // namespace ORMEL
