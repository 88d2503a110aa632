// An event flag (kind QRINP_KOBJ_FLG).
#pragma once

#include "model/kernel/kernel_obj_base.h"

namespace Kernel {
namespace Vorel {

class PELK_KERNEL_API CQRINEventFlag : public CQRINKernelObjBase {
 public:
  // Attribute bits: TA_TPRI (clear: TA_TFIFO), TA_WMUL (clear: TA_WSGL), TA_CLR.
  static constexpr uint32_t kTpri = 0x01;
  static constexpr uint32_t kWmul = 0x02;
  static constexpr uint32_t kClr = 0x04;

  CQRINEventFlag();
  CQRINEventFlag(const CQRINEventFlag& other);
  CQRINEventFlag& operator=(const CQRINEventFlag& other);
  ~CQRINEventFlag() override;

  void Reset() override;
  // The pattern is written "0x" and lower-case hexadecimal digits.
  void Save(boost::property_tree::ptree& node, bool symbolic) const override;
  bool Load(const boost::property_tree::ptree& node, bool checkOnly) override;
  using CQRINKernelObjBase::Copy;
  virtual void Copy(const CQRINEventFlag& other);

  // The symbolic form of attribute bits, e.g. "TA_TPRI | TA_WSGL ".
  static CString SymbolicAttribute(uint32_t atr);

  CString id{"ID_FLG"};
  uint32_t atr = 0;
  uint32_t iflgptn = 0;
};

}  // namespace Vorel
}  // namespace Kernel
