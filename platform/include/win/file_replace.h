// Replacing a file whole, and carrying file times: the one way this system
// writes over a file (project files, the host's part, copied files, the style
// sheet), so that every writer follows the same rules:
//
// - The new bytes go to a temporary file in the same folder as the file being
//   replaced; it is synced and then renamed over that file, and the folder is
//   synced. A reader, a crash or a kill sees the old file or the new one,
//   never a part of either.
// - A symbolic link is followed, through every level, and the file it names is
//   replaced; the link itself stays as it is. A dangling link creates the file
//   it names (in that file's folder, which must exist).
// - An existing file keeps its permission bits, and its owner and group where
//   the system lets us set them. A new file gets 0666 less the umask.
// - A read-only file is refused with "the file is read-only": writing it fails
//   on the desktop system, and a rename would otherwise replace it silently.
//   Read-only means no write permission bit is set, or this process may not
//   write it; the bits are looked at directly because root may write anything.
// - A folder, device or pipe in the file's place is refused.
// - Hard links: the rename gives the written name a new file. Every other name
//   of the old file keeps the old contents, and the link between them ends.
// - The temporary file is named "." + the file's name + ".pelk-tmp-" + six
//   random characters (+ a suffix the caller may choose), and is removed on
//   every failure. A name too long for that is cut (never inside a UTF-8
//   character), so that the temporary name stays within the file system's
//   limit whatever the file's name.
// - A process killed while writing leaves its temporary files behind. Every
//   writer holds a shared lock on the folder from before its temporary file
//   exists until it is renamed or removed, so a writer that gets the folder's
//   lock exclusively is alone there: every temporary file in the folder is a
//   leftover, and it removes them (all but one whose own lock is held). So a
//   live writer's temporary file is never swept, and two saves of one file
//   at the same time both succeed, the last rename winning. A writer waits
//   up to 10 seconds while another sweeps, then fails with "another writer
//   holds the folder". Where the file system has no locks on folders,
//   nothing is swept.
#pragma once

#include <cstddef>
#include <string>

#include "win/windef.h"

// The longest suffix a temporary name keeps; a longer one is left out.
constexpr size_t kPelkMaxTemporarySuffix = 16;

// One replacement of one file: Begin, Write (or let another writer fill the
// temporary file by its path), Commit. Destroyed before Commit, it removes the
// temporary file and leaves the target untouched.
class PELK_PLATFORM_API PelkFileReplacement {
 public:
  // suffix is appended to the temporary file's name, so that it can keep the
  // target's extension (for writers that look at it); at most
  // kPelkMaxTemporarySuffix bytes.
  explicit PelkFileReplacement(std::string target, std::string suffix = std::string());
  ~PelkFileReplacement();
  PelkFileReplacement(const PelkFileReplacement&) = delete;
  PelkFileReplacement& operator=(const PelkFileReplacement&) = delete;

  // Resolves the target, refuses what may not be replaced, takes the folder's
  // lock (removing leftovers of killed writers when alone) and creates the
  // temporary file. On failure error holds the reason (a short text, without
  // the file name).
  bool Begin(std::string& error);
  // Appends bytes to the temporary file.
  bool Write(const void* data, size_t size, std::string& error);
  // Syncs the temporary file as it now is at its path, gives it the target's
  // permissions and renames it over the target. False leaves the target as it
  // was and removes the temporary file.
  bool Commit(std::string& error);

  // The temporary file's path (after a successful Begin).
  const std::string& TemporaryPath() const { return m_temporary; }
  // The file that Commit replaces: the target with its links followed.
  const std::string& ResolvedTarget() const { return m_resolved; }

 private:
  bool HoldFolder(const std::string& folder, const std::string& name, std::string& error);
  void Discard();

  std::string m_target;
  std::string m_suffix;
  std::string m_resolved;
  std::string m_temporary;
  int m_fd = -1;
  int m_folder = -1;  // the temporary file's folder, locked while it exists
  bool m_committed = false;
};

// The file a replacement of target writes: target with its links followed as
// Begin follows them (a dangling link gives the file it names).
PELK_PLATFORM_API bool PelkResolveReplacedFile(const char* target, std::string& resolved, std::string& error);

// Replaces target with content in one step; on failure error holds the reason.
PELK_PLATFORM_API bool PelkReplaceFileContent(const char* target, const std::string& content,
                                              std::string& error);

// Gives target the access and modification times of source, to the
// nanosecond. Note the order: target first.
PELK_PLATFORM_API bool PelkCopyFileTimes(const char* target, const char* source);
