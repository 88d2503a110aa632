#include "utf8_text.h"

namespace PelkModelText {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence a lead byte opens, 0 for a byte that opens none.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The second byte's allowed range excludes overlong forms, surrogates and
// values past U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char second) {
  if (!IsContinuation(second)) return false;
  if (lead == 0xE0) return second >= 0xA0;
  if (lead == 0xED) return second <= 0x9F;
  if (lead == 0xF0) return second >= 0x90;
  if (lead == 0xF4) return second <= 0x8F;
  return true;
}

}  // namespace

std::string ValidUtf8Copy(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const size_t length = SequenceLength(lead);
    if (length == 1) {
      out += text[i++];
      continue;
    }
    // Take the longest well-formed prefix; a complete one is copied, a broken
    // one becomes a single "?".
    size_t taken = length == 0 ? 0 : 1;
    while (taken > 0 && taken < length && i + taken < text.size()) {
      const unsigned char byte = static_cast<unsigned char>(text[i + taken]);
      const bool fits = taken == 1 ? SecondByteFits(lead, byte) : IsContinuation(byte);
      if (!fits) break;
      ++taken;
    }
    if (length != 0 && taken == length) {
      out.append(text, i, length);
      i += length;
    } else {
      out += '?';
      i += taken == 0 ? 1 : taken;
    }
  }
  return out;
}

}  // namespace PelkModelText
