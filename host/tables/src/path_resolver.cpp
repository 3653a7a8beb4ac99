#include "tables/path_resolver.h"

#include <filesystem>

#include "platform/paths.h"

namespace tables {

std::string ResolvePath(std::string_view path) {
  const std::string real = platform::ResolvePath(path);
  // One spelling per file, so the table cache keeps one entry for it.
  return real.empty() ? real : std::filesystem::path(real).lexically_normal().string();
}

}  // namespace tables
