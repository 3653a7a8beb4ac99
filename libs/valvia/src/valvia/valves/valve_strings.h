#pragma once

#include <string>

namespace valvia {

// The valves' entries of the library's string table; an empty text for another id.
const std::string& ValveStringText(int id);

}  // namespace valvia
