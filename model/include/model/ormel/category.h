// A named group of elements (tags Category and SubCategory); base of every
// CPU and peripheral category.
#pragma once

#include "model/ormel/element.h"

namespace ORMEL {

class CQRINOrmelCategory : public CQRINOrmelElement {
 public:
  CQRINOrmelCategory() = default;
  ~CQRINOrmelCategory() override;

  CQRINOrmelCategory* AsCategory() override { return this; }
  // name from the attribute name, then the children through the factory.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  const CString& GetName() const override { return m_name; }

 protected:
  CString m_name;
};

}  // namespace ORMEL
