/*
 * Turns number texts into integers, with 0 as the answer for text that cannot be read or does not
 * fit.
 */
#include "number_reading.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "framework/number_text.h"

int ParseItemDataText(const char* text) {
  if (!text) return 0;
  errno = 0;
  char* end = nullptr;
  if (std::strncmp(text, "0x", 2) == 0 && IsHexString(text)) {
    const unsigned long long v = std::strtoull(text + 2, &end, 16);
    // The range is tested on the unsigned value, so 0xFFFFFFFF passes and comes back as -1, while
    // 0x100000000 gives 0.
    if (errno == ERANGE || v > UINT32_MAX) return 0;
    // Item data names register bytes and masks: all 32 bits are kept.
    return static_cast<int>(static_cast<uint32_t>(v));
  }
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return 0;
  return static_cast<int>(v);
}

int ParseItemData(const ORMEL::CQRINOrmelComboBox::Item& item) { return ParseItemDataText(item.data); }

uint64_t ToUInt64(const char* text) {
  if (!text) return 0;
  while (*text == ' ' || *text == '\t') ++text;
  // Requiring a digit turns signs away, since strtoull would accept "-1" and wrap it to the
  // largest value.
  if (*text < '0' || *text > '9') return 0;
  errno = 0;
  const unsigned long long v = std::strtoull(text, nullptr, 10);
  if (errno == ERANGE) return 0;
  return v;
}
