// An element whose subtree is not read (tag Other); base of the chip entry.
#pragma once

#include "model/ormel/element.h"

namespace ORMEL {

class CQRINOrmelOther : public CQRINOrmelElement {
 public:
  CQRINOrmelOther() = default;
  ~CQRINOrmelOther() override;

  CQRINOrmelOther* AsOther() override { return this; }
  // Reads nothing: the name stays empty, the parent unset.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  const CString& GetName() const override { return m_name; }

 protected:
  CString m_name;
};

}  // namespace ORMEL
