// A named pair of bounds (tag Range); parsed and kept, read by nothing.
#pragma once

#include <cstdint>

#include "model/ormel/element.h"

namespace ORMEL {

class CQRINOrmelRange : public CQRINOrmelElement {
 public:
  CQRINOrmelRange() = default;
  ~CQRINOrmelRange() override;

  CQRINOrmelRange* AsRange() override { return this; }
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  const CString& GetName() const override { return m_name; }

  int32_t GetLower() const { return m_lower; }
  int32_t GetUpper() const { return m_upper; }

 protected:
  CString m_name;
  int32_t m_lower = 0;
  int32_t m_upper = 0;
};

}  // namespace ORMEL
