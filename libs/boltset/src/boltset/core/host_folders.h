#pragma once

#include <string>

namespace boltset {

// Host folder kinds the library relies on.
inline constexpr int kSystemFolder = 0;
inline constexpr int kConfigFolder = 3;

// The full path of `name` in the host folder of that kind; kind 0 with an empty name gives the
// host's system folder with a trailing separator.
std::string HostFolderPath(const std::string& name, int kind);

}  // namespace boltset
