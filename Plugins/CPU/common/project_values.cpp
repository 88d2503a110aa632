/*
 * Converts the text of property-tree nodes to typed values and back. The number and boolean
 * readers find a child by its dotted path, trim its text, parse it as a whole and return the
 * fallback when any of these steps fails. The typed writers all end in AddText, which adds a new
 * node even if one already exists at the path.
 */
#include "project_values.h"

#include <cerrno>
#include <cinttypes>
#include <cstdlib>
#include <string>

#include "framework/xml_reader.h"

namespace tz2k {

namespace {

// The text between leading and trailing blanks, or false when there is none.
bool TrimmedNumber(const std::string& text, std::string& out) {
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return false;
  const size_t last = text.find_last_not_of(blanks);
  out = text.substr(first, last - first + 1);
  return true;
}

bool AllDigits(const std::string& text, size_t from) {
  // A sign with nothing after it is refused here: for "-" the digits would start at 1, which is
  // already the size.
  if (from >= text.size()) return false;
  for (size_t i = from; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

}  // namespace

// For " -12 " the trimmed text is "-12", the digit check starts at 1 and the result is -12. On
// failure value is left unchanged.
bool ParseDecimalInt(const std::string& text, int32_t& value) {
  std::string number;
  if (!TrimmedNumber(text, number)) return false;
  const size_t digits = (number[0] == '-' || number[0] == '+') ? 1 : 0;
  if (!AllDigits(number, digits)) return false;
  // The conversion sets errno on overflow but never clears it, so an older ERANGE would otherwise
  // reject a good number.
  errno = 0;
  const long long v = std::strtoll(number.c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool ParseDecimalUInt64(const std::string& text, uint64_t& value) {
  std::string number;
  if (!TrimmedNumber(text, number)) return false;
  // Only a plus sign is skipped. A minus must fail the digit check, because strtoull accepts "-1"
  // and returns 18446744073709551615.
  const size_t digits = number[0] == '+' ? 1 : 0;
  if (!AllDigits(number, digits)) return false;
  errno = 0;
  const unsigned long long v = std::strtoull(number.c_str(), nullptr, 10);
  if (errno == ERANGE) return false;
  value = v;
  return true;
}

CString ReadText(const Tree& node, const char* path, const char* fallback) {
  const auto child = node.get_child_optional(Tree::path_type(path, '.'));
  if (!child) return CString(fallback);
  return CString(child->data());
}

bool ReadBool(const Tree& node, const char* path, bool fallback) {
  const auto child = node.get_child_optional(Tree::path_type(path, '.'));
  if (!child) return fallback;
  std::string text;
  if (!TrimmedNumber(child->data(), text)) return fallback;
  // The comparison is case-sensitive, so "True" gives the fallback.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return fallback;
}

int32_t ReadInt(const Tree& node, const char* path, int32_t fallback) {
  const auto child = node.get_child_optional(Tree::path_type(path, '.'));
  int32_t value = fallback;
  if (child && ParseDecimalInt(child->data(), value)) return value;
  return fallback;
}

uint64_t ReadUInt64(const Tree& node, const char* path, uint64_t fallback) {
  const auto child = node.get_child_optional(Tree::path_type(path, '.'));
  uint64_t value = fallback;
  if (child && ParseDecimalUInt64(child->data(), value)) return value;
  return fallback;
}

uint8_t ReadByte(const Tree& node, const char* path) {
  const int32_t value = ReadInt(node, path, 0);
  // Numbers outside the byte range become 0 and are not cut to their low bits: 256 and -1 both
  // give 0.
  return value >= 0 && value <= 255 ? static_cast<uint8_t>(value) : 0;
}

void AddText(Tree& node, const char* path, const char* text) {
  node.add(Tree::path_type(path, '.'), std::string(text ? text : ""));
}

void AddBool(Tree& node, const char* path, bool value) { AddText(node, path, value ? "true" : "false"); }

void AddInt(Tree& node, const char* path, int64_t value) {
  AddText(node, path, std::to_string(value).c_str());
}

void AddUInt64(Tree& node, const char* path, uint64_t value) {
  AddText(node, path, std::to_string(value).c_str());
}

// The result refers into node or to the shared empty tree, so it must not be used after node is
// gone.
const Tree& ChildOrEmpty(const Tree& node, const char* path) {
  const auto child = node.get_child_optional(Tree::path_type(path, '.'));
  return child ? *child : GetEmptyTree();
}

// Only children are counted, so an element that holds nothing but text is empty as well.
bool IsEmptyElement(const Tree& node) { return node.empty(); }

}  // namespace tz2k
