// A CPU exception handler of one core (kind QRINP_KOBJ_EXC).
#pragma once

#include "model/kernel/kernel_obj_base.h"

namespace Kernel {
namespace Vorel {

class PELK_KERNEL_API CQRINExc : public CQRINKernelObjBase {
 public:
  CQRINExc();
  CQRINExc(uint32_t number, const char* type, const char* handler);
  CQRINExc(const CQRINExc& other);
  CQRINExc& operator=(const CQRINExc& other);
  ~CQRINExc() override;

  void Reset() override;
  // Attributes name, externaluse, objname, no, atr, type, hdr; symbolic has
  // no effect.
  void Save(boost::property_tree::ptree& node, bool symbolic) const override;
  bool Load(const boost::property_tree::ptree& node, bool checkOnly) override;
  using CQRINKernelObjBase::Copy;
  virtual void Copy(const CQRINExc& other);

  uint32_t no = 0;
  uint32_t atr = 0;
  CString hdr;
  CString type;
};

}  // namespace Vorel
}  // namespace Kernel
