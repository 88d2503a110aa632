// Replacing a file through a temporary file beside it; see win/file_replace.h
// for the rules.
#include "win/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "temporary_names.h"

namespace {

// As many link levels as the system follows itself.
const int kMaxLinkLevels = 40;
// How long a writer waits while another one sweeps the folder.
const std::chrono::seconds kFolderWait(10);
// When the file system does not tell its limit.
const size_t kDefaultNameMax = 255;

std::string Reason(int err) { return std::strerror(err); }

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ReadLink(const std::string& path, std::string& link) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return false;
    if (static_cast<size_t>(n) < buffer.size()) {
      link.assign(buffer.data(), static_cast<size_t>(n));
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}

// The file that a link names, through every level; the path itself when it
// is no link. A name that does not exist ends the walk (a dangling link).
bool FollowLinks(const std::string& target, std::string& resolved, std::string& error) {
  std::string path = target;
  for (int level = 0;; ++level) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) break;
      error = Reason(errno);
      return false;
    }
    if (!S_ISLNK(st.st_mode)) break;
    std::string link;
    if (level == kMaxLinkLevels || !ReadLink(path, link) || link.empty()) {
      error = Reason(level == kMaxLinkLevels ? ELOOP : errno);
      return false;
    }
    path = link[0] == '/' ? link : FolderOf(path) + "/" + link;
  }
  resolved = path;
  return true;
}

// What may be replaced: nothing (a new file), or a regular file that may be
// written. exists tells which; st holds the existing file's status.
bool CheckReplaceable(const std::string& path, bool& exists, struct stat& st, std::string& error) {
  exists = ::stat(path.c_str(), &st) == 0;
  if (!exists) {
    if (errno == ENOENT) return true;
    error = Reason(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return false;
  }
  // The bits first: root passes the access check below whatever they say.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    error = "the file is read-only";
    return false;
  }
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    // Someone else's file, or a read-only file system.
    error = errno == EACCES || errno == EPERM ? "the file is read-only" : Reason(errno);
    return false;
  }
  return true;
}

size_t NameMax(const std::string& folder) {
  const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return max > 0 ? static_cast<size_t>(max) : kDefaultNameMax;
}

// Removes the temporary files that killed writers left in the folder; called
// only while no live writer is there. The file being replaced stays whatever
// its name, and so does a file whose own lock is held (by a writer that locks
// only its file).
void RemoveLeftovers(int folder, const std::string& target) {
  const int listing = ::dup(folder);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (!dir) {
    ::close(listing);
    return;
  }
  while (const struct dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == target || !pelk::IsTemporaryName(name)) continue;
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(folder, name.c_str(), 0);
    ::close(fd);
  }
  ::closedir(dir);
}

enum class FolderLock { kHeld, kNone, kBusy };

// A shared lock on the folder, waiting while a sweep holds it exclusively.
FolderLock LockShared(int folder) {
  const auto deadline = std::chrono::steady_clock::now() + kFolderWait;
  for (;;) {
    if (::flock(folder, LOCK_SH | LOCK_NB) == 0) return FolderLock::kHeld;
    if (errno != EWOULDBLOCK && errno != EINTR) return FolderLock::kNone;
    if (std::chrono::steady_clock::now() >= deadline) return FolderLock::kBusy;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void SyncFolder(int folder) {
  // The new name is in place either way; a file system that cannot sync a
  // folder still has the file.
  if (folder >= 0) (void)::fsync(folder);
}

}  // namespace

PelkFileReplacement::PelkFileReplacement(std::string target, std::string suffix)
    : m_target(std::move(target)), m_suffix(std::move(suffix)) {
  if (m_suffix.size() > kPelkMaxTemporarySuffix) m_suffix.clear();
}

PelkFileReplacement::~PelkFileReplacement() { Discard(); }

bool PelkFileReplacement::HoldFolder(const std::string& folder, const std::string& name, std::string& error) {
  m_folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be read cannot be swept either.
  if (m_folder < 0) return true;
  if (::flock(m_folder, LOCK_EX | LOCK_NB) == 0) {
    // Alone in the folder: whatever temporary file is there, its writer is gone.
    RemoveLeftovers(m_folder, name);
  } else if (errno != EWOULDBLOCK) {
    return true;  // no locks on this file system: nobody sweeps here
  }
  if (LockShared(m_folder) != FolderLock::kBusy) return true;
  error = "another writer holds the folder";
  ::close(m_folder);
  m_folder = -1;
  return false;
}

bool PelkFileReplacement::Begin(std::string& error) {
  Discard();
  m_committed = false;
  if (!FollowLinks(m_target, m_resolved, error)) return false;
  const std::string name = NameOf(m_resolved);
  if (name.empty()) {
    error = "not a regular file";
    return false;
  }
  bool exists = false;
  struct stat st;
  if (!CheckReplaceable(m_resolved, exists, st, error)) return false;
  const std::string folder = FolderOf(m_resolved);
  // The folder is held from before the temporary file exists until after it
  // is gone, so that no sweep ever takes it for a leftover.
  if (!HoldFolder(folder, name, error)) return false;

  const std::string stem = pelk::TemporaryStem(name, NameMax(folder));
  std::string pattern = folder + "/." + stem + pelk::kTemporaryMark + "XXXXXX" + m_suffix;
  const int fd = ::mkostemps(pattern.data(), static_cast<int>(m_suffix.size()), O_CLOEXEC);
  if (fd < 0) {
    error = Reason(errno);
    Discard();
    return false;
  }
  m_fd = fd;
  m_temporary = pattern;
  // Also for a writer that looks only at the file's own lock.
  (void)::flock(m_fd, LOCK_EX | LOCK_NB);
  return true;
}

bool PelkFileReplacement::Write(const void* data, size_t size, std::string& error) {
  if (m_fd < 0) {
    error = Reason(EBADF);
    return false;
  }
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(m_fd, bytes, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Reason(errno);
      return false;
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool PelkFileReplacement::Commit(std::string& error) {
  if (m_temporary.empty()) {
    error = Reason(EBADF);
    return false;
  }
  // Another writer may have replaced the temporary file by its path: what is
  // there now is what goes in place.
  const int fd = ::open(m_temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    error = Reason(errno);
    Discard();
    return false;
  }
  if (m_fd >= 0) ::close(m_fd);
  m_fd = fd;
  (void)::flock(m_fd, LOCK_EX | LOCK_NB);

  struct stat temporary;
  bool exists = false;
  struct stat st;
  bool ok = ::fstat(m_fd, &temporary) == 0 && S_ISREG(temporary.st_mode);
  if (!ok) error = "not a regular file";
  // The target as it is now: it may have changed since Begin.
  if (ok) ok = CheckReplaceable(m_resolved, exists, st, error);
  if (ok && exists && (st.st_uid != temporary.st_uid || st.st_gid != temporary.st_gid))
    (void)::fchown(m_fd, st.st_uid, st.st_gid);  // best effort: only root may give a file away
  if (ok && ::fchmod(m_fd, exists ? (st.st_mode & 07777) : NewFileMode()) != 0) {
    ok = false;
    error = Reason(errno);
  }
  if (ok && ::fsync(m_fd) != 0) {
    ok = false;
    error = Reason(errno);
  }
  if (ok && ::rename(m_temporary.c_str(), m_resolved.c_str()) != 0) {
    ok = false;
    error = Reason(errno);
  }
  if (!ok) {
    Discard();
    return false;
  }
  m_committed = true;
  SyncFolder(m_folder);
  Discard();
  return true;
}

void PelkFileReplacement::Discard() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  if (!m_committed && !m_temporary.empty()) ::unlink(m_temporary.c_str());
  m_temporary.clear();
  // Last: the temporary file is gone before a sweep may run.
  if (m_folder >= 0) ::close(m_folder);
  m_folder = -1;
}

bool PelkResolveReplacedFile(const char* target, std::string& resolved, std::string& error) {
  if (!target) {
    error = Reason(EINVAL);
    return false;
  }
  return FollowLinks(target, resolved, error);
}

bool PelkReplaceFileContent(const char* target, const std::string& content, std::string& error) {
  if (!target) {
    error = Reason(EINVAL);
    return false;
  }
  PelkFileReplacement replacement(target);
  return replacement.Begin(error) && replacement.Write(content.data(), content.size(), error) &&
         replacement.Commit(error);
}

bool PelkCopyFileTimes(const char* target, const char* source) {
  if (!target || !source) return false;
  struct stat st;
  if (::stat(source, &st) != 0) return false;
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  return ::utimensat(AT_FDCWD, target, times, 0) == 0;
}
