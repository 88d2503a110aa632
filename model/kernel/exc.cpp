/*
 * Keeps an exception record whose own four values are stored as XML attributes of the node, next
 * to the shared ones that the base class writes. Load and Reset use the same fallbacks, 0 and
 * empty text, so missing attributes leave no trace of earlier contents.
 */
#include "model/kernel/exc.h"

#include "record_keys.h"

namespace Kernel {
namespace Vorel {

using namespace RecordKeys;

CQRINExc::CQRINExc() { CQRINExc::Reset(); }

CQRINExc::CQRINExc(uint32_t number, const char* type_, const char* handler) {
  // Reset comes first because the arguments cover three fields only; atr and the base fields need
  // their defaults, and a later Reset would wipe the arguments.
  CQRINExc::Reset();
  no = number;
  type = type_;
  hdr = handler;
}

CQRINExc::CQRINExc(const CQRINExc& other) : CQRINKernelObjBase() { CQRINExc::Copy(other); }

CQRINExc& CQRINExc::operator=(const CQRINExc& other) {
  if (this != &other) CQRINExc::Copy(other);
  return *this;
}

CQRINExc::~CQRINExc() = default;

void CQRINExc::Reset() {
  CQRINKernelObjBase::Reset();
  no = 0;
  atr = 0;
  hdr.Empty();
  type.Empty();
}

void CQRINExc::Save(boost::property_tree::ptree& node, bool /*symbolic*/) const {
  SaveBase(node);
  PutUInt(node, "<xmlattr>.no", no);
  PutUInt(node, "<xmlattr>.atr", atr);
  PutText(node, "<xmlattr>.type", type);
  PutText(node, "<xmlattr>.hdr", hdr);
}

bool CQRINExc::Load(const boost::property_tree::ptree& node, bool checkOnly) {
  // The check leaves the record untouched; its result tells whether the node is unused.
  if (checkOnly) return IsUnused(node);
  LoadBase(node);
  no = GetUInt(node, "<xmlattr>.no", 0);
  atr = GetUInt(node, "<xmlattr>.atr", 0);
  type = GetText(node, "<xmlattr>.type", "");
  hdr = GetText(node, "<xmlattr>.hdr", "");
  return true;
}

void CQRINExc::Copy(const CQRINExc& other) {
  CQRINKernelObjBase::Copy(other);
  no = other.no;
  atr = other.atr;
  hdr = other.hdr;
  type = other.type;
}

}  // namespace Vorel
}  // namespace Kernel
