/*
 * Builds the paths of the ready tree from a folder fixed at compile time, and provides a scratch
 * folder and whole-file reading and writing. The file helpers throw on failure, so callers need
 * not test a result.
 */
#include "bench_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pelkbench {

namespace {

struct Scratch {
  Scratch() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. Process 812 then gets "/tmp/pelk-bench-812".
    path = std::string(tmp && *tmp ? tmp : "/tmp") + "/pelk-bench-" + std::to_string(getpid());
    std::filesystem::create_directories(path);
  }
  ~Scratch() {
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

std::string TreeDir() { return PELK_TREE_DIR; }
std::string ConfigDir() { return TreeDir() + "/cfg"; }
std::string PluginDir() { return TreeDir() + "/plugins"; }
std::string ChipSettingsPath(const std::string& chip) {
  return ConfigDir() + "/Vorel/Cpu/" + chip + "/" + chip + ".ormel.xml";
}
std::string ChipDescriptionPath(const std::string& chip) {
  return ConfigDir() + "/Vorel/PelkVrlCpu" + chip + ".xml";
}
std::string SampleSettingsPath() { return ChipSettingsPath("TZ2100"); }
std::string SampleDescriptionPath() { return ChipDescriptionPath("TZ2100"); }

const std::string& ScratchDir() {
  // The folder is made on the first call and removed when statics are destroyed at normal exit.
  static const Scratch scratch;
  return scratch.path;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteWholeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace pelkbench
