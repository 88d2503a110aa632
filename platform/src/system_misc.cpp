// Small system services: metrics, registered messages, folders, console.
#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <string>

#include "win/windows.h"

extern "C" {

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSMICON:
    case SM_CYSMICON:
      return 16;
    case SM_CXICON:
    case SM_CYICON:
      return 32;
    case SM_CXSCREEN:
      return 1920;
    case SM_CYSCREEN:
      return 1080;
    default:
      return 0;
  }
}

// The same name, case included, gets the same number for the life of the process. Numbers run from
// 0xC000 to 0xFFFF; after that new names get 0, as an empty name does.
UINT RegisterWindowMessageA(LPCSTR name) {
  static std::map<std::string, UINT> messages;
  static UINT next = 0xC000;
  if (!name || !*name) return 0;
  auto it = messages.find(name);
  if (it != messages.end()) return it->second;
  if (next > 0xFFFF) return 0;
  messages[name] = next;
  return next++;
}

void FreeConsole(void) {}

BOOL MakeSureDirectoryPathExists(LPCSTR path) {
  if (!path) return FALSE;
  const std::string text(path);
  // Only the part up to the last separator is created: "a/b/c.txt" makes a and a/b, while "a/b"
  // makes just a.
  const size_t last = text.find_last_of("/\\");
  if (last == std::string::npos) return TRUE;
  std::string folder;
  for (size_t i = 0; i <= last; ++i) {
    const bool separator = text[i] == '/' || text[i] == '\\';
    if (separator && !folder.empty() && folder.back() != '/') {
      // An existing entry is accepted here, but the stat below still rejects it when it is no
      // directory.
      if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return FALSE;
      struct stat st;
      if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return FALSE;
    }
    folder += separator ? '/' : text[i];
  }
  return TRUE;
}

}  // extern "C"
