// A device (kind QRINP_KOBJ_DEV).
#pragma once

#include "model/kernel/kernel_obj_base.h"

namespace Kernel {
namespace Vorel {

// Extends the kernel-object base with three texts and its own reset, save and load. Its Copy is a
// separate overload, not an override: called through a base reference, Copy transfers just the
// base fields.
class PELK_KERNEL_API CQRINDev : public CQRINKernelObjBase {
 public:
  CQRINDev();
  CQRINDev(const CQRINDev& other);
  CQRINDev& operator=(const CQRINDev& other);
  ~CQRINDev() override;

  void Reset() override;
  void Save(boost::property_tree::ptree& node, bool symbolic) const override;
  bool Load(const boost::property_tree::ptree& node, bool checkOnly) override;
  using CQRINKernelObjBase::Copy;
  virtual void Copy(const CQRINDev& other);

  CString id;
  CString devhdr;
  CString ctrblk;
};

}  // namespace Vorel
}  // namespace Kernel
