/*
 * Moves the interrupt controller's record to and from its project element; the load defaults equal
 * the member initialisers, so Reset gives the same values.
 */
#include "intc_record.h"

void CIntc::Reset() { *this = CIntc(); }

bool CIntc::Load(const tz2k::Tree& node) {
  name = tz2k::ReadText(node, "<xmlattr>.name", "");
  enable = tz2k::ReadBool(node, "<xmlattr>.enable", true);
  bits = tz2k::ReadInt(node, "CFG_INTC_PRI_BITS", 4);
  return true;
}

bool CIntc::Save(tz2k::Tree& node) const {
  tz2k::AddBool(node, "<xmlattr>.enable", enable);
  tz2k::AddInt(node, "CFG_INTC_PRI_BITS", bits);
  return true;
}
