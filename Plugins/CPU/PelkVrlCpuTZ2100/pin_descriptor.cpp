#include "pin_descriptor.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace tz2100 {

namespace {

// The number at the start of the field (blanks skipped); 0 when there is none
// or it does not fit.
int32_t LeadingInt(const CString& field) {
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(field, &end, 10);
  if (end == field.GetString() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return 0;
  return static_cast<int32_t>(v);
}

// The hexadecimal number at the start of the field (blanks skipped, "0x" or
// "0X" allowed); 0 when there is none or it does not fit 32 bits. A plus sign
// belongs to the number; a minus sign makes it negative, which no mask fits.
uint32_t LeadingHex(const CString& field) {
  const char* text = field;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  if (*text == '-') return 0;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 16);
  if (end == text || errno == ERANGE || v > UINT32_MAX) return 0;
  return static_cast<uint32_t>(v);
}

}  // namespace

std::vector<CString> SplitPinText(const CGPIOPortSet& ports, int port, int pin) {
  std::vector<CString> fields;
  const std::string text = ports.GetPinText(port, pin).str();
  if (text.empty()) return fields;
  size_t start = 0;
  for (;;) {
    const size_t sep = text.find('_', start);
    fields.emplace_back(text.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
    if (sep == std::string::npos) break;
    start = sep + 1;
  }
  return fields;
}

bool DescriptorIsNone(const char* descriptor) { return descriptor && LeadingInt(descriptor) != 0; }

bool GetPinIsNone(const CGPIOPortSet& ports, int port, int pin) {
  const auto fields = SplitPinText(ports, port, pin);
  return !fields.empty() && LeadingInt(fields[0]) != 0;
}

uint32_t GetPinBit(const CGPIOPortSet& ports, int port, int pin) {
  const auto fields = SplitPinText(ports, port, pin);
  return fields.size() > 1 ? LeadingHex(fields[1]) : 0;
}

int GetPinBitIndex(const CGPIOPortSet& ports, int port, int pin) {
  const uint32_t mask = GetPinBit(ports, port, pin);
  for (int bit = 0; bit < 32; ++bit) {
    if (mask == (uint32_t{1} << bit)) return bit + 1;
  }
  return 33;
}

int GetPinShareIndex(const CGPIOPortSet& ports, int port, int pin) {
  const auto fields = SplitPinText(ports, port, pin);
  return fields.size() > 2 ? LeadingInt(fields[2]) : -1;
}

int GetPinRegIndex(const CGPIOPortSet& ports, int port, int pin) {
  const auto fields = SplitPinText(ports, port, pin);
  return fields.size() > 3 ? LeadingInt(fields[3]) : -1;
}

}  // namespace tz2100
