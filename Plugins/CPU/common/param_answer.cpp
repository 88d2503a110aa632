/*
 * Writes an answer into a caller's untyped buffer, as text or as a 32-bit integer according to the
 * type asked for, and formats integers with a supplied format only after counting its conversions.
 */
#include "param_answer.h"

#include <cstring>
#include <string>

#include "framework/host_records.h"
#include "framework/number_text.h"
#include "framework/text_cut.h"

void WriteIntAnswer(int type, void* value, int32_t answer) {
  if (!value) return;
  if (type == QRINP_PARAM_STR) {
    const std::string text = std::to_string(answer);
    // The longest text, "-2147483648", takes 12 bytes with its terminator.
    std::memcpy(value, text.c_str(), text.size() + 1);
  } else {
    std::memcpy(value, &answer, sizeof answer);
  }
}

void WriteTextAnswer(int type, void* value, const char* answer) {
  if (!value) return;
  const char* text = answer ? answer : "";
  if (type == QRINP_PARAM_STR) {
    CopyCutText(static_cast<char*>(value), text, QRINP_PARAM_TEXT_MAX);
  } else {
    int64_t number = 0;
    if (!ReadNumberText(text, number)) number = 0;
    // Keeps the low 32 bits, so a number of 4294967295 is answered as -1.
    const int32_t result = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(number)));
    std::memcpy(value, &result, sizeof result);
  }
}

namespace {

// The number of "%d" conversions, or -1 when the text holds any other one.
int CountIntConversions(const char* text) {
  int count = 0;
  for (const char* p = text; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    // This also refuses "%5d", and a lone "%" at the end, where p stands on the terminator and
    // must not advance further.
    if (*p != 'd') return -1;
    ++count;
  }
  return count;
}

}  // namespace

CString FormatInts(const CString& format, const char* builtIn, int count, const int* values) {
  // The built-in text is not counted, so it must itself hold exactly count "%d" conversions.
  const char* text = CountIntConversions(format) == count ? format.GetString() : builtIn;
  CString result;
  switch (count) {
    case 1:
      result.Format(text, values[0]);
      break;
    case 3:
      result.Format(text, values[0], values[1], values[2]);
      break;
    default:
      result = text;
      break;
  }
  return result;
}
