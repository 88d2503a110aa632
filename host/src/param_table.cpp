/*
 * Stores named parameters as integers or text and answers a plug-in's queries from them. Values
 * come in through the setters or as "key=value" text, which becomes an integer whenever it parses
 * as one; setting a key again replaces its value and its type.
 */
#include "host/param_table.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "host/text_limit.h"

namespace pelkhost {

namespace {

bool ParseInteger(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  // Only a lower-case "0x" selects base 16; the rest is decimal, so "0x1F" gives 31 and "010"
  // gives 10.
  const bool hex = text.size() > 2 && text[0] == '0' && text[1] == 'x';
  errno = 0;
  char* end = nullptr;
  const long long v = hex ? std::strtoll(text.c_str() + 2, &end, 16) : std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || end == text.c_str()) return false;
  // Both signed and unsigned 32-bit values are accepted and kept by bit pattern: 4294967295 is
  // stored as -1.
  if (v < INT32_MIN || v > static_cast<long long>(UINT32_MAX)) return false;
  value = static_cast<int32_t>(static_cast<uint32_t>(v));
  return true;
}

}  // namespace

void ParamTable::SetInteger(const std::string& key, int32_t value) {
  ParamValue v;
  v.integer = value;
  m_values[key] = v;
}

void ParamTable::SetText(const std::string& key, const std::string& value) {
  ParamValue v;
  v.isText = true;
  v.text = value;
  m_values[key] = v;
}

bool ParamTable::SetFromAssignment(const std::string& assignment) {
  // The first '=' splits, so "A=b=c" sets A to "b=c". An empty value is stored as text.
  const size_t eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  const std::string key = assignment.substr(0, eq);
  const std::string value = assignment.substr(eq + 1);
  int32_t integer = 0;
  if (ParseInteger(value, integer)) {
    SetInteger(key, integer);
  } else {
    SetText(key, value);
  }
  return true;
}

std::optional<ParamValue> ParamTable::Find(const std::string& key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return std::nullopt;
  return it->second;
}

int ParamTable::Answer(const QRINpParamQuery& query) const {
  if (!query.name || !query.value) return 0;
  const std::optional<ParamValue> found = Find(query.name);
  if (!found) return 0;
  if (query.type == QRINP_PARAM_STR) {
    // An integer is readable as decimal text, so one set as 0x10 reads "16"; the reverse, text
    // asked for as an integer, is refused.
    const std::string text = found->isText ? found->text : std::to_string(found->integer);
    const size_t n = WholeCharactersWithin(text, static_cast<size_t>(QRINP_PARAM_TEXT_MAX));
    char* buffer = static_cast<char*>(query.value);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  } else {
    if (found->isText) return 0;
    *static_cast<int32_t*>(query.value) = found->integer;
  }
  return 1;
}

}  // namespace pelkhost
