#include "platform/installed_paths.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/paths.h"

namespace platform {
namespace {

bool IsSlash(char c) { return c == '/' || c == '\\'; }

bool StandsThere(const std::string& path) { return FileExists(path) || DirectoryExists(path); }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool SameFolder(const std::string& a, const std::string& b) {
  if (ExcludeTrailingPathDelimiter(NormalizePath(a)) == ExcludeTrailingPathDelimiter(NormalizePath(b))) return true;
  std::error_code ec;
  const std::string real = ResolvePath(a);
  return !real.empty() && std::filesystem::equivalent(real, b, ec);
}

// The root of an installation holds its libraries' folder and its settings folder.
bool IsInstallation(const std::string& root) {
  return DirectoryExists(JoinPath(root, "libs")) && DirectoryExists(JoinPath(root, "sys"));
}

// The folders of an installation a stored path can lie in, by the name they have under its root.
constexpr std::array<std::pair<std::string_view, int>, 3> kInstalledFolders = {
    {{"libs", kLibsFolder}, {"templates", kTemplatesFolder}, {"sys", kSysFolder}}};

}  // namespace

std::string InThisInstallation(std::string_view stored, std::string_view probe) {
  const std::string path(stored);
  if (!IsAbsolutePath(path)) return path;
  const std::string suffix(probe);
  std::size_t i = 0;
  while (i < path.size()) {
    while (i < path.size() && IsSlash(path[i])) ++i;
    const std::size_t from = i;
    while (i < path.size() && !IsSlash(path[i])) ++i;
    const std::string_view name = std::string_view(path).substr(from, i - from);
    int kind = -1;
    for (const auto& [folderName, folderKind] : kInstalledFolders)
      if (SameName(name, folderName)) kind = folderKind;
    if (kind < 0 || from == 0) continue;
    const std::string root = ExcludeTrailingPathDelimiter(path.substr(0, from));
    std::size_t restFrom = i;
    while (restFrom < path.size() && IsSlash(path[restFrom])) ++restFrom;
    const std::string rest = path.substr(restFrom);
    const std::string folder = Folder(kind);
    if (folder.empty()) return path;
    // Already this installation's: nothing moved.
    if (SameFolder(root, Folder(kRootFolder)) || SameFolder(path.substr(0, i), folder)) return path;
    const bool storedThere = StandsThere(path + suffix);
    // A folder of the user's that happens to carry the name: what stands there is the user's own.
    if (storedThere && !IsInstallation(root)) return path;
    const std::string here = rest.empty() ? folder : folder + "/" + rest;
    if (StandsThere(here + suffix)) return here;
  }
  return path;
}

}  // namespace platform
