// How the records read and write their keys: texts as they stand, numbers
// as decimal text read only when the whole text is a number, booleans
// written "true"/"false" and read from those or "1"/"0".
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <cstdint>

#include "afx/cstring.h"
#include "framework/number_text.h"

namespace Kernel {
namespace RecordKeys {

inline CString GetText(const boost::property_tree::ptree& node, const char* key, const char* fallback) {
  return CString(node.get<std::string>(key, fallback));
}
// Read as get<T> reads them, without building a stream for each number.
inline uint32_t GetUInt(const boost::property_tree::ptree& node, const char* key, uint32_t fallback) {
  const auto child = node.get_child_optional(key);
  uint32_t value = fallback;
  if (child) WholeTextToUInt32(child->data(), value);
  return value;
}
inline int32_t GetInt(const boost::property_tree::ptree& node, const char* key, int32_t fallback) {
  const auto child = node.get_child_optional(key);
  int32_t value = fallback;
  if (child) WholeTextToInt32(child->data(), value);
  return value;
}
inline bool GetBool(const boost::property_tree::ptree& node, const char* key, bool fallback) {
  const auto child = node.get_child_optional(key);
  bool value = fallback;
  if (child) WholeTextToBool(child->data(), value);
  return value;
}

inline void PutText(boost::property_tree::ptree& node, const char* key, const CString& value) {
  node.put(key, value.str());
}
inline void PutUInt(boost::property_tree::ptree& node, const char* key, uint32_t value) {
  node.put(key, value);
}
inline void PutBool(boost::property_tree::ptree& node, const char* key, bool value) {
  node.put(key, value ? "true" : "false");
}

}  // namespace RecordKeys
}  // namespace Kernel
