/*
 * Converts paths between the stored root-relative form and the full form.
 */
#include "ziru/config/root_paths.h"

#include "hostapi/host.h"
#include "hostapi/types.h"
#include "platform/paths.h"

namespace ziru {

std::string RootRelativeForm(const std::string& full) {
  const std::string relative = dt::RelativePathOf(dt::kFolderRoot, full);
  // A result that climbs out with ".." or is still absolute lies outside the root.
  return relative.empty() || relative.starts_with("..") || platform::IsAbsolutePath(relative) ? full : relative;
}

std::string RootFullForm(const std::string& kept) {
  // Empty stays empty instead of becoming the root folder.
  return kept.empty() || platform::IsAbsolutePath(kept) ? kept : dt::FullPathOf(dt::kFolderRoot, kept);
}

}  // namespace ziru
