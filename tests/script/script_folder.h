// The script tests' folder: right below /tmp, so that Lua's chunk names (cut
// at 60 characters) keep whole paths in the messages the tests compare.
#pragma once

#include <filesystem>
#include <string>

#include "../support/temp_dir.h"

namespace scripttest {

using pelktest::ReadFile;

class ScriptFolder : public pelktest::TempDir {
 public:
  ScriptFolder() : TempDir("/tmp") {}

  // Copies a script of tests/data/script into the folder.
  std::string Stage(const std::string& name) const {
    const std::string file = File(name);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::filesystem::copy_file(std::string(PELK_TEST_DATA_DIR) + "/script/" + name, file,
                               std::filesystem::copy_options::overwrite_existing);
    return file;
  }
};

}  // namespace scripttest
