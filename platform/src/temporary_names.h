// How the temporary files beside a replaced file are named, and how a sweep
// of leftovers knows them; a part of file_replace.cpp.
#pragma once

#include <cstddef>
#include <string>

namespace pelk {

// Between the file's name and the random characters of a temporary name.
extern const char kTemporaryMark[];

// The part of a temporary name that comes from the file's name: all of it,
// or as much as leaves room for the mark, the random characters and the
// longest suffix within nameMax bytes (never ending inside a UTF-8
// character).
std::string TemporaryStem(const std::string& name, size_t nameMax);

// Whether a name in a folder is that of a temporary file of a replacement,
// whatever file it was made for.
bool IsTemporaryName(const std::string& name);

}  // namespace pelk
