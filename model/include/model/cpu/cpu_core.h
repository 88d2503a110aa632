// Base of the CPU core records.
#pragma once

#include "afx/cstring.h"

namespace CPU {

class CQRINCpuCore {
 public:
  CQRINCpuCore() = default;
  // The derived records copy their own fields only; the name stays empty.
  CQRINCpuCore(const CQRINCpuCore&) {}
  CQRINCpuCore& operator=(const CQRINCpuCore&) { return *this; }
  virtual ~CQRINCpuCore();

  // Copies the name.
  virtual void Copy(const CQRINCpuCore& other);

  CString name;
};

}  // namespace CPU
