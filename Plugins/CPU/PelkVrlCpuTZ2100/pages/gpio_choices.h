// The GPIO settings that the GPIO pages offer: the chip document's GPIO
// settings reached through the plug-in object, the register choices of a
// pin row and of the interrupt dialog, and the selection helpers they share.
#pragma once

#include <cstdint>

#include "afx/afxwin.h"
#include "model/ormel/combo_box.h"

namespace tz2100 {

class CGPIOSettings;
class CGPIOPortSet;

// The plug-in's GPIO settings and GPIO port records; null without a chip
// document.
const CGPIOSettings* GetPluginGpioSettings();
CGPIOPortSet* GetPluginGpioPorts();

// A register choice: the parameter symbol and the combo box name under which
// the description sits in its element.
struct ChoiceName {
  const char* symbol;
  const char* control;
};

// The interrupt dialog's four choices: IMASK, INTEV, INTSE, INTBE.
constexpr int kInterruptChoiceCount = 4;
// The description of interrupt choice k, or null.
const ORMEL::CQRINOrmelComboBox* FindInterruptChoice(int k);

// Selects the entry at the position of the description's first item whose
// data converts to value, else entry 0; nothing without a description.
void SelectChoice(CComboBox& combo, const ORMEL::CQRINOrmelComboBox* description, int value);
// The low 8 bits of the selected entry's item data into byte; the byte keeps
// its value when the column has no description or nothing is selected, so
// that a missing settings file or column never wipes a stored value.
void TakeSelectedByte(const CComboBox& combo, const ORMEL::CQRINOrmelComboBox* description, uint8_t& byte);

}  // namespace tz2100
