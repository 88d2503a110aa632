// Replacing a file only once its new content is wholly written.
#pragma once

#include <string>

namespace pelkhost {

// Writes content to a temporary file beside path, flushes it to disk and
// renames it over path. On failure the temporary file is removed, path is
// left as it was, and error says why.
bool ReplaceFileContent(const std::string& path, const std::string& content, std::string& error);

}  // namespace pelkhost
