// The description of a radio button (tag RadioButton); parsed and kept, read
// by nothing. Its data attribute is the element value.
#pragma once

#include "model/ormel/element.h"

namespace ORMEL {

class CQRINOrmelRadioButton : public CQRINOrmelElement {
 public:
  CQRINOrmelRadioButton() = default;
  ~CQRINOrmelRadioButton() override;

  CQRINOrmelRadioButton* AsRadioButton() override { return this; }
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  const CString& GetName() const override { return name; }

  CString name{"Radio1"};
  bool enable = true;
  CString text;
  bool checked = false;
};

}  // namespace ORMEL
