// Reading and writing the values of the chip's project-file elements: numbers
// in decimal, booleans "true"/"false" ("1"/"0" also read), each read by the
// property tree's conversion (framework/number_text.h). A value that is
// missing or does not convert as a whole takes the caller's default.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <cstdint>

#include "afx/cstring.h"

namespace tz2k {

using Tree = boost::property_tree::ptree;

CString ReadText(const Tree& node, const char* path, const char* fallback);
bool ReadBool(const Tree& node, const char* path, bool fallback);
int32_t ReadInt(const Tree& node, const char* path, int32_t fallback);
uint64_t ReadUInt64(const Tree& node, const char* path, uint64_t fallback);
// A register byte: a decimal number 0..255, else 0.
uint8_t ReadByte(const Tree& node, const char* path);

void AddText(Tree& node, const char* path, const char* text);
void AddBool(Tree& node, const char* path, bool value);
void AddInt(Tree& node, const char* path, int64_t value);
void AddUInt64(Tree& node, const char* path, uint64_t value);

// The child at that path, or the shared empty tree when there is none (so
// that every value of a missing element takes its load default).
const Tree& ChildOrEmpty(const Tree& node, const char* path);

// A node without attributes or child elements.
bool IsEmptyElement(const Tree& node);

}  // namespace tz2k
