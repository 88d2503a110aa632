// The description of a check box (tag CheckBox); its data attribute is the
// element value.
#pragma once

#include "model/ormel/element.h"

class CButton;

namespace ORMEL {

class CQRINOrmelCheckBox : public CQRINOrmelElement {
 public:
  CQRINOrmelCheckBox();
  ~CQRINOrmelCheckBox() override;

  CQRINOrmelCheckBox* AsCheckBox() override { return this; }
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  const CString& GetName() const override { return name; }

  // Enables or disables the button by enable, then checks it by checked
  // (BM_SETCHECK). The text is not applied.
  void ApplyToControl(CButton* button) const;

  CString name{"CheckBox1"};
  bool enable = true;
  CString text;
  bool checked = false;
};

}  // namespace ORMEL
