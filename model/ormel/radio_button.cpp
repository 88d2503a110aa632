/*
 * Reads a radio button from its XML attributes, with enabled and unchecked as the defaults.
 */
#include "model/ormel/radio_button.h"

#include "control_attributes.h"

namespace ORMEL {

CQRINOrmelRadioButton::~CQRINOrmelRadioButton() = default;

void CQRINOrmelRadioButton::Parse(const Node& node, CQRINOrmelElement* parent) {
  const boost::property_tree::ptree& tree = node.second;
  m_parent = parent;
  name = GetAttribute(tree, "name", "Radio1");
  enable = ReadFlag(tree, "enable", "true");
  text = GetAttribute(tree, "text");
  checked = ReadFlag(tree, "checked", "false");
  // The value comes from the "data" attribute, not from the element's own text.
  m_value = GetAttribute(tree, "data");
}

}  // namespace ORMEL
