/*
 * Common part of the timer categories. Parsing collects interrupt entries, a driver record and
 * factory-made children; a table of control names and symbols then yields the control map on
 * demand.
 */
#include "model/ormel/timer_category.h"

namespace ORMEL {

CQRINOrmelTimerCategory::~CQRINOrmelTimerCategory() { CQRINOrmelTimerCategory::Clear(); }

void CQRINOrmelTimerCategory::Clear() {
  isrs.clear();
  driver.Clear();
  // The map holds bare element pointers, so it is emptied before the base class clears its part.
  controlMap.Clear();
  CQRINOrmelCategory::Clear();
}

void CQRINOrmelTimerCategory::Parse(const Node& node, CQRINOrmelElement* parent) {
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

CQRINOrmelUIContainer& CQRINOrmelTimerCategory::FilledControlMap(const ControlEntry* entries, size_t count) {
  // Controls that are not found get no entry; if none is found, the next call searches again.
  if (controlMap.IsEmpty()) {
    for (size_t i = 0; i < count; ++i)
      if (CQRINOrmelElement* control = FindControl(entries[i].symbol, entries[i].controlName))
        controlMap.Add(entries[i].controlName, control);
  }
  return controlMap;
}

Kernel::Vorel::CQRINIsr CQRINOrmelTimerCategory::FindIsr(const char* id) const {
  for (const Kernel::Vorel::CQRINIsr& isr : isrs)
    if (isr.id == id) return isr;
  // No match gives a default-constructed entry, not an error.
  return Kernel::Vorel::CQRINIsr();
}

}  // namespace ORMEL
