/*
 * Reads a combo box description and finds its items. Item data stays as text and is converted at
 * each use, so the lookups can match it either as a number or literally.
 */
#include "model/ormel/combo_box.h"

#include <algorithm>

#include "../text/utf8_text.h"
#include "control_attributes.h"
#include "framework/number_text.h"

namespace ORMEL {

CQRINOrmelComboBox::~CQRINOrmelComboBox() = default;

void CQRINOrmelComboBox::Parse(const Node& node, CQRINOrmelElement* parent) {
  const boost::property_tree::ptree& tree = node.second;
  m_parent = parent;
  name = GetAttribute(tree, "name", "ComboBox1");
  enable = ReadFlag(tree, "enable", "true");
  selectedindex = ReadInt(tree, "<xmlattr>.selectedindex", 0);
  items.clear();
  for (const Node& child : tree) {
    if (child.first != "Item") continue;
    Item item;
    item.text = PelkModelText::ValidUtf8Copy(GetAttribute(child.second, "text").str());
    item.data = GetAttribute(child.second, "data", "0");
    items.push_back(item);
  }
  // After Parse the list holds at least one item, a default one if the node has none.
  if (items.empty()) items.push_back(Item());
}

uint32_t CQRINOrmelComboBox::GetItemData(const Item& item) { return NumberTextToUInt32(item.data); }

// Compares by value, so data "0x10" and "16" both match 16; the first such item is returned, else
// items.end().
CQRINOrmelComboBox::Items::const_iterator CQRINOrmelComboBox::FindItemByData(int value) const {
  return std::find_if(items.begin(), items.end(),
                      [value](const Item& item) { return NumberTextToInt32(item.data) == value; });
}

// Matches the item's data byte for byte, not its displayed text: "16" does not find "0x10".
CQRINOrmelComboBox::Items::const_iterator CQRINOrmelComboBox::FindItemByText(const char* text) const {
  const CString wanted(text);
  return std::find_if(items.begin(), items.end(),
                      [&wanted](const Item& item) { return item.data == wanted; });
}

}  // namespace ORMEL
