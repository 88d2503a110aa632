// Path helpers. On input both "\" and "/" separate components (files written
// on Windows keep working); every path built here is joined with "/". A path
// that begins with a separator keeps one leading "/".
#pragma once

#include <vector>

#include "afx/cstring.h"
#include "win/windows.h"

bool IsPathSeparator(char ch);

// The module's full file path; empty when it cannot be obtained.
CString GetModulePath(HMODULE module);
// The folder of the module's path; empty when the path cannot be obtained.
CString GetModuleDirectory(HMODULE module);

// "/a/b" -> "/a"; "C:\a\b.txt" -> "C:/a"; "C:\a\" -> "C:"; "b.txt" -> "".
CString GetParentDirectory(const char* path);
// The text after the last separator; empty when the path ends with one.
CString GetFileName(const char* path);
// Of the file name: the text after its last "."; empty when there is none or
// it is the name's first or last character.
CString GetFileExtension(const char* path);
// The text before its last "."; unchanged when there is none or it is the
// first or last character.
CString RemoveExtension(const char* path);

// The non-empty components between separators, in order.
void SplitPath(const char* path, std::vector<CString>& components);
// The components of [first, last) joined with "/"; empty for an empty range.
CString JoinPath(std::vector<CString>::const_iterator first, std::vector<CString>::const_iterator last);

// folder + "/" + name, without doubling a separator at the join.
CString AppendPath(const char* folder, const char* name);

// A relative name read from a data file, below folder. Data written on Windows
// separate with "\": the name's components are joined with "/" (empty ones
// dropped). A name without components names the folder itself.
CString AppendDataPath(const char* folder, const char* name);
