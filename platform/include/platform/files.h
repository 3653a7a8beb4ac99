#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

// Paths may be written the Windows way; they are resolved case-insensitively (see paths.h).

// The whole file. False (and `out` emptied) when it is missing, a folder or unreadable.
PLATFORM_API bool ReadFile(std::string_view path, std::string& out);
PLATFORM_API bool ReadFile(std::string_view path, std::vector<std::uint8_t>& out);

// Replaces the file as one step: the bytes go to a temporary file in the same folder, which is
// flushed to disk and renamed over the target, so a reader sees the old file or the new one,
// never a part. On failure the old file stays and no temporary file is left. A new file gets the
// usual permissions (0666 less the umask), a replaced one keeps its own. The name itself is
// replaced: a symbolic link standing there is replaced by the file, its target stays untouched.
// The temporary file is created afresh under an unguessable name, never through a link.
// The folder must exist.
PLATFORM_API bool WriteFileAtomic(std::string_view path, std::string_view bytes);
PLATFORM_API bool WriteFileAtomic(std::string_view path, std::span<const std::uint8_t> bytes);
// WriteFileAtomic unless the file already holds exactly these bytes: settings saved with nothing
// changed are not written again (the file keeps its time).
PLATFORM_API bool WriteFileWhenChanged(std::string_view path, std::string_view bytes);
PLATFORM_API bool WriteFileWhenChanged(std::string_view path, std::span<const std::uint8_t> bytes);

// The same write piece by piece, for writers that stream their bytes (pictures): the temporary is
// opened at once (Ok false when it cannot be), Commit replaces the name with it, and a file not
// committed (a failed or abandoned write) is removed, the old one kept.
class PLATFORM_API AtomicFile {
 public:
  explicit AtomicFile(std::string_view path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool Ok() const { return fd_ >= 0; }
  // The resolved name to be replaced.
  const std::string& Target() const { return target_; }
  // A stdio stream over the temporary, owned by this object; null when it is not open.
  std::FILE* Stream();
  bool Write(std::string_view bytes);
  // Flushes and syncs the temporary and renames it over the name; false leaves the old file.
  bool Commit();

 private:
  std::string target_, folder_, temp_;
  unsigned mode_ = 0;
  int fd_ = -1;
  std::FILE* stream_ = nullptr;
};

// A fresh temporary beside a file to be replaced, named "." name ".tmp", ten letters nobody can
// guess and `suffix` (for writers that need an ending of their own; a name too long for the file
// system to take those marks beside it is "long-name" there), opened as OpenNewFile does;
// -1 when none can be made. The first time in a process it removes the stale temporaries of the
// same name (a writer stopped mid-write leaves its temporary behind).
PLATFORM_API int OpenTemporaryBeside(const std::string& folder, const std::string& name, std::string& temp,
                                     std::string_view suffix);
// Removes this user's plain files named as OpenTemporaryBeside names them for `name` and not
// touched for ten minutes; once per folder and name in a process.
PLATFORM_API void RemoveStaleTemporaries(const std::string& folder, const std::string& name,
                                         std::string_view suffix);

// Opens a file that must not exist yet, for writing (mode 0600 less the umask), never through a
// symbolic link: -1 when the name is taken, by a link too, dangling or not.
PLATFORM_API int OpenNewFile(const std::string& path);

// Last modification time; nothing when the file does not exist.
PLATFORM_API std::optional<std::chrono::system_clock::time_point> FileModificationTime(
    std::string_view path);

// Size in bytes; nothing when the file does not exist or is a folder.
PLATFORM_API std::optional<std::uint64_t> FileSize(std::string_view path);

// Deletes a file (not a folder). True when it existed and is gone.
PLATFORM_API bool DeleteFile(std::string_view path);

// Copies a file, atomically at the target; with failIfExists an existing target is kept and
// the call fails, as Windows CopyFile does.
PLATFORM_API bool CopyFile(std::string_view from, std::string_view to, bool failIfExists);

}  // namespace platform
