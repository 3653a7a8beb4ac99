#pragma once

#include <string>

// Names of the documents written into the project's working folder. A name comes from a part
// marking or the project designation, both outside text, so it never leaves the folder.
namespace girdex {

// The name with "." and blanks (as the drawings name their files), every path separator, ":" and
// control character, and a leading "..", made "_".
std::string SafeDocumentName(const std::string& name);
// folder + "\" (when it does not end with one) + the safe name + extension.
std::string JoinDocumentPath(const std::string& folder, const std::string& name, const std::string& extension);
// The same in the active document's working folder.
std::string DocumentPath(const std::string& name, const std::string& extension);
// "NoName1", "NoName2", ... while the library stays loaded.
std::string NextUnnamedDocument();

}  // namespace girdex
