// Small questions the tests ask of texts, files and projects.
#pragma once

#include <sys/stat.h>

#include <string>

#include "temp_dir.h"
#include "tree_helpers.h"

namespace pelktest {

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

inline bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// The CPU element of a project file, as the property tree writes it.
inline std::string CpuPart(const std::string& path) {
  return XmlFromTree(TreeFromXml(ReadFile(path)).get_child("PelkProject.CPU"));
}

// The CPU element of a project's text, as it stands there ("" without one).
inline std::string CpuElement(const std::string& project) {
  const size_t from = project.find("<CPU");
  const size_t to = project.find("</CPU>");
  if (from == std::string::npos || to == std::string::npos) return "";
  return project.substr(from, to + 6 - from);
}

}  // namespace pelktest
