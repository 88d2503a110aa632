/*
 * Strict conversion between numbers and text. Both readers strip surrounding blanks, take decimal
 * or 0x-prefixed hexadecimal, demand that the whole text is used, and write the result just on
 * success.
 */
#include "framework/number_text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool IsHexDigit(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// Characters, not bytes: a UTF-8 sequence counts once.
size_t CharacterCount(const char* text) {
  size_t count = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    if ((*p & 0xC0) != 0x80) ++count;
  return count;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// The text without surrounding blanks.
std::string Stripped(const char* text) {
  const char* begin = text;
  while (*begin && IsBlank(*begin)) ++begin;
  const char* end = begin + std::strlen(begin);
  while (end > begin && IsBlank(end[-1])) --end;
  return std::string(begin, end);
}

bool IsHexNumberText(const std::string& text) {
  // "0x" alone has no digits and does not count; an upper-case "0X" prefix does not count either.
  return text.size() > 2 && text[0] == '0' && text[1] == 'x' && IsHexString(text.c_str());
}

}  // namespace

bool IsHexString(const char* text) {
  if (!text || !*text) return false;
  const char* p = text;
  if (CharacterCount(text) > 2 && p[0] == '0' && p[1] == 'x') p += 2;
  for (; *p; ++p)
    if (!IsHexDigit(*p)) return false;
  return true;
}

bool ReadNumberText(const char* text, uint64_t& value) {
  if (!text) return false;
  const std::string s = Stripped(text);
  // strtoull would accept a minus sign and wrap, turning "-1" into 18446744073709551615, so it is
  // refused beforehand.
  if (s.empty() || s[0] == '-') return false;
  const bool hex = IsHexNumberText(s);
  errno = 0;
  char* end = nullptr;
  // The prefix is skipped for base 16, so "0x1F" parses "1F" as 31; the fixed base 10 reads "010"
  // as ten, not as octal.
  const unsigned long long v = std::strtoull(hex ? s.c_str() + 2 : s.c_str(), &end, hex ? 16 : 10);
  // errno catches overflow, and a non-zero *end catches trailing characters as in "12a".
  if (errno != 0 || end == s.c_str() || *end != '\0') return false;
  value = v;
  return true;
}

bool ReadNumberText(const char* text, int64_t& value) {
  if (!text) return false;
  const std::string s = Stripped(text);
  if (s.empty()) return false;
  if (IsHexNumberText(s)) {
    uint64_t u = 0;
    if (!ReadNumberText(s.c_str(), u)) return false;
    // Hexadecimal gives the bit pattern, so "0xFFFFFFFFFFFFFFFF" becomes -1, while a decimal text
    // beyond the int64_t range fails.
    value = static_cast<int64_t>(u);
    return true;
  }
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || end == s.c_str() || *end != '\0') return false;
  value = v;
  return true;
}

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
