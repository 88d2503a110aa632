// Texts handed to a plug-in's fixed buffer.
#pragma once

#include <cstddef>
#include <string>

namespace pelkhost {

// How many bytes of the UTF-8 text fit in limit bytes without cutting a
// character: a character that would be cut is left out whole.
inline size_t WholeCharactersWithin(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text.size();
  size_t n = limit;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace pelkhost
