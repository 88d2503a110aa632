#include "host/tree_overlay.h"

#include <map>
#include <string>

namespace pelkhost {

namespace {

using boost::property_tree::ptree;

// The n-th child of target named name, or null.
ptree* Counterpart(ptree& target, const std::string& name, size_t n) {
  for (auto& child : target) {
    if (child.first != name) continue;
    if (n == 0) return &child.second;
    --n;
  }
  return nullptr;
}

template <typename Visit>
void ForEachCounterpart(ptree& target, const ptree& values, Visit visit) {
  std::map<std::string, size_t> seen;
  for (const auto& value : values) visit(Counterpart(target, value.first, seen[value.first]++), value);
}

}  // namespace

void Overlay(ptree& target, const ptree& values) {
  target.data() = values.data();
  ForEachCounterpart(target, values, [&](ptree* counterpart, const ptree::value_type& value) {
    if (counterpart) {
      Overlay(*counterpart, value.second);
    } else {
      target.push_back(value);
    }
  });
}

void Hollow(ptree& target, const ptree& values) {
  target.data().clear();
  ForEachCounterpart(target, values, [](ptree* counterpart, const ptree::value_type& value) {
    if (counterpart) Hollow(*counterpart, value.second);
  });
}

}  // namespace pelkhost
