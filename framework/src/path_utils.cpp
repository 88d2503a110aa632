/*
 * Path handling on plain text that accepts both slash kinds and joins with '/'. SplitPath and
 * JoinPath are the pair under GetParentDirectory and AppendDataPath. The split loses a leading
 * separator, so GetParentDirectory puts it back.
 */
#include "framework/path_utils.h"

#include <cstring>

#include "win/module.h"

bool IsPathSeparator(char ch) { return ch == '\\' || ch == '/'; }

CString GetModulePath(HMODULE module) { return CString(PelkModulePath(module)); }

CString GetModuleDirectory(HMODULE module) {
  const CString path = GetModulePath(module);
  if (path.IsEmpty()) return CString();
  int last = -1;
  for (int i = 0; i < path.GetLength(); ++i)
    if (IsPathSeparator(path[i])) last = i;
  return last < 0 ? path : path.Left(last);
}

void SplitPath(const char* path, std::vector<CString>& components) {
  components.clear();
  if (!path) return;
  const char* start = path;
  for (const char* p = path;; ++p) {
    if (*p == '\0' || IsPathSeparator(*p)) {
      // Empty runs are dropped, so "/a//b/" yields "a" and "b".
      if (p > start) components.emplace_back(start, static_cast<int>(p - start));
      if (*p == '\0') break;
      start = p + 1;
    }
  }
}

CString JoinPath(std::vector<CString>::const_iterator first, std::vector<CString>::const_iterator last) {
  CString joined;
  for (auto it = first; it != last; ++it) {
    if (it != first) joined += '/';
    joined += *it;
  }
  return joined;
}

CString GetParentDirectory(const char* path) {
  if (!path) return CString();
  std::vector<CString> components;
  SplitPath(path, components);
  CString parent = IsPathSeparator(path[0]) ? CString("/") : CString();
  if (components.empty()) return parent;
  // Needs at least one component, which the check above ensures; "/a" gives "/" and "a" gives an
  // empty text.
  parent += JoinPath(components.begin(), components.end() - 1);
  return parent;
}

CString GetFileName(const char* path) {
  if (!path) return CString();
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (IsPathSeparator(*p)) name = p + 1;
  return CString(name);
}

CString GetFileExtension(const char* path) {
  const CString name = GetFileName(path);
  const int dot = name.ReverseFind('.');
  // A leading dot marks a hidden file and a trailing dot has nothing behind it, so ".rc" and
  // "name." have no extension.
  if (dot <= 0 || dot == name.GetLength() - 1) return CString();
  return name.Mid(dot + 1);
}

CString RemoveExtension(const char* path) {
  // Expects a bare file name: the last dot is sought in the whole text, folders included.
  const CString text(path);
  const int dot = text.ReverseFind('.');
  if (dot <= 0 || dot == text.GetLength() - 1) return text;
  return text.Left(dot);
}

CString AppendPath(const char* folder, const char* name) {
  CString joined(folder);
  const char* tail = name ? name : "";
  if (!joined.IsEmpty() && !IsPathSeparator(joined[joined.GetLength() - 1])) joined += '/';
  // Leading separators of the name go when there is a folder, so "/a" and "/b" give "/a/b"; with
  // an empty folder "/b" stays absolute.
  if (!joined.IsEmpty()) {
    while (IsPathSeparator(*tail)) ++tail;
  }
  joined += tail;
  return joined;
}

CString AppendDataPath(const char* folder, const char* name) {
  std::vector<CString> components;
  SplitPath(name, components);
  if (components.empty()) return CString(folder);
  return AppendPath(folder, JoinPath(components.begin(), components.end()));
}
