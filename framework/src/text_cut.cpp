#include "framework/text_cut.h"

#include <cstring>

namespace {

bool IsContinuationByte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

// A UTF-8 character carries at most three bytes after its first; a longer
// run of such bytes is no character, and the text is cut at the limit.
const size_t kMaxContinuationBytes = 3;

}  // namespace

size_t CutLength(const char* text, size_t limit) {
  if (!text) return 0;
  const size_t length = std::strlen(text);
  if (length <= limit) return length;
  size_t cut = limit;
  while (cut > 0 && limit - cut < kMaxContinuationBytes && IsContinuationByte(text[cut])) --cut;
  return IsContinuationByte(text[cut]) ? limit : cut;
}

void CopyCutText(char* buffer, const char* text, size_t limit) {
  if (!buffer) return;
  const size_t length = CutLength(text, limit);
  if (length > 0) std::memcpy(buffer, text, length);
  buffer[length] = '\0';
}
