/*
 * Decides by modification time, down to the nanosecond, whether a file copy is needed; a target
 * that stat cannot read counts as out of date.
 */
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
  struct stat targetStatus;
  if (::stat(target, &targetStatus) == 0 && NotOlder(targetStatus.st_mtim, sourceStatus.st_mtim)) return true;
  if (!CopyFileContents(source, target, error)) return false;
  // With equal times NotOlder holds, so the next call skips the copy until the source changes.
  return CopyFileTimes(target, source);
}
