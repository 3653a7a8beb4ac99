#include "host/persist/portable_paths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "hostapi/types.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace host::persist {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool IsAbsolute(std::string_view p) {
  return (!p.empty() && IsSeparator(p[0])) ||
         (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':');
}

// An installation folder as a document names it, with the spellings of its path here (as set, and
// through links: a library's own path may be resolved through them).
struct KindFolder {
  int kind = 0;
  std::string_view name;  // empty: the root itself
  std::string path;       // as set
  std::vector<std::vector<std::string>> spellings;  // each a path's components
};

std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < path.size()) {
    while (i < path.size() && IsSeparator(path[i])) ++i;
    const std::size_t from = i;
    while (i < path.size() && !IsSeparator(path[i])) ++i;
    if (i > from) out.emplace_back(path.substr(from, i - from));
  }
  return out;
}

// The folders of the running installation, most specific first. Finding them touches the disk, and a
// document may hold thousands of paths: they are found again only when the folders were set anew.
using FolderList = std::vector<KindFolder>;
std::shared_ptr<const FolderList> FolderTable() {
  static std::mutex mutex;
  static std::string key;
  static std::shared_ptr<const FolderList> table;
  std::string now;
  bool relative = false;
  for (int kind = dt::kFolderRoot; kind <= dt::kFolderSettings; ++kind) {
    const std::string set = platform::FolderSet(kind);
    relative = relative || (!set.empty() && !IsAbsolute(set));
    now += set + '\n';
  }
  if (const char* env = std::getenv("DRAFTON_ROOT")) now += env;
  // A folder set relative (a run's settings folder inside a relative output folder) lies where the
  // working folder puts it.
  std::error_code cwdError;
  if (relative) now += '\n' + std::filesystem::current_path(cwdError).string();
  const std::lock_guard lock(mutex);
  if (table && now == key) return table;
  static constexpr std::array<std::pair<int, std::string_view>, 4> kKinds = {
      {{dt::kFolderSettings, "sys"}, {dt::kFolderTemplates, "templates"}, {dt::kFolderLibs, "libs"}, {dt::kFolderRoot, ""}}};
  auto folders = std::make_shared<FolderList>();
  for (const auto& [kind, name] : kKinds) {
    const std::string set = platform::NormalizePath(platform::Folder(kind));
    if (set.empty()) continue;
    KindFolder f{kind, name, set, {}};
    const auto add = [&f](const std::string& spelling) {
      auto parts = Components(spelling);
      if (!spelling.empty() && std::find(f.spellings.begin(), f.spellings.end(), parts) == f.spellings.end())
        f.spellings.push_back(std::move(parts));
    };
    add(set);
    std::error_code ec;
    if (!IsAbsolute(set)) add(std::filesystem::absolute(std::filesystem::path(set), ec).lexically_normal().string());
    const std::string real = std::filesystem::weakly_canonical(std::filesystem::path(set), ec).string();
    if (!ec) add(real);
    folders->push_back(std::move(f));
  }
  key = now;
  table = std::move(folders);
  return table;
}

// Where a path leaves a folder: the separator that follows the folder and the rest of the path as it
// was written; none when the path does not lie inside the folder.
struct Inside {
  char separator = '/';
  std::string rest;
  std::size_t depth = 0;  // the folder's components
};
std::optional<Inside> InsideFolder(std::string_view path, const std::vector<std::string>& folder) {
  std::size_t i = 0;
  for (const std::string& part : folder) {
    while (i < path.size() && IsSeparator(path[i])) ++i;
    const std::size_t from = i;
    while (i < path.size() && !IsSeparator(path[i])) ++i;
    if (path.substr(from, i - from) != part) return std::nullopt;
  }
  if (i >= path.size()) return std::nullopt;  // the folder itself
  const char separator = path[i];
  while (i < path.size() && IsSeparator(path[i])) ++i;
  if (i >= path.size()) return std::nullopt;
  return Inside{separator, std::string(path.substr(i)), folder.size()};
}

// An absolute path without "." and ".." steps ("/w/./settings/x" is /w/settings/x), its separators
// as they were; a drive path as it is.
std::string LexicallyNormal(std::string_view path) {
  if (path.empty() || !IsSeparator(path[0])) return std::string(path);
  return std::filesystem::path(std::string(path)).lexically_normal().string();
}

// A relative path with a folder made absolute against the working folder, as the file system
// takes it; an absolute path, or a bare name, as it is (none for a bare name).
std::optional<std::string> AbsoluteWithFolder(std::string_view path) {
  if (IsAbsolute(path)) return LexicallyNormal(path);
  if (std::find_if(path.begin(), path.end(), IsSeparator) == path.end()) return std::nullopt;
  std::string whole = platform::WholePath(path);
  if (whole.empty()) return std::nullopt;
  return whole;
}

// The innermost installation folder holding an absolute path, taken lexically normal.
std::optional<std::pair<KindFolder, Inside>> InInstallation(std::string_view given) {
  const std::string path = LexicallyNormal(given);
  std::optional<std::pair<KindFolder, Inside>> best;
  const auto folders = FolderTable();
  for (const KindFolder& f : *folders) {
    for (const auto& spelling : f.spellings) {
      const auto inside = InsideFolder(path, spelling);
      if (inside && (!best || inside->depth > best->second.depth)) best.emplace(f, *inside);
    }
  }
  return best;
}

std::string FolderOf(int kind) {
  const auto folders = FolderTable();
  for (const KindFolder& f : *folders)
    if (f.kind == kind) return f.path;
  return {};
}

// Each place where a path passes through a folder of one of the names (any case), first to last: the
// rest after the folder, with the separator that followed it.
std::vector<Inside> AfterFoldersNamed(std::string_view path, std::initializer_list<std::string_view> names) {
  std::vector<Inside> found;
  std::size_t i = 0;
  while (i < path.size()) {
    while (i < path.size() && IsSeparator(path[i])) ++i;
    const std::size_t from = i;
    while (i < path.size() && !IsSeparator(path[i])) ++i;
    const std::string_view name = path.substr(from, i - from);
    if (i >= path.size() ||
        std::none_of(names.begin(), names.end(), [&](std::string_view n) { return platform::EqualsNoCase(name, n); }))
      continue;
    std::size_t rest = i;
    while (rest < path.size() && IsSeparator(path[rest])) ++rest;
    if (rest >= path.size()) break;
    found.push_back(Inside{path[i], std::string(path.substr(rest)), 0});
  }
  return found;
}

// An absolute path of another installation that passes through a "libs" folder: the rest after it,
// with the separator that followed it. The first such folder whose rest exists in this installation's
// libs folder wins, else the last one.
std::optional<Inside> FromOtherLibs(std::string_view path) {
  const std::string libs = FolderOf(dt::kFolderLibs);
  const std::vector<Inside> found = AfterFoldersNamed(path, {"libs"});
  for (const Inside& f : found)
    if (!libs.empty() && !platform::ResolvePath(libs + "/" + f.rest).empty()) return f;
  if (found.empty()) return std::nullopt;
  return found.back();
}

// A path into the settings folder of another run or installation: the rest after a folder named as
// settings folders are ("sys" of an installation, "settings" of a run), the first one whose rest
// exists in this settings folder; none when no rest does.
std::optional<Inside> FromOtherSettings(std::string_view path) {
  const std::string settings = FolderOf(dt::kFolderSettings);
  if (settings.empty()) return std::nullopt;
  for (const Inside& f : AfterFoldersNamed(path, {"sys", "settings"}))
    if (!platform::ResolvePath(settings + "/" + f.rest).empty()) return f;
  return std::nullopt;
}

std::string WindowsSeparators(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

}  // namespace

std::string PortableFile(const std::string& path) {
  const auto absolute = AbsoluteWithFolder(path);
  if (!absolute) return path;
  const auto in = InInstallation(*absolute);
  if (!in || in->first.name.empty()) return path;
  return std::string(in->first.name) + in->second.separator + in->second.rest;
}

std::string InstalledFile(const std::string& kept) {
  if (kept.empty()) return kept;
  if (!IsAbsolute(kept)) {
    const auto cut = std::find_if(kept.begin(), kept.end(), IsSeparator);
    if (cut == kept.end()) return kept;
    const std::string_view first(kept.data(), static_cast<std::size_t>(cut - kept.begin()));
    const auto folders = FolderTable();
    for (const KindFolder& f : *folders) {
      if (f.name.empty() || f.name != first) continue;
      const std::size_t rest = static_cast<std::size_t>(cut - kept.begin());
      std::size_t from = rest;
      while (from < kept.size() && IsSeparator(kept[from])) ++from;
      const std::string folder = FolderOf(f.kind);
      return folder.empty() || from >= kept.size() ? kept : folder + kept[rest] + kept.substr(from);
    }
  } else {
    if (InInstallation(kept)) return kept;
    const auto other = FromOtherLibs(kept);
    const std::string libs = FolderOf(dt::kFolderLibs);
    if (other && !libs.empty()) return libs + other->separator + other->rest;
  }
  // Older documents kept the settings folder of the run that wrote them, relative or absolute.
  const auto settings = FromOtherSettings(kept);
  return settings ? FolderOf(dt::kFolderSettings) + settings->separator + settings->rest : kept;
}

std::string PortableLibrary(const std::string& path) {
  if (!IsAbsolute(path)) return path;
  const auto in = InInstallation(path);
  if (!in || in->first.kind != dt::kFolderLibs) return path;
  return WindowsSeparators(in->second.rest);
}

std::string InstalledLibrary(const std::string& kept) {
  if (!IsAbsolute(kept) || InInstallation(kept)) return kept;
  const auto other = FromOtherLibs(kept);
  return other ? WindowsSeparators(other->rest) : kept;
}

}  // namespace host::persist
