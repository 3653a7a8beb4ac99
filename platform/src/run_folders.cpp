#include "platform/run_folders.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/paths.h"

namespace platform {
namespace {

std::vector<std::string>& Folders() {
  static std::vector<std::string> folders;
  return folders;
}

// Absolute, with "." and ".." gone and the links of its folders followed as far as they exist. The
// last name stays as written: a writer replaces a link there instead of following it, and a file
// read through a link (a program's run folder links the installed files) is read where it stands.
std::string Resolved(std::string_view path) {
  const std::string whole = WholePath(path);
  if (whole.empty()) return {};
  std::filesystem::path absolute(whole);
  if (!absolute.has_filename()) absolute = absolute.parent_path();
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::weakly_canonical(absolute.parent_path(), ec);
  if (ec || absolute == absolute.root_path()) return absolute.string();
  return (parent / absolute.filename()).string();
}

// A run folder with every link followed.
std::string ResolvedFolder(const std::string& folder) {
  const std::string whole = WholePath(folder);
  if (whole.empty()) return {};
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(std::filesystem::path(whole), ec);
  return ec ? whole : canonical.string();
}

bool Within(const std::string& path, const std::string& folder) {
  if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
  return path.size() == folder.size() || path[folder.size()] == '/' || folder.back() == '/';
}

}  // namespace

void SetRunFolders(std::vector<std::string> folders) {
  std::vector<std::string> resolved;
  for (const std::string& f : folders) {
    if (f.empty()) continue;
    std::string r = ResolvedFolder(f);
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    if (!r.empty()) resolved.push_back(std::move(r));
  }
  Folders() = std::move(resolved);
}

const std::vector<std::string>& RunFolders() { return Folders(); }

bool InsideRunFolders(std::string_view path) {
  const auto& folders = Folders();
  if (folders.empty()) return true;
  if (path.empty()) return false;
  const std::string resolved = Resolved(path);
  for (const std::string& folder : folders)
    if (Within(resolved, folder)) return true;
  return false;
}

std::string KeptInRunFolders(std::string_view path) {
  if (InsideRunFolders(path)) return std::string(path);
  const std::string name = ExtractFileName(ExcludeTrailingPathDelimiter(NormalizePath(path)));
  const std::string& folder = Folders().front();
  return name.empty() || name == "." || name == ".." ? folder : JoinPath(folder, name);
}

RunFoldersScope::RunFoldersScope(std::vector<std::string> folders) : previous_(Folders()) {
  SetRunFolders(std::move(folders));
}

RunFoldersScope::~RunFoldersScope() { Folders() = std::move(previous_); }

}  // namespace platform
