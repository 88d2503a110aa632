/*
 * Reads a check box description from its attributes; the checked state and the data value are
 * independent of each other.
 */
#include "model/ormel/check_box.h"

#include "control_attributes.h"

namespace ORMEL {

// Matches the "data" fallback in Parse.
CQRINOrmelCheckBox::CQRINOrmelCheckBox() { m_value = "0"; }

CQRINOrmelCheckBox::~CQRINOrmelCheckBox() = default;

void CQRINOrmelCheckBox::Parse(const Node& node, CQRINOrmelElement* parent) {
  const boost::property_tree::ptree& tree = node.second;
  m_parent = parent;
  name = GetAttribute(tree, "name", "CheckBox1");
  enable = ReadFlag(tree, "enable", "true");
  text = GetAttribute(tree, "text");
  checked = ReadFlag(tree, "checked", "false");
  m_value = GetAttribute(tree, "data", "0");
}

}  // namespace ORMEL
