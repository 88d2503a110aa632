// One pin of a GPIO port in the GPIO settings file (tag Pin, keyed by its
// symbol "CFG_P_<n>"): the choices of its function and its register flags.
#pragma once

#include <cstdint>

#include "model/ormel/combo_box.h"
#include "model/ormel/parameter.h"

namespace ORMEL {

class COrmelPin : public CQRINOrmelParameter {
 public:
  // Bit of supsel that lets the user choose the pin's pull resistor.
  static constexpr uint8_t kPullSelectable = 0x10;

  explicit COrmelPin(int pinIndex) : index(pinIndex) {}
  ~COrmelPin() override;

  COrmelPin* AsParameter() override { return this; }
  // The parameter's reading, then supsel ("0x01") and reset ("0x00").
  void Parse(const Node& node, CQRINOrmelElement* parent) override;

  // The function list "IDC_CB_FUNC<index>", or null.
  CQRINOrmelComboBox* GetFunctionCombo() const;

  uint8_t supsel = 1;
  uint8_t reset = 0;
  int index;  // position among the port's Pin children
};

// An attribute number of the GPIO settings file: hexadecimal after a
// lower-case "0x" followed only by hexadecimal digits, else decimal, read
// from the start as unsigned 32 bits; the low 8 bits.
uint8_t ReadPinFlagText(const char* text);

}  // namespace ORMEL
