// A short-lived folder under /tmp (short, so Lua's chunk names keep whole
// paths in their messages), removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace scripttest {

class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string.
    std::string pattern = "/tmp/pelk-script-XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    m_path = made ? made : "";
  }
  ~ScratchDir() {
    // With an error code, remove_all reports failure without throwing, which matters in a
    // destructor.
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  // The object owns the folder; a copy would delete it while the other object still uses it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

  std::string Write(const std::string& name, const std::string& content) const {
    const std::string file = File(name);
    // The name may contain folders: "src/vectors.S" first creates src.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // The temporary stream is closed at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

  // Copies a script of tests/data/script into the folder.
  std::string Stage(const std::string& name) const {
    const std::string file = File(name);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::filesystem::copy_file(std::string(PELK_TEST_DATA_DIR) + "/script/" + name, file,
                               std::filesystem::copy_options::overwrite_existing);
    return file;
  }

 private:
  std::string m_path;
};

// Reads bytes unchanged. A file that cannot be opened gives an empty string.
inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace scripttest
