// The description of a text box (tag TextBox); parsed and kept, read by
// nothing.
#pragma once

#include "model/ormel/element.h"

namespace ORMEL {

class CQRINOrmelTextBox : public CQRINOrmelElement {
 public:
  CQRINOrmelTextBox() = default;
  ~CQRINOrmelTextBox() override;

  CQRINOrmelTextBox* AsTextBox() override { return this; }
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  const CString& GetName() const override { return name; }

  CString name{"TextBox1"};
  bool enable = true;
  CString text;
};

}  // namespace ORMEL
