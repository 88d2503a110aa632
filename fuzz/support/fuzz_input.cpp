/*
 * Puts each input into a per-process folder, which a function-local static makes on first use and
 * removes at exit, and answers message boxes through a hook set once.
 */
#include "support/fuzz_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "win/message_box.h"

namespace pelkfuzz {

namespace {

struct Folder {
  Folder() {
    const char* tmp = std::getenv("TMPDIR");
    path = std::string(tmp && *tmp ? tmp : "/tmp") + "/pelk-fuzz-" + std::to_string(getpid());
    std::filesystem::create_directories(path);
  }
  ~Folder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

const std::string& WorkDir() {
  static const Folder folder;
  return folder.path;
}

std::string WorkPath(const char* name) { return WorkDir() + "/" + name; }

std::string WriteInput(const uint8_t* data, size_t size, const char* name) {
  const std::string path = WorkPath(name);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  // An empty input skips fwrite, as data may be null then, and leaves an empty file.
  const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
  // fclose comes first so that the file is closed even after a short write.
  if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path);
  return path;
}

void QuietMessageBoxes() {
  static const bool hooked = [] {
    PelkSetMessageBoxHook(
        [](const PelkMessageBoxRecord& box) { return PelkDefaultMessageBoxAnswer(box.type); });
    return true;
  }();
  (void)hooked;
  PelkClearMessageBoxes();
}

}  // namespace pelkfuzz
