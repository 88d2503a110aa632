/*
 * Copies one file's bytes over another through a 64 KiB buffer, and hands the copying of file
 * times to a helper. The new content goes into a replacement object that is begun before the first
 * read and committed after the last. A failure on the way ends the copy with a message naming the
 * file concerned.
 */
#include "framework/file_copy.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "win/file_replace.h"
#include "win/untrusted_input.h"

namespace {

void SetError(CString& error, const char* what, const char* file, const std::string& reason) {
  error.Format("%s \"%s\": %s", what, file, reason.c_str());
}

}  // namespace

bool CopyFileContents(const char* source, const char* target, CString& error) {
  // Only a regular file: a fifo would block the copy, a device never end it.
  std::string reason;
  const int in = PelkOpenRegularFile(source, reason);
  if (in < 0) {
    SetError(error, "cannot open source file", source, reason);
    return false;
  }
  PelkFileReplacement replacement(target);
  if (!replacement.Begin(reason)) {
    SetError(error, "cannot write target file", target, reason);
    ::close(in);
    return false;
  }
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0) {
      // A signal that interrupts the read is no failure: the same read is tried again.
      if (errno == EINTR) continue;
      SetError(error, "cannot read source file", source, std::strerror(errno));
      ::close(in);
      return false;
    }
    if (n == 0) break;
    if (!replacement.Write(buffer.data(), static_cast<size_t>(n), reason)) {
      SetError(error, "cannot write target file", target, reason);
      ::close(in);
      return false;
    }
  }
  ::close(in);
  // Reached only once read has answered 0, the end of the source; the failure paths above return
  // without committing.
  if (!replacement.Commit(reason)) {
    SetError(error, "cannot write target file", target, reason);
    return false;
  }
  return true;
}

// The target comes first here, the reverse of CopyFileContents.
bool CopyFileTimes(const char* target, const char* source) { return PelkCopyFileTimes(target, source); }
