#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

// Windows file attribute bits over a file system that keeps only permissions: read-only is a file
// without write permission for its owner, hidden is a name that begins with '.', every file that
// is not a folder carries the archive bit. System and volume-label entries never occur.
inline constexpr unsigned kAttrReadOnly = 1;
inline constexpr unsigned kAttrHidden = 2;
inline constexpr unsigned kAttrSystem = 4;
inline constexpr unsigned kAttrVolume = 8;
inline constexpr unsigned kAttrDirectory = 16;
inline constexpr unsigned kAttrArchive = 32;

// The bits of an existing file or folder; nothing when it does not exist.
PLATFORM_API std::optional<unsigned> FileAttributes(std::string_view path);

// Sets the bits a file system can keep: read-only takes the write permission away, its absence
// gives the owner's back. The other bits are taken as they come and leave no trace. False when
// the path does not exist or its permissions cannot be changed.
PLATFORM_API bool SetFileAttributes(std::string_view path, unsigned attributes);

// The directory search of Windows with an attribute mask: the names (without folder) that match
// the pattern's last part ("C:\\a\\*.txt"; a pattern without a folder looks in the current one,
// one ending in a separator lists everything), in the order FindFiles gives. Ordinary files are
// always listed; kAttrHidden adds hidden ones, kAttrDirectory folders.
PLATFORM_API std::vector<std::string> FindEntries(std::string_view pattern, unsigned mask);

}  // namespace platform
