/*
 * Turns number texts into 32-bit integers under two rules. The NumberText readers take a leading
 * number, hexadecimal or decimal, and ignore what follows; the WholeText readers take decimal only
 * and refuse any other trailing text than blanks. In both, a helper splits the text into sign and
 * 64-bit magnitude, and the public function then applies the range of its type.
 */
#include "number_rule.h"

#include <limits>

namespace PelkModelText {
namespace {

int DigitValue(char ch, int base) {
  int v = -1;
  if (ch >= '0' && ch <= '9')
    v = ch - '0';
  else if (ch >= 'a' && ch <= 'f')
    v = ch - 'a' + 10;
  else if (ch >= 'A' && ch <= 'F')
    v = ch - 'A' + 10;
  // With base 10, 'a' has the value 10 and so ends the number.
  return v < base ? v : -1;
}

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

// Magnitude and sign of the leading number of a text; false when no digit
// starts it. The magnitude stops growing once it passes 64 bits' worth.
bool ReadLeading(const std::string& text, bool& negative, uint64_t& magnitude) {
  negative = false;
  magnitude = 0;
  size_t i = 0;
  int base = 10;
  // Tested on the untrimmed text, so " 0x10" and "-0x10" are read as decimal and give 0, stopping
  // at the x.
  if (IsHexNumberText(text)) {
    base = 16;
    i = 2;
  } else {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  }
  bool any = false;
  constexpr uint64_t kCap = std::numeric_limits<uint64_t>::max() / 16;
  for (; i < text.size(); ++i) {
    const int d = DigitValue(text[i], base);
    if (d < 0) break;
    any = true;
    // Below the cap, one more digit still fits 64 bits even in base 16. Beyond it the magnitude
    // stands still, far above 32 bits, so callers still see the overflow.
    if (magnitude < kCap) magnitude = magnitude * base + d;
  }
  return any;
}

}  // namespace

bool IsHexNumberText(const std::string& text) {
  if (text.size() <= 2 || text[0] != '0' || text[1] != 'x') return false;
  for (size_t i = 2; i < text.size(); ++i)
    if (DigitValue(text[i], 16) < 0) return false;
  return true;
}

uint32_t NumberTextToUInt32(const std::string& text) {
  bool negative = false;
  uint64_t magnitude = 0;
  if (!ReadLeading(text, negative, magnitude)) return 0;
  // Checked before the sign is applied: "-4294967296" gives 4294967295, not 0.
  if (magnitude > std::numeric_limits<uint32_t>::max()) return std::numeric_limits<uint32_t>::max();
  const uint32_t value = static_cast<uint32_t>(magnitude);
  return negative ? static_cast<uint32_t>(0u - value) : value;
}

bool NumberTextToInt32(const std::string& text, int32_t& value) {
  bool negative = false;
  uint64_t magnitude = 0;
  if (!ReadLeading(text, negative, magnitude)) {
    // A text without a number is a success with 0; only a number out of range answers false.
    value = 0;
    return true;
  }
  // The negative side reaches one further: 2147483648 against 2147483647.
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  if (magnitude > limit) return false;
  value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
  return true;
}

namespace {

// Sign and magnitude of a text that is wholly a decimal number; false when
// it is not one or the magnitude passes 32 bits.
bool ReadWhole(const std::string& text, bool& negative, uint64_t& magnitude) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  magnitude = 0;
  const size_t first = i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + static_cast<uint64_t>(text[i] - '0');
    // Checking after each digit also keeps the 64-bit magnitude from overflowing.
    if (magnitude > std::numeric_limits<uint32_t>::max()) return false;
  }
  // Catches an empty or blank text and a lone sign.
  if (i == first) return false;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i == text.size();
}

}  // namespace

bool WholeTextToInt32(const std::string& text, int32_t& value) {
  bool negative = false;
  uint64_t magnitude = 0;
  if (!ReadWhole(text, negative, magnitude)) return false;
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  if (magnitude > limit) return false;
  value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
  return true;
}

bool WholeTextToUInt32(const std::string& text, uint32_t& value) {
  bool negative = false;
  uint64_t magnitude = 0;
  if (!ReadWhole(text, negative, magnitude)) return false;
  const uint32_t number = static_cast<uint32_t>(magnitude);
  // "-1" gives 4294967295.
  value = negative ? 0u - number : number;
  return true;
}

}  // namespace PelkModelText
