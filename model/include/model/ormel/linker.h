// One linker entry of a chip entry's core: the code and data areas for a
// target.
#pragma once

#include <cstdint>

#include "model/ormel/element.h"

namespace ORMEL {

class CQRINOrmelChipDual;

class CQRINOrmelLinker {
 public:
  CQRINOrmelLinker() = default;
  CQRINOrmelLinker(const CQRINOrmelLinker&) = default;
  CQRINOrmelLinker& operator=(const CQRINOrmelLinker&) = default;
  virtual ~CQRINOrmelLinker();

  // Reads a linker element: target and the four addresses by the "0x" rule.
  // The chip is not used.
  virtual void Parse(const Node& node, CQRINOrmelChipDual* chip);
  virtual void Clear();

  CString target;
  uint32_t code_start = 0;
  uint32_t code_end = 0;
  uint32_t data_start = 0;
  uint32_t data_end = 0;
};

}  // namespace ORMEL
