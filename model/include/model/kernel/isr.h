// An interrupt service routine (kind QRINP_KOBJ_ISR).
#pragma once

#include "model/kernel/kernel_obj_base.h"

namespace Kernel {
namespace Vorel {

class PELK_KERNEL_API CQRINIsr : public CQRINKernelObjBase {
 public:
  // Attribute bits: TA_ASM (clear: TA_HLNG), TA_FPU, TA_VPU.
  static constexpr uint32_t kAsm = 0x01;
  static constexpr uint32_t kFpu = 0x40;
  static constexpr uint32_t kVpu = 0x80;

  CQRINIsr();
  CQRINIsr(const CQRINIsr& other);
  CQRINIsr& operator=(const CQRINIsr& other);
  ~CQRINIsr() override;

  void Reset() override;
  void Save(boost::property_tree::ptree& node, bool symbolic) const override;
  bool Load(const boost::property_tree::ptree& node, bool checkOnly) override;
  using CQRINKernelObjBase::Copy;
  virtual void Copy(const CQRINIsr& other);

  // The symbolic form of attribute bits, e.g. "TA_ASM | TA_FPU".
  static CString SymbolicAttribute(uint32_t atr);

  CString id;
  uint32_t atr = 0;
  CString exinf;
  uint32_t intno = 0;
  CString isr;
  uint32_t imask = 1;
};

}  // namespace Vorel
}  // namespace Kernel
