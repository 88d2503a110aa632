// Readers for the number texts of the settings and project files that are
// not the property tree's whole-text decimal conversion.
#pragma once

#include <cstdint>
#include <string>

namespace PelkModelText {

// The "0x" rule: a lower-case "0x" followed only by hexadecimal digits is
// hexadecimal, any other text decimal from its leading digits (blanks and a
// sign first allowed, as with strtoul); a text that gives no number is 0.
// Numbers beyond 32 bits stop at the largest 32-bit value; a minus sign wraps
// the way an unsigned 32-bit reader does.
uint32_t NumberTextToUInt32(const std::string& text);

// The same rule read as a signed number; answers false when the number does
// not fit a signed 32-bit integer.
bool NumberTextToInt32(const std::string& text, int32_t& value);

// True when the text is "0x" followed by at least one hexadecimal digit and
// nothing else.
bool IsHexNumberText(const std::string& text);

// The property tree's reading of a whole text as a number (what get<T>
// answers through a stream), without the stream: blanks around, an optional
// sign and decimal digits, nothing else; a number beyond the type's range
// gives nothing, and a minus sign wraps an unsigned number. False when the
// text is no such number; value is then untouched.
bool WholeTextToInt32(const std::string& text, int32_t& value);
bool WholeTextToUInt32(const std::string& text, uint32_t& value);

}  // namespace PelkModelText
