// What every fuzz target shares: the input written to a file, since each
// reader takes a path the way the product does, and message boxes answered
// without a word (a reader shows one for every broken file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pelkfuzz {

// A folder of this process's own under the temporary folder, made on first
// use and removed at exit.
const std::string& WorkDir();

// Writes the bytes to WorkDir()/name and answers the path.
std::string WriteInput(const uint8_t* data, size_t size, const char* name);

// A path under WorkDir() for a file that a target writes.
std::string WorkPath(const char* name);

// Answers every message box with its default button, silently, and forgets
// the boxes shown so far so that a long run does not grow.
void QuietMessageBoxes();

}  // namespace pelkfuzz
