#pragma once

#include <string>
#include <string_view>

namespace tables {

// Finds an existing file or folder for a path written the Windows way ("...\Load\17375.LOA"):
// backslashes become slashes and each component that does not exist as written is matched
// against its folder's entries ignoring the case of Latin and Cyrillic letters. Returns the
// real path, lexically normal (no "." or ".." parts), or empty when nothing matches. Among
// several matches of one component the exact spelling wins, else the first in name order, so
// the answer does not depend on folder order.
std::string ResolvePath(std::string_view path);

}  // namespace tables
