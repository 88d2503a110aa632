/*
 * Reads a category's name and parent, then has the element factory build its children.
 */
#include "model/ormel/category.h"

namespace ORMEL {

CQRINOrmelCategory::~CQRINOrmelCategory() = default;

void CQRINOrmelCategory::Parse(const Node& node, CQRINOrmelElement* parent) {
  m_parent = parent;
  m_name = GetAttribute(node.second, "name");
  ParseChildren(node);
}

}  // namespace ORMEL
