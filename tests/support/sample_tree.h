// The sample data of the ready tree the tests run on.
#pragma once

#include <string>

namespace pelktest {

inline std::string SampleDataPath(const std::string& relative) {
  return std::string(PELK_TREE_DIR) + "/" + relative;
}

}  // namespace pelktest
