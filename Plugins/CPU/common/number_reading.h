// Number texts of combo-box item data and of typed clock values.
#pragma once

#include <cstdint>

#include "model/ormel/combo_box.h"

// An item's data text: hexadecimal after a lower-case "0x" when the rest is
// hexadecimal digits, else decimal; read from the start up to the first
// character that is no digit; 0 when the text does not begin with a number
// or the number does not fit 32 bits.
int ParseItemDataText(const char* text);
// The same for a combo-box description's item.
int ParseItemData(const ORMEL::CQRINOrmelComboBox::Item& item);

// A decimal unsigned 64-bit number at the start of the text (blanks
// skipped); 0 when there is none or it does not fit.
uint64_t ToUInt64(const char* text);
