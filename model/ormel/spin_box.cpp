#include "model/ormel/spin_box.h"

#include "control_attributes.h"

namespace ORMEL {

CQRINOrmelSpinBox::~CQRINOrmelSpinBox() = default;

void CQRINOrmelSpinBox::Parse(const Node& node, CQRINOrmelElement* parent) {
  const boost::property_tree::ptree& tree = node.second;
  m_parent = parent;
  name = GetAttribute(tree, "name", "SpinBox1");
  enable = ReadFlag(tree, "enable", "true");
  lower = tree.get<int32_t>("<xmlattr>.lower", 0);
  upper = tree.get<int32_t>("<xmlattr>.upper", 100);
  pos = tree.get<int32_t>("<xmlattr>.pos", 0);
  base = tree.get<int>("<xmlattr>.base", 10);
  accels.clear();
  for (const Node& child : tree) {
    if (child.first != "Accel") continue;
    Accel accel;
    accel.sec = child.second.get<uint32_t>("<xmlattr>.sec", 1000);
    accel.inc = child.second.get<uint32_t>("<xmlattr>.inc", 1);
    accels.push_back(accel);
  }
  if (accels.empty()) accels.push_back(Accel());
}

}  // namespace ORMEL
