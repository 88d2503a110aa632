// Attribute forms shared by the control descriptions.
#pragma once

#include "model/ormel/element.h"

namespace ORMEL {

// A control flag is true only for the exact text "true".
inline bool ReadFlag(const boost::property_tree::ptree& node, const char* name, const char* fallback) {
  return GetAttribute(node, name, fallback) == "true";
}

}  // namespace ORMEL
