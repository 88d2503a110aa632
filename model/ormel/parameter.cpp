/*
 * Reads a parameter's symbol and alias, then either its text or its child elements.
 */
#include "model/ormel/parameter.h"

namespace ORMEL {

CQRINOrmelParameter::~CQRINOrmelParameter() = default;

void CQRINOrmelParameter::Parse(const Node& node, CQRINOrmelElement* parent) {
  m_parent = parent;
  m_symbol = GetAttribute(node.second, "symbol");
  m_alias = GetAttribute(node.second, "alias");
  // With child elements present, m_value is not assigned.
  if (HasChildElements(node.second) == 0)
    m_value = node.second.data();
  else
    ParseChildren(node);
}

}  // namespace ORMEL
