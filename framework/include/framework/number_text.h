// Number texts, one reader per rule: the "0x" rule of the settings files and
// host answers, the property tree's decimal conversion of the project and
// settings files, the unsigned decimal numbers typed into page edits, and the
// two boolean forms. Every reader skips the same white space (IsWhiteSpace).
#pragma once

#include <cstdint>
#include <string>

#include "afx/cstring.h"

// True when the text is made of hexadecimal digits, after an optional
// leading "0x" (lower-case x) in a text longer than two characters. "0x"
// alone, "0X10", "g" and the empty text are not.
bool IsHexString(const char* text);

// The "0x" rule for the number at the start of a text (combo-box item data,
// memory areas, linker addresses, the event-flag pattern, pin attributes): a
// text that begins with "0x" and passes IsHexString is hexadecimal, any
// other is decimal from its leading digits (white space and a sign first
// allowed); a text that gives no number is 0. A null text is 0.
// As an unsigned number: beyond 32 bits the largest value; a minus sign wraps.
uint32_t NumberTextToUInt32(const char* text);
// As a signed 32-bit number: 0 when it does not fit (so 0x80000000 is 0).
int32_t NumberTextToInt32(const char* text);

// The "0x" rule for a whole text (white space around allowed): false, and
// value untouched, when the text is no such number or does not fit. The
// unsigned form takes no minus sign; the signed form keeps the 64 bits of a
// hexadecimal number.
bool ReadNumberText(const char* text, uint64_t& value);
bool ReadNumberText(const char* text, int64_t& value);

// The property tree's conversion of a whole text (what get<T> answers
// through its stream), without the stream: white space around, an optional
// sign and decimal digits, nothing else; false, and value untouched, when the
// text is no such number or it does not fit. A minus sign wraps a 32-bit
// unsigned number, as the stream does; the 64-bit one (the clocks, which the
// save writes as unsigned decimal) takes no minus sign.
bool WholeTextToInt32(const std::string& text, int32_t& value);
bool WholeTextToUInt32(const std::string& text, uint32_t& value);
bool WholeTextToUInt64(const std::string& text, uint64_t& value);
// The property tree's own conversion of a boolean: "true", "false", "1" or
// "0" (and what its stream also takes), white space around allowed.
bool WholeTextToBool(const std::string& text, bool& value);

// A flag of the settings files is true only for the exact text "true".
bool IsTrueFlag(const std::string& text);

// An unsigned decimal number typed into a page edit, read the way a stream
// extraction reads it: white space, an optional sign, then digits up to the
// first other character; no digits give 0, a number beyond the type the
// largest value, and a minus sign wraps. A null text is 0.
uint32_t EditTextToUInt32(const char* text);
uint64_t EditTextToUInt64(const char* text);

// Decimal texts without leading zeros or grouping.
CString UIntToDecString(uint32_t value);
CString IntToDecString(int32_t value);
