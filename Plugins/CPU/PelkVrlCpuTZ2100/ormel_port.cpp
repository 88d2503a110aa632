#include "ormel_port.h"

namespace ORMEL {

COrmelPort::~COrmelPort() = default;

void COrmelPort::Parse(const Node& node, CQRINOrmelElement* parent) {
  m_parent = parent;
  m_name = GetAttribute(node.second, "name");
  pinCount = 0;
  for (const Node& child : node.second) {
    if (child.first == "Pin") {
      // Every Pin child takes a position, also one discarded as a duplicate.
      const int index = pinCount++;
      ParseAndAdopt(new COrmelPin(index), child);
    } else {
      ParseChildThroughFactory(child);
    }
  }
}

COrmelPin* COrmelPort::GetPin(int n) const {
  CString key;
  key.Format("CFG_P_%d", n);
  return dynamic_cast<COrmelPin*>(FindChild(key));
}

}  // namespace ORMEL
