// A folder of its own for each test, removed afterwards.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace pelktest {

class TempDir {
 public:
  // Throws when the folder cannot be made: a test must not go on writing
  // into (or removing) a folder that is not its own.
  TempDir() : TempDir(std::filesystem::temp_directory_path().string()) {}
  // A folder right below parent (where a test needs short paths whatever
  // TMPDIR names).
  explicit TempDir(const std::string& parent) {
    std::string pattern = (std::filesystem::path(parent) / "pelk-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
      throw std::runtime_error("cannot make a temporary folder from " + pattern + ": " +
                               std::strerror(errno));
    m_path = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

  // Writes a file below the folder (folders created) and answers its path.
  std::string Write(const std::string& name, const std::string& content) const {
    const std::string file = File(name);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    return file;
  }

 private:
  std::string m_path;
};

// The whole file, or "" when it cannot be read.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace pelktest
