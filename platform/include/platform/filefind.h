#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

enum class FindWhat : int { Files = 0, Folders = 1, Both = 2 };

// True when the name matches a Windows wildcard mask: case-insensitive, '*' any run of
// characters, '?' one character; "*.*" also matches names without a dot ("a.*" matches "a"),
// and a mask ending in '.' matches only names without one ("*." finds "README").
PLATFORM_API bool MatchesMask(std::string_view name, std::string_view mask);

// The names (not paths) in a folder that match the mask, sorted case-insensitively; "." and
// ".." are never listed. The folder is resolved case-insensitively; a missing one gives none.
PLATFORM_API std::vector<std::string> FindFiles(std::string_view folder, std::string_view mask,
                                                FindWhat what = FindWhat::Files);

}  // namespace platform
