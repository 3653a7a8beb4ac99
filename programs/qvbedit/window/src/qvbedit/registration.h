#pragma once

#include <string>
#include <string_view>

namespace qvbedit {

// Registers ".qvb" as "QVBfile" opened by the program unless it already is (and its command names a
// program whose folder is still there): the five default values under the registered file classes,
// in order. Failures are ignored. True when it wrote them.
bool RegisterFileType(std::string_view openCommand);

// The registry string routines of the program: a text stored as a string (an empty one as one
// blank), and read back ("" when missing or not a string).
bool SetRegistryString(std::string_view key, std::string_view name, std::string_view text);
std::string GetRegistryString(std::string_view key, std::string_view name);

}  // namespace qvbedit
