#include "project_values.h"

#include <string>

#include "framework/number_text.h"
#include "framework/xml_reader.h"

namespace tz2k {

CString ReadText(const Tree& node, const char* path, const char* fallback) {
  const auto child = node.get_child_optional(Tree::path_type(path, '.'));
  if (!child) return CString(fallback);
  return CString(child->data());
}

bool ReadBool(const Tree& node, const char* path, bool fallback) {
  const auto child = node.get_child_optional(Tree::path_type(path, '.'));
  bool value = fallback;
  if (child) WholeTextToBool(child->data(), value);
  return value;
}

int32_t ReadInt(const Tree& node, const char* path, int32_t fallback) {
  const auto child = node.get_child_optional(Tree::path_type(path, '.'));
  int32_t value = fallback;
  if (child) WholeTextToInt32(child->data(), value);
  return value;
}

uint64_t ReadUInt64(const Tree& node, const char* path, uint64_t fallback) {
  const auto child = node.get_child_optional(Tree::path_type(path, '.'));
  uint64_t value = fallback;
  if (child) WholeTextToUInt64(child->data(), value);
  return value;
}

uint8_t ReadByte(const Tree& node, const char* path) {
  const int32_t value = ReadInt(node, path, 0);
  // Numbers outside the byte range become 0 and are not cut to their low bits: 256 and -1 both
  // give 0.
  return value >= 0 && value <= 255 ? static_cast<uint8_t>(value) : 0;
}

void AddText(Tree& node, const char* path, const char* text) {
  node.add(Tree::path_type(path, '.'), std::string(text ? text : ""));
}

void AddBool(Tree& node, const char* path, bool value) { AddText(node, path, value ? "true" : "false"); }

void AddInt(Tree& node, const char* path, int64_t value) {
  AddText(node, path, std::to_string(value).c_str());
}

void AddUInt64(Tree& node, const char* path, uint64_t value) {
  AddText(node, path, std::to_string(value).c_str());
}

// The result refers into node or to the shared empty tree, so it must not be used after node is
// gone.
const Tree& ChildOrEmpty(const Tree& node, const char* path) {
  const auto child = node.get_child_optional(Tree::path_type(path, '.'));
  return child ? *child : GetEmptyTree();
}

// Only children are counted, so an element that holds nothing but text is empty as well.
bool IsEmptyElement(const Tree& node) { return node.empty(); }

}  // namespace tz2k
