/*
 * Reads a pin's register flags on top of the ordinary parameter attributes and finds its function
 * list by the pin's position.
 */
#include "ormel_pin.h"

#include "framework/number_text.h"

namespace ORMEL {

// Larger numbers lose their upper bits: "0x1F" gives 31, but "300" gives 44.
uint8_t ReadPinFlagText(const char* text) { return static_cast<uint8_t>(NumberTextToUInt32(text) & 0xFF); }

COrmelPin::~COrmelPin() = default;

void COrmelPin::Parse(const Node& node, CQRINOrmelElement* parent) {
  CQRINOrmelParameter::Parse(node, parent);
  supsel = ReadPinFlagText(GetAttribute(node.second, "supsel", "0x01"));
  reset = ReadPinFlagText(GetAttribute(node.second, "reset", "0x00"));
}

CQRINOrmelComboBox* COrmelPin::GetFunctionCombo() const {
  CString key;
  key.Format("IDC_CB_FUNC%d", index);
  CQRINOrmelElement* child = FindChild(key);
  return child ? child->AsComboBox() : nullptr;
}

}  // namespace ORMEL
