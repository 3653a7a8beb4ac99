#include "ziru/config/root_paths.h"

#include "hostapi/host.h"
#include "hostapi/types.h"

namespace ziru {
namespace {

// A path from the root of a file system or of a Windows drive.
bool IsAbsolute(const std::string& path) {
  return path.starts_with('/') || path.starts_with('\\') || (path.size() > 1 && path[1] == ':');
}

}  // namespace

std::string RootRelativeForm(const std::string& full) {
  const std::string relative = dt::RelativePathOf(dt::kFolderRoot, full);
  return relative.empty() || relative.starts_with("..") || IsAbsolute(relative) ? full : relative;
}

std::string RootFullForm(const std::string& kept) {
  return kept.empty() || IsAbsolute(kept) ? kept : dt::FullPathOf(dt::kFolderRoot, kept);
}

}  // namespace ziru
