/*
 * Supplies the part that the kernel records share: default values, copying, and the name,
 * externaluse and objname attributes. Derived records call SaveBase and LoadBase before handling
 * their own keys, and IsUnused when they are asked only to check a node. The two host flags are
 * reset and copied but not stored in the tree, so a load leaves them as they were.
 */
#include "model/kernel/kernel_obj_base.h"

#include "record_keys.h"

namespace Kernel {

using namespace RecordKeys;

CQRINKernelObjBase::CQRINKernelObjBase(const CQRINKernelObjBase& other) { CQRINKernelObjBase::Copy(other); }

CQRINKernelObjBase& CQRINKernelObjBase::operator=(const CQRINKernelObjBase& other) {
  if (this != &other) CQRINKernelObjBase::Copy(other);
  return *this;
}

CQRINKernelObjBase::~CQRINKernelObjBase() = default;

void CQRINKernelObjBase::Reset() {
  hostFlagA = 1;
  hostFlagB = 1;
  externaluse = false;
  name.Empty();
  objname.Empty();
}

void CQRINKernelObjBase::Save(boost::property_tree::ptree& node, bool /*symbolic*/) const { SaveBase(node); }

bool CQRINKernelObjBase::Load(const boost::property_tree::ptree& node, bool checkOnly) {
  // The base answers true to a check without looking at the node; the use flags are examined by
  // records that call IsUnused.
  if (!checkOnly) LoadBase(node);
  return true;
}

bool CQRINKernelObjBase::IsUnused(const boost::property_tree::ptree& node) const {
  // A missing or non-numeric flag counts as 0, so a node with none of the three is unused; a
  // single nonzero value makes it used.
  return GetInt(node, "net_use", 0) == 0 && GetInt(node, "devuse", 0) == 0 &&
         GetInt(node, "system_use", 0) == 0;
}

void CQRINKernelObjBase::Copy(const CQRINKernelObjBase& other) {
  hostFlagA = other.hostFlagA;
  hostFlagB = other.hostFlagB;
  externaluse = other.externaluse;
  name = other.name;
  objname = other.objname;
}

void CQRINKernelObjBase::SaveBase(boost::property_tree::ptree& node) const {
  PutText(node, "<xmlattr>.name", name);
  PutBool(node, "<xmlattr>.externaluse", externaluse);
  PutText(node, "<xmlattr>.objname", objname);
}

void CQRINKernelObjBase::LoadBase(const boost::property_tree::ptree& node) {
  name = GetText(node, "<xmlattr>.name", "");
  externaluse = GetBool(node, "<xmlattr>.externaluse", false);
  objname = GetText(node, "<xmlattr>.objname", "");
}

}  // namespace Kernel
