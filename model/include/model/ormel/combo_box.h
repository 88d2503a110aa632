// The description of a combo box (tag ComboBox) with its items.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ormel/element.h"

class CComboBox;

namespace ORMEL {

class CQRINOrmelComboBox : public CQRINOrmelElement {
 public:
  struct Item {
    CString text;       // validated UTF-8
    CString data{"0"};  // a number text
  };
  using Items = std::vector<Item>;

  CQRINOrmelComboBox() = default;
  ~CQRINOrmelComboBox() override;

  CQRINOrmelComboBox* AsComboBox() override { return this; }
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  const CString& GetName() const override { return name; }

  // Enable state, then the items in order (with their data when withData),
  // then the selection at selectedindex.
  void ApplyToControl(CComboBox* combo, bool withData) const;

  // The item's data by the "0x" rule.
  static uint32_t GetItemData(const Item& item);
  // The first item whose data, read as a signed 32-bit number (0 when it does
  // not fit), equals value; items.end() when none does.
  Items::const_iterator FindItemByData(int value) const;
  // The first item whose data text equals text byte for byte; items.end()
  // when none does.
  Items::const_iterator FindItemByText(const char* text) const;

  CString name{"ComboBox1"};
  bool enable = true;
  int selectedindex = 0;
  Items items{Item()};  // never empty
};

}  // namespace ORMEL
