/*
 * Reads a named range from XML attributes, with 0 for an absent bound.
 */
#include "model/ormel/range.h"

#include "control_attributes.h"

namespace ORMEL {

CQRINOrmelRange::~CQRINOrmelRange() = default;

void CQRINOrmelRange::Parse(const Node& node, CQRINOrmelElement* parent) {
  m_parent = parent;
  m_name = GetAttribute(node.second, "name");
  // "<xmlattr>" is the property tree's key for attributes.
  m_lower = ReadInt(node.second, "<xmlattr>.lower", 0);
  m_upper = ReadInt(node.second, "<xmlattr>.upper", 0);
}

}  // namespace ORMEL
