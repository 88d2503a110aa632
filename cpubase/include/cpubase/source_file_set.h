// One set of source-generation lists from the settings file: the scripts to
// run and the files to copy into one target folder.
#pragma once

#include <vector>

#include "afx/cstring.h"

struct SourceFileSet {
  CString dir;                       // below the output folder; empty: the output folder itself
  std::vector<CString> scriptFiles;  // as the file gives them, in document order
  std::vector<CString> copyFiles;    // as the file gives them, in document order

  void Clear() {
    dir.Empty();
    scriptFiles.clear();
    copyFiles.clear();
  }
};
