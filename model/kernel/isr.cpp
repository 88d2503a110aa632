/*
 * Keeps an ISR record and converts it to and from a property tree node, the identifier as an
 * attribute and the other values as child elements. The fallbacks in Load repeat the values set by
 * Reset, so the two have to be changed together. Save can write the attribute bits as names for
 * symbolic output; Load turns such text into 0, so data meant to be loaded again needs the numeric
 * form.
 */
#include "model/kernel/isr.h"

#include "record_keys.h"

namespace Kernel {
namespace Vorel {

using namespace RecordKeys;

CQRINIsr::CQRINIsr() { CQRINIsr::Reset(); }

// The base is default-built because Copy also carries over the base fields.
CQRINIsr::CQRINIsr(const CQRINIsr& other) : CQRINKernelObjBase() { CQRINIsr::Copy(other); }

CQRINIsr& CQRINIsr::operator=(const CQRINIsr& other) {
  if (this != &other) CQRINIsr::Copy(other);
  return *this;
}

CQRINIsr::~CQRINIsr() = default;

void CQRINIsr::Reset() {
  CQRINKernelObjBase::Reset();
  id = "ID_ISR";
  atr = 0;
  exinf.Empty();
  intno = 0;
  isr = "isr_func";
  imask = 1;
}

CString CQRINIsr::SymbolicAttribute(uint32_t bits) {
  // One of the first two names is present in any case: 0 gives "TA_HLNG", while kAsm with kVpu
  // gives "TA_ASM | TA_VPU".
  CString text = (bits & kAsm) ? "TA_ASM" : "TA_HLNG";
  if (bits & kFpu) text += " | TA_FPU";
  if (bits & kVpu) text += " | TA_VPU";
  return text;
}

void CQRINIsr::Save(boost::property_tree::ptree& node, bool symbolic) const {
  SaveBase(node);
  PutText(node, "<xmlattr>.CFG_ISRID", id);
  PutUInt(node, "CFG_ISRINTNO", intno);
  PutText(node, "CFG_ISR", isr);
  PutText(node, "CFG_ISREXINF", exinf);
  PutUInt(node, "CFG_ISRIMASK", imask);
  if (symbolic)
    PutText(node, "CFG_ISRATR", SymbolicAttribute(atr));
  else
    PutUInt(node, "CFG_ISRATR", atr);
}

bool CQRINIsr::Load(const boost::property_tree::ptree& node, bool checkOnly) {
  if (checkOnly) return IsUnused(node);
  LoadBase(node);
  id = GetText(node, "<xmlattr>.CFG_ISRID", "ID_ISR");
  intno = GetUInt(node, "CFG_ISRINTNO", 0);
  isr = GetText(node, "CFG_ISR", "isr_func");
  exinf = GetText(node, "CFG_ISREXINF", "");
  imask = GetUInt(node, "CFG_ISRIMASK", 1);
  atr = GetUInt(node, "CFG_ISRATR", 0);
  return true;
}

void CQRINIsr::Copy(const CQRINIsr& other) {
  CQRINKernelObjBase::Copy(other);
  id = other.id;
  atr = other.atr;
  exinf = other.exinf;
  intno = other.intno;
  isr = other.isr;
  imask = other.imask;
}

}  // namespace Vorel
}  // namespace Kernel
