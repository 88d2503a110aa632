#include "script/copy_if_newer.h"

#include <sys/stat.h>

#include "framework/file_copy.h"

namespace {

bool NotOlder(const struct timespec& target, const struct timespec& source) {
  if (target.tv_sec != source.tv_sec) return target.tv_sec > source.tv_sec;
  return target.tv_nsec >= source.tv_nsec;
}

}  // namespace

bool CopyFileIfNewer(const char* source, const char* target, CString& error) {
  struct stat sourceStatus;
  if (::stat(source, &sourceStatus) != 0) {
    error = source;
    return false;
  }
  // Only a regular file counts as a copy of a regular file: a folder, fifo or
  // device at either end goes to the copy, which refuses it with its reason.
  struct stat targetStatus;
  if (S_ISREG(sourceStatus.st_mode) && ::stat(target, &targetStatus) == 0 && S_ISREG(targetStatus.st_mode) &&
      NotOlder(targetStatus.st_mtim, sourceStatus.st_mtim))
    return true;
  if (!CopyFileContents(source, target, error)) return false;
  return CopyFileTimes(target, source);
}
