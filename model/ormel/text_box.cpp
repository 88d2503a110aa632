/*
 * Reads a text box's name, enabled state and text from XML attributes, with enabled as the
 * default.
 */
#include "model/ormel/text_box.h"

#include "control_attributes.h"

namespace ORMEL {

CQRINOrmelTextBox::~CQRINOrmelTextBox() = default;

void CQRINOrmelTextBox::Parse(const Node& node, CQRINOrmelElement* parent) {
  const boost::property_tree::ptree& tree = node.second;
  m_parent = parent;
  // Used when the element has no name attribute.
  name = GetAttribute(tree, "name", "TextBox1");
  enable = ReadFlag(tree, "enable", "true");
  text = GetAttribute(tree, "text");
}

}  // namespace ORMEL
