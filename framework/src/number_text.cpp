/*
 * Turns text into integers and flags, and integers back into text. The integer readers share one
 * scanner, which collects sign and magnitude in 64 bits and records an overflow instead of
 * failing. They differ in what they make of its result: some clamp it or answer 0, others answer
 * false and leave the caller's value untouched. Only the number-text readers know the "0x" form;
 * the edit and whole-text readers take decimal digits.
 */
#include "framework/number_text.h"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cstring>
#include <limits>

namespace {

int DigitValue(char ch, int base) {
  int v = -1;
  if (ch >= '0' && ch <= '9')
    v = ch - '0';
  else if (ch >= 'a' && ch <= 'f')
    v = ch - 'a' + 10;
  else if (ch >= 'A' && ch <= 'F')
    v = ch - 'A' + 10;
  // The base is applied last: 'a' is 10 in base 16 but -1 in base 10. A character that is no digit
  // at all keeps its -1.
  return v < base ? v : -1;
}

// Characters, not bytes: a UTF-8 sequence counts once.
size_t CharacterCount(const char* text) {
  size_t count = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    if ((*p & 0xC0) != 0x80) ++count;
  return count;
}

const char* SkipWhiteSpace(const char* p, const char* end) {
  while (p < end && IsWhiteSpace(*p)) ++p;
  return p;
}

// A number as the readers scan it: its sign and magnitude, whether it passed
// 64 bits (the magnitude then stays at the largest value) and whether any
// digit was there; next is the first character after it.
struct Scanned {
  bool negative = false;
  uint64_t magnitude = 0;
  bool overflow = false;
  bool digits = false;
  const char* next = nullptr;
};

Scanned ScanDigits(const char* p, const char* end, int base) {
  Scanned number;
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  for (; p < end; ++p) {
    const int d = DigitValue(*p, base);
    if (d < 0) break;
    number.digits = true;
    const uint64_t digit = static_cast<uint64_t>(d);
    // Tested before multiplying, so the magnitude cannot wrap. In base 10, 1844674407370955161 may
    // still take a 5, which gives the largest value, but a 6 lowers the quotient to
    // 1844674407370955160 and counts as overflow.
    if (number.overflow || number.magnitude > (kMax - digit) / static_cast<uint64_t>(base)) {
      // Overflow stays set, yet the loop runs on through the remaining digits, so that next still
      // lands behind the whole number.
      number.overflow = true;
      number.magnitude = kMax;
    } else {
      number.magnitude = number.magnitude * static_cast<uint64_t>(base) + digit;
    }
  }
  number.next = p;
  return number;
}

// White space, an optional sign, decimal digits.
Scanned ScanDecimal(const char* p, const char* end) {
  p = SkipWhiteSpace(p, end);
  bool negative = false;
  // The sign is consumed even when no digit follows; the digits flag then stays false, which the
  // callers test.
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  Scanned number = ScanDigits(p, end, 10);
  number.negative = negative;
  return number;
}

// The "0x" rule on a text of known length.
bool IsHexNumber(const char* begin, const char* end) {
  // A bare "0x" is too short and "0x1G" has a bad digit, so both are scanned as decimal: that
  // reads 0 and stops at the 'x'. A capital "0X" fares the same.
  return end - begin > 2 && begin[0] == '0' && begin[1] == 'x' &&
         IsHexString(std::string(begin, end).c_str());
}

Scanned ScanNumberText(const char* begin, const char* end, bool& hex) {
  hex = IsHexNumber(begin, end);
  return hex ? ScanDigits(begin + 2, end, 16) : ScanDecimal(begin, end);
}

// True when only white space follows the number.
bool EndsAfter(const Scanned& number, const char* end) {
  return number.digits && SkipWhiteSpace(number.next, end) == end;
}

bool FitsInt32(const Scanned& number) {
  // The negative side reaches one further: 2147483648 fits only with a minus sign.
  const uint64_t limit = number.negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  return !number.overflow && number.magnitude <= limit;
}

int32_t ToInt32(const Scanned& number) {
  // Widened to 64 bits before negating, because the magnitude 2147483648 has no positive 32-bit
  // counterpart.
  return number.negative ? static_cast<int32_t>(-static_cast<int64_t>(number.magnitude))
                         : static_cast<int32_t>(number.magnitude);
}

// Wrapped by its sign, as an unsigned stream extraction does.
template <typename Unsigned>
Unsigned Wrapped(const Scanned& number) {
  const Unsigned magnitude = static_cast<Unsigned>(number.magnitude);
  // Subtraction from zero wraps by definition for unsigned types: -1 becomes 4294967295 in 32
  // bits.
  return number.negative ? static_cast<Unsigned>(Unsigned{0} - magnitude) : magnitude;
}

template <typename Unsigned>
Unsigned EditNumber(const char* text) {
  if (!text) return 0;
  const Scanned number = ScanDecimal(text, text + std::strlen(text));
  if (!number.digits) return 0;
  // The limit applies to the magnitude, before the sign. For 32 bits "-5" passes and wraps to
  // 4294967291, while "-4294967296" is clamped to 4294967295. Text behind the digits is ignored,
  // so "12abc" gives 12.
  if (number.overflow || number.magnitude > std::numeric_limits<Unsigned>::max())
    return std::numeric_limits<Unsigned>::max();
  return Wrapped<Unsigned>(number);
}

}  // namespace

bool IsHexString(const char* text) {
  if (!text || !*text) return false;
  const char* p = text;
  // The prefix is optional, so "1F" passes as well. "0x" alone is not skipped, and its 'x' then
  // fails as a digit.
  if (CharacterCount(text) > 2 && p[0] == '0' && p[1] == 'x') p += 2;
  for (; *p; ++p)
    if (DigitValue(*p, 16) < 0) return false;
  return true;
}

uint32_t NumberTextToUInt32(const char* text) {
  if (!text) return 0;
  bool hex = false;
  const Scanned number = ScanNumberText(text, text + std::strlen(text), hex);
  if (!number.digits) return 0;
  if (number.overflow || number.magnitude > std::numeric_limits<uint32_t>::max())
    return std::numeric_limits<uint32_t>::max();
  return Wrapped<uint32_t>(number);
}

int32_t NumberTextToInt32(const char* text) {
  if (!text) return 0;
  bool hex = false;
  const Scanned number = ScanNumberText(text, text + std::strlen(text), hex);
  // Out of range answers 0 and is not clamped, unlike the unsigned reader; "0xFFFFFFFF" gives 0
  // too, not -1.
  return number.digits && FitsInt32(number) ? ToInt32(number) : 0;
}

bool ReadNumberText(const char* text, uint64_t& value) {
  if (!text) return false;
  const char* end = text + std::strlen(text);
  // Trimming comes before the scan because the "0x" test looks at the very first character;
  // without it " 0x1F" would be scanned as decimal.
  const char* begin = SkipWhiteSpace(text, end);
  while (end > begin && IsWhiteSpace(end[-1])) --end;
  bool hex = false;
  const Scanned number = ScanNumberText(begin, end, hex);
  // Any minus sign is refused, even in "-0".
  if (!EndsAfter(number, end) || number.overflow || number.negative) return false;
  value = number.magnitude;
  return true;
}

bool ReadNumberText(const char* text, int64_t& value) {
  if (!text) return false;
  const char* end = text + std::strlen(text);
  const char* begin = SkipWhiteSpace(text, end);
  while (end > begin && IsWhiteSpace(end[-1])) --end;
  bool hex = false;
  const Scanned number = ScanNumberText(begin, end, hex);
  if (!EndsAfter(number, end) || number.overflow) return false;
  if (hex) {
    // Hex digits are taken as a bit pattern, so sixteen F digits give -1, whereas a decimal number
    // must lie in the signed range.
    value = static_cast<int64_t>(number.magnitude);
    return true;
  }
  const uint64_t limit = number.negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  if (number.magnitude > limit) return false;
  // Negated as unsigned, since the magnitude 2^63 of the smallest value would overflow a signed
  // negation.
  value = number.negative ? static_cast<int64_t>(uint64_t{0} - number.magnitude)
                          : static_cast<int64_t>(number.magnitude);
  return true;
}

bool WholeTextToInt32(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  const Scanned number = ScanDecimal(text.data(), end);
  if (!EndsAfter(number, end) || !FitsInt32(number)) return false;
  value = ToInt32(number);
  return true;
}

bool WholeTextToUInt32(const std::string& text, uint32_t& value) {
  const char* end = text.data() + text.size();
  const Scanned number = ScanDecimal(text.data(), end);
  if (!EndsAfter(number, end) || number.overflow || number.magnitude > std::numeric_limits<uint32_t>::max())
    return false;
  // A minus sign is accepted here and wraps, so "-1" gives 4294967295; WholeTextToUInt64 refuses
  // it.
  value = Wrapped<uint32_t>(number);
  return true;
}

bool WholeTextToUInt64(const std::string& text, uint64_t& value) {
  const char* end = text.data() + text.size();
  const Scanned number = ScanDecimal(text.data(), end);
  if (!EndsAfter(number, end) || number.overflow || number.negative) return false;
  value = number.magnitude;
  return true;
}

bool WholeTextToBool(const std::string& text, bool& value) {
  // The property tree's conversion reads "1" and "0" as well as "true" and "false".
  const boost::optional<bool> read = boost::property_tree::ptree(text).get_value_optional<bool>();
  if (!read) return false;
  value = *read;
  return true;
}

// An exact comparison: "1" and "TRUE" count as false.
bool IsTrueFlag(const std::string& text) { return text == "true"; }

uint32_t EditTextToUInt32(const char* text) { return EditNumber<uint32_t>(text); }

uint64_t EditTextToUInt64(const char* text) { return EditNumber<uint64_t>(text); }

CString UIntToDecString(uint32_t value) {
  CString text;
  text.Format("%u", value);
  return text;
}

CString IntToDecString(int32_t value) {
  CString text;
  text.Format("%d", value);
  return text;
}
