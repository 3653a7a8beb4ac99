#pragma once

#include <string>

namespace appbase {

// A path that names its drive ("D:\...") or starts at the file system's root ("/...").
inline bool IsAbsolutePath(const std::string& path) {
  return path.find(':') != std::string::npos || (!path.empty() && path.front() == '/');
}

}  // namespace appbase
