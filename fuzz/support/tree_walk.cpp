#include "support/tree_walk.h"

#include <cstring>

namespace pelkfuzz {

size_t WalkTree(const ORMEL::CQRINOrmelElement& root) {
  size_t count = 0;
  for (const auto& entry : root.GetChildren()) {
    const ORMEL::CQRINOrmelElement* child = entry.second;
    if (!child) __builtin_trap();  // the map holds only live elements
    // A child stays under the key it was stored with: its name.
    if (child->GetName() != entry.first) __builtin_trap();
    const CString& value = child->GetValue();
    if (std::strlen(value.GetString()) > static_cast<size_t>(value.GetLength())) __builtin_trap();
    count += 1 + WalkTree(*child);
  }
  return count;
}

}  // namespace pelkfuzz
