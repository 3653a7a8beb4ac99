#include "vediruvavor/base/kept_folders.h"

#include <algorithm>
#include <cstring>

#include "hostapi/host.h"
#include "hostapi/types.h"
#include "platform/paths.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

std::string Text(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// A path that does not fit the field leaves it as it was: a cut path would name another folder.
template <std::size_t N>
void Put(char (&field)[N], const std::string& text) {
  if (text.size() >= N) return;
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size());
}

}  // namespace

std::string KeptFolder(const std::string& path) { return path.empty() ? path : dt::KeptLibsPath(path); }

std::string FolderHere(const std::string& kept) {
  if (kept.empty() || platform::IsAbsolutePath(kept)) return kept;
  const std::string here = Host().FullPath(dt::kFolderLibs, kept);
  return here.empty() ? kept : here;
}

ProjectSettings KeptProjectSettings(const ProjectSettings& block) {
  ProjectSettings kept = block;
  Put(kept.projectsFolder, KeptFolder(Text(block.projectsFolder, sizeof block.projectsFolder)));
  Put(kept.database, KeptFolder(Text(block.database, sizeof block.database)));
  return kept;
}

void ProjectSettingsHere(ProjectSettings& block) {
  Put(block.projectsFolder, FolderHere(Text(block.projectsFolder, sizeof block.projectsFolder)));
  Put(block.database, FolderHere(Text(block.database, sizeof block.database)));
}

}  // namespace vent
