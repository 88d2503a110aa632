/*
 * Moves a device record between memory and a property tree node: Load fills it, Save writes the
 * same three keys, and the base class handles the shared attributes. Reset and Load must agree on
 * the fallbacks "ID_DEV" and "dev_func", so that a node without those keys gives the values of a
 * new record.
 */
#include "model/kernel/dev.h"

#include "record_keys.h"

namespace Kernel {
namespace Vorel {

using namespace RecordKeys;

CQRINDev::CQRINDev() { CQRINDev::Reset(); }

CQRINDev::CQRINDev(const CQRINDev& other) : CQRINKernelObjBase() { CQRINDev::Copy(other); }

CQRINDev& CQRINDev::operator=(const CQRINDev& other) {
  if (this != &other) CQRINDev::Copy(other);
  return *this;
}

CQRINDev::~CQRINDev() = default;

void CQRINDev::Reset() {
  CQRINKernelObjBase::Reset();
  id = "ID_DEV";
  devhdr = "dev_func";
  ctrblk.Empty();
}

void CQRINDev::Save(boost::property_tree::ptree& node, bool /*symbolic*/) const {
  SaveBase(node);
  PutText(node, "<xmlattr>.CFG_DEVID", id);
  PutText(node, "CFG_CTRBLK", ctrblk);
  PutText(node, "CFG_DEVHDR", devhdr);
}

bool CQRINDev::Load(const boost::property_tree::ptree& node, bool checkOnly) {
  // With checkOnly nothing is stored and true means that the node's use flags are all 0.
  if (checkOnly) return IsUnused(node);
  LoadBase(node);
  id = GetText(node, "<xmlattr>.CFG_DEVID", "ID_DEV");
  devhdr = GetText(node, "CFG_DEVHDR", "dev_func");
  ctrblk = GetText(node, "CFG_CTRBLK", "");
  return true;
}

void CQRINDev::Copy(const CQRINDev& other) {
  CQRINKernelObjBase::Copy(other);
  id = other.id;
  devhdr = other.devhdr;
  ctrblk = other.ctrblk;
}

}  // namespace Vorel
}  // namespace Kernel
