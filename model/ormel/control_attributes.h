// Attribute forms shared by the control descriptions.
#pragma once

#include <cstdint>

#include "framework/number_text.h"
#include "model/ormel/element.h"

namespace ORMEL {

// A control flag is true only for the exact text "true".
inline bool ReadFlag(const boost::property_tree::ptree& node, const char* name, const char* fallback) {
  return IsTrueFlag(GetAttribute(node, name, fallback).str());
}

// A number at path read as the property tree's get<T> reads it (the whole
// text decimal, else the fallback), without building a stream for each: a
// settings file holds thousands of them.
inline int32_t ReadInt(const boost::property_tree::ptree& node, const char* path, int32_t fallback) {
  const auto child = node.get_child_optional(path);
  int32_t value = fallback;
  if (child) WholeTextToInt32(child->data(), value);
  return value;
}
inline uint32_t ReadUInt(const boost::property_tree::ptree& node, const char* path, uint32_t fallback) {
  const auto child = node.get_child_optional(path);
  uint32_t value = fallback;
  if (child) WholeTextToUInt32(child->data(), value);
  return value;
}

}  // namespace ORMEL
