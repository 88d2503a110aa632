/*
 * Reads an interrupt controller category, namely its driver record and factory-made children, and
 * offers two of its controls by name through a map built on first use.
 */
#include "model/ormel/vrl_intc.h"

namespace ORMEL {

CQRINOrmelVrlINTC::~CQRINOrmelVrlINTC() { CQRINOrmelVrlINTC::Clear(); }

void CQRINOrmelVrlINTC::Clear() {
  driver.Clear();
  controlMap.Clear();
  CQRINOrmelCategory::Clear();
}

void CQRINOrmelVrlINTC::Parse(const Node& node, CQRINOrmelElement* parent) {
  m_parent = parent;
  m_name = GetAttribute(node.second, "name");
  for (const Node& child : node.second) {
    if (child.first == "Driver")
      driver.Load(child.second);
    else
      ParseChildThroughFactory(child);
  }
}

CQRINOrmelUIContainer& CQRINOrmelVrlINTC::GetControlMap() {
  // The map is kept until Clear, so children added after it was filled do not appear in it.
  if (controlMap.IsEmpty()) {
    if (CQRINOrmelElement* use = FindControl("CFG_INTC_USE", "IDC_CHK_INTC_USE"))
      controlMap.Add("IDC_CHK_INTC_USE", use);
    if (CQRINOrmelElement* bits = FindControl("CFG_INTC_PRI_BITS", "IDC_ED_BITS"))
      controlMap.Add("IDC_ED_BITS", bits);
  }
  return controlMap;
}

}  // namespace ORMEL
