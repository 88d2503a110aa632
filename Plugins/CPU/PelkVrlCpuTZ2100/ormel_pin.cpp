/*
 * Reads a pin's flag attributes into single bytes and finds the combo box of its functions by the
 * pin's position in the port.
 */
#include "ormel_pin.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "framework/number_text.h"

namespace ORMEL {

uint8_t ReadPinFlagText(const char* text) {
  if (!text) return 0;
  const bool hex = std::strncmp(text, "0x", 2) == 0 && IsHexString(text);
  const char* digits = hex ? text + 2 : text;
  while (!hex && (*digits == ' ' || *digits == '\t')) ++digits;
  // strtoull would accept a sign and negate the number, so "-1" would end as 255; here a signed
  // text reads as 0.
  if (*digits == '-' || *digits == '+') return 0;
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(digits, &end, hex ? 16 : 10);
  if (end == digits) return 0;
  // A number beyond 32 bits reads as the largest one, as an unsigned 32-bit
  // reading would.
  const uint32_t v = (errno == ERANGE || value > UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(value);
  // Higher bits are dropped: "300" is 0x12C and gives 0x2C, or 44. A number beyond 32 bits gives
  // 255.
  return static_cast<uint8_t>(v & 0xFF);
}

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
