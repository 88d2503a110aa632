// Temporary names of file replacements; see temporary_names.h.
#include "temporary_names.h"

#include "win/file_replace.h"

namespace pelk {

const char kTemporaryMark[] = ".pelk-tmp-";

namespace {

// Without the terminator that sizeof counts.
const size_t kMarkLength = sizeof kTemporaryMark - 1;
// As many as mkostemps fills in.
const size_t kRandomLength = 6;

// mkostemps fills in letters and digits.
bool IsRandomCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool RandomFollows(const std::string& name, size_t at) {
  if (name.size() < at + kRandomLength) return false;
  for (size_t k = at; k < at + kRandomLength; ++k)
    if (!IsRandomCharacter(name[k])) return false;
  return true;
}

}  // namespace

std::string TemporaryStem(const std::string& name, size_t nameMax) {
  // The leading dot, the mark, the random part and the longest suffix, even if a shorter one is
  // used.
  const size_t fixed = 1 + kMarkLength + kRandomLength + kPelkMaxTemporarySuffix;
  const size_t limit = nameMax > fixed ? nameMax - fixed : 0;
  if (name.size() <= limit) return name;
  // name[end] is the first byte cut off; while it continues a character, the cut moves back to
  // that character's lead byte.
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

bool IsTemporaryName(const std::string& name) {
  if (name.size() < 2 || name[0] != '.') return false;
  // Starts past the leading dot and tries each mark, since the file's own name may hold one: in
  // ".a.pelk-tmp-b.pelk-tmp-Ab12Cd" only the second fits.
  for (size_t at = name.find(kTemporaryMark, 1); at != std::string::npos;
       at = name.find(kTemporaryMark, at + 1))
    if (RandomFollows(name, at + kMarkLength)) return true;
  return false;
}

}  // namespace pelk
