#include "model/ormel/vrl_timer.h"

namespace ORMEL {
namespace {

struct ControlEntry {
  const char* controlName;
  const char* symbol;
};

const ControlEntry kTimerControls[] = {
    {"IDC_CHK_USE", "CFG_TIM_USE"},
    {"IDC_CB_CH", "CFG_TIM_CH"},
    {"IDC_ED_IMASK", "CFG_TIM_IPL"},
    {"IDC_ED_CLKIN", "CFG_TIM_CLKIN"},
};

}  // namespace

CQRINOrmelVrlTimer::~CQRINOrmelVrlTimer() { CQRINOrmelVrlTimer::Clear(); }

void CQRINOrmelVrlTimer::Clear() {
  isrs.clear();
  driver.Clear();
  controlMap.Clear();
  CQRINOrmelCategory::Clear();
}

void CQRINOrmelVrlTimer::Parse(const Node& node, CQRINOrmelElement* parent) {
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

CQRINOrmelUIContainer& CQRINOrmelVrlTimer::GetControlMap() {
  if (controlMap.IsEmpty()) {
    for (const ControlEntry& entry : kTimerControls)
      if (CQRINOrmelElement* control = FindControl(entry.symbol, entry.controlName))
        controlMap.Add(entry.controlName, control);
  }
  return controlMap;
}

Kernel::Vorel::CQRINIsr CQRINOrmelVrlTimer::GetIsr(int32_t channel) const {
  CString id;
  id.Format("ID_ISR_TIM%d", channel);
  for (const Kernel::Vorel::CQRINIsr& isr : isrs)
    if (isr.id == id) return isr;
  return Kernel::Vorel::CQRINIsr();
}

}  // namespace ORMEL
