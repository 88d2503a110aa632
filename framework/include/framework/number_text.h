// Number texts of the settings files and page controls.
#pragma once

#include <cstdint>

#include "afx/cstring.h"

// True when the text is made of hexadecimal digits, after an optional
// leading "0x" (lower-case x) in a text longer than two characters. "0x"
// alone, "0X10", "g" and the empty text are not.
bool IsHexString(const char* text);

// The number-text rule: "0x" followed by hexadecimal digits is read as
// hexadecimal, any other text as a decimal number. Answers false (and leaves
// value alone) when the text does not convert. Blanks around the number are
// allowed.
bool ReadNumberText(const char* text, uint64_t& value);
bool ReadNumberText(const char* text, int64_t& value);

// Decimal texts without leading zeros or grouping.
CString UIntToDecString(uint32_t value);
CString IntToDecString(int32_t value);
