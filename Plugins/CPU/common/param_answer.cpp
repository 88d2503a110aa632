#include "param_answer.h"

#include <cstring>
#include <string>

#include "cpubase/resource_format.h"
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

CString FormatInts(const CString& format, const char* builtIn, int count, const int* values) {
  const std::string conversions(static_cast<size_t>(count > 0 ? count : 0), 'd');
  const char* text = FormatHasConversions(format, conversions.c_str()) ? format.GetString() : builtIn;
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
