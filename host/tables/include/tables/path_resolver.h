#pragma once

#include <string>
#include <string_view>

namespace tables {

// The existing file or folder of a path written the Windows way ("...\Load\17375.LOA"), as
// platform::ResolvePath finds it, lexically normal (no "." or ".." parts): the table cache's one
// spelling of the file. Empty when nothing matches.
std::string ResolvePath(std::string_view path);

}  // namespace tables
