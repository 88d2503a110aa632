// Files written for one test and removed with it, and the sample data of the
// ready tree.
#pragma once

#include <string>

#include "../support/temp_dir.h"

using TempFolder = pelktest::TempDir;

inline std::string SampleDataPath(const std::string& relative) {
  return std::string(PELK_TREE_DIR) + "/" + relative;
}
