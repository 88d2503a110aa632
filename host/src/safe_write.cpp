/*
 * Replaces a file's content by writing a temporary file beside it and renaming that over the path.
 * Until the rename the old file is untouched; on failure the temporary file is removed and the
 * reason returned.
 */
#include "host/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace pelkhost {

bool ReplaceFileContent(const std::string& path, const std::string& content, std::string& error) {
  // mkstemp rewrites the X's in place, so it needs a writable, terminated buffer.
  std::vector<char> temp(path.begin(), path.end());
  for (char c : std::string(".XXXXXX")) temp.push_back(c);
  temp.push_back('\0');
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  // A replaced file keeps its permissions; a new one gets the usual ones.
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0) {
    ::fchmod(fd, existing.st_mode & 07777);
  } else {
    // The mask can only be read by setting it, so it is put back at once; 022 gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  int failure = 0;
  size_t done = 0;
  while (done < content.size() && failure == 0) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno != EINTR) failure = errno;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  // Flushed before the rename, so the path does not name unwritten data.
  if (failure == 0 && ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && ::rename(temp.data(), path.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temp.data());
    error = std::strerror(failure);
    return false;
  }
  return true;
}

}  // namespace pelkhost
