/*
 * Keeps one event flag record and moves it to and from its property tree node. Reset, Save, Load
 * and Copy each let the base class handle its part before the id, attribute bits and pattern. Keys
 * missing on Load fall back to the same values that Reset sets.
 */
#include "model/kernel/event_flag.h"

#include "framework/number_text.h"
#include "record_keys.h"

namespace Kernel {
namespace Vorel {

using namespace RecordKeys;

CQRINEventFlag::CQRINEventFlag() = default;

// The base part starts out default-constructed and Copy then fills it, so a field added to the
// record needs its line in Copy.
CQRINEventFlag::CQRINEventFlag(const CQRINEventFlag& other) : CQRINKernelObjBase() {
  CQRINEventFlag::Copy(other);
}

CQRINEventFlag& CQRINEventFlag::operator=(const CQRINEventFlag& other) {
  if (this != &other) CQRINEventFlag::Copy(other);
  return *this;
}

CQRINEventFlag::~CQRINEventFlag() = default;

void CQRINEventFlag::Reset() {
  CQRINKernelObjBase::Reset();
  id = "ID_FLG";
  atr = 0;
  iflgptn = 0;
}

// A clear bit has a name too, so with only kWmul set the text is "TA_TFIFO | TA_WMUL ".
CString CQRINEventFlag::SymbolicAttribute(uint32_t bits) {
  CString text = (bits & kTpri) ? "TA_TPRI " : "TA_TFIFO ";
  text += (bits & kWmul) ? "| TA_WMUL " : "| TA_WSGL ";
  if (bits & kClr) text += "| TA_CLR";
  return text;
}

void CQRINEventFlag::Save(boost::property_tree::ptree& node, bool symbolic) const {
  SaveBase(node);
  PutText(node, "<xmlattr>.CFG_FLGID", id);
  if (symbolic)
    PutText(node, "CFG_FLGATR", SymbolicAttribute(atr));
  else
    PutUInt(node, "CFG_FLGATR", atr);
  // The prefix lets Load read the digits as hexadecimal: 10 is stored as "0xa".
  CString pattern;
  pattern.Format("0x%x", iflgptn);
  PutText(node, "CFG_IFLGPTN", pattern);
}

bool CQRINEventFlag::Load(const boost::property_tree::ptree& node, bool checkOnly) {
  if (checkOnly) return IsUnused(node);
  LoadBase(node);
  id = GetText(node, "<xmlattr>.CFG_FLGID", "ID_FLG");
  // The pattern alone follows the "0x" rule, from its leading digits.
  iflgptn = NumberTextToUInt32(node.get<std::string>("CFG_IFLGPTN", "0").c_str());
  atr = GetUInt(node, "CFG_FLGATR", 0);
  return true;
}

void CQRINEventFlag::Copy(const CQRINEventFlag& other) {
  CQRINKernelObjBase::Copy(other);
  id = other.id;
  atr = other.atr;
  iflgptn = other.iflgptn;
}

}  // namespace Vorel
}  // namespace Kernel
