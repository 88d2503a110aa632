// A configuration key (tag Parameter, keyed by its symbol): either a text
// value or the control descriptions of the page controls that edit it.
#pragma once

#include "model/ormel/element.h"

namespace ORMEL {

class CQRINOrmelParameter : public CQRINOrmelElement {
 public:
  CQRINOrmelParameter() = default;
  ~CQRINOrmelParameter() override;

  CQRINOrmelParameter* AsParameter() override { return this; }
  // Without child elements the node's text is the value; otherwise the
  // children are read and the value stays empty.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  const CString& GetName() const override { return m_symbol; }
  virtual const CString& GetAlias() const { return m_alias; }

 protected:
  CString m_symbol;
  CString m_alias;
};

}  // namespace ORMEL
