#include "model/ormel/range.h"

namespace ORMEL {

CQRINOrmelRange::~CQRINOrmelRange() = default;

void CQRINOrmelRange::Parse(const Node& node, CQRINOrmelElement* parent) {
  m_parent = parent;
  m_name = GetAttribute(node.second, "name");
  m_lower = node.second.get<int32_t>("<xmlattr>.lower", 0);
  m_upper = node.second.get<int32_t>("<xmlattr>.upper", 0);
}

}  // namespace ORMEL
