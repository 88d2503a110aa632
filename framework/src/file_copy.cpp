#include "framework/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/path_utils.h"

namespace {

void SetError(CString& error, const char* what, const char* file, int err) {
  error.Format("%s \"%s\": %s", what, file, std::strerror(err));
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool CopyFileContents(const char* source, const char* target, CString& error) {
  const int in = ::open(source, O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    SetError(error, "cannot open source file", source, errno);
    return false;
  }
  CString folder = GetParentDirectory(target);
  if (folder.IsEmpty()) folder = ".";
  CString pattern = AppendPath(folder, ".") + GetFileName(target) + ".XXXXXX";
  std::vector<char> tempName(pattern.GetString(), pattern.GetString() + pattern.GetLength() + 1);
  const int out = ::mkstemp(tempName.data());
  if (out < 0) {
    SetError(error, "cannot create target file", target, errno);
    ::close(in);
    return false;
  }

  bool ok = true;
  int err = 0;
  const char* failedFile = target;
  const char* what = "cannot write target file";
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      err = errno;
      failedFile = source;
      what = "cannot read source file";
      break;
    }
    if (n == 0) break;
    if (!WriteAll(out, buffer.data(), static_cast<size_t>(n))) {
      ok = false;
      err = errno;
      break;
    }
  }
  // The copy gets ordinary file permissions rather than mkstemp's 0600.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (ok && ::fchmod(out, 0666 & ~mask) != 0) {
    ok = false;
    err = errno;
  }
  if (ok && ::fsync(out) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(out) != 0 && ok) {
    ok = false;
    err = errno;
  }
  ::close(in);
  if (ok && ::rename(tempName.data(), target) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tempName.data());
    SetError(error, what, failedFile, err);
  }
  return ok;
}

bool CopyFileTimes(const char* target, const char* source) {
  struct stat st;
  if (::stat(source, &st) != 0) return false;
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  return ::utimensat(AT_FDCWD, target, times, 0) == 0;
}
