#pragma once

#include <string>

namespace valvia {

// The full path of a fragment file of the library: `folder` under the library's "hfr" folder, the file
// named by stored text plus a suffix. Stored text is outside input: only a plain file name is taken (no
// separator, no "..", no control character); otherwise, or when the file does not exist, empty.
std::string LibraryFragmentPath(const std::string& folder, const std::string& storedName, const std::string& suffix);

// Inserts the fragment at the origin of the open group; false (nothing drawn) when it is missing.
bool InsertLibraryFragment(const std::string& folder, const std::string& storedName, const std::string& suffix);

}  // namespace valvia
