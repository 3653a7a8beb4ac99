#pragma once

#include <string>
#include <string_view>

namespace vent {

inline constexpr std::size_t kPathMax = 255;  // a path field holds this many characters

// True when the file exists.
bool CheckFile(std::string_view path);

// Finds a data file of the library: a path with a drive (or an absolute one) as it stands, a bare
// name in the current folder, then the name in the host's folders. On success the full path
// replaces `path`; on failure `path` is left as it was.
bool FindVentFile(std::string& path);

// The configuration's lookup, which also tries the library's own folder and its database folder.
bool FindFile(std::string& path);

// Fixed-buffer forms: the buffer (at least kPathMax + 1 bytes) is written only on success and
// never beyond kPathMax characters and the terminator.
bool FindVentFile(char* path);
bool FindVentFileCopy(char* path);

// The file-name part of a path: what follows the last '\\', '/' or ':'.
std::string FileNamePart(std::string_view path);

}  // namespace vent
