#include "host/persist/portable_paths.h"

#include <algorithm>
#include <array>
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

// One spelling of an installation folder's place here: the folder as set or resolved through links,
// or the target of a link inside it (a library folder a packager links in), which stands for the
// link's own path in the folder.
struct Spelling {
  std::vector<std::string> parts;  // its components
  std::string within;              // a link's path inside the folder ('/' between names); "" the folder
  bool file = false;               // a link to a file: the path itself alone
  bool operator==(const Spelling&) const = default;
};

// An installation folder as a document names it, with the spellings of its path here (as set, and
// through links: a path a library resolved names their targets).
struct KindFolder {
  int kind = 0;
  std::string_view name;  // empty: the root itself
  std::string path;       // as set
  std::vector<Spelling> spellings;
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

// The links inside a folder, a few levels down (a packager links a library's folder, or the files
// of one, into the libs folder), with where each leads; links are not followed further.
struct LinkInside {
  std::string within;  // the link's path inside the folder
  std::string target;  // where it leads, every link resolved
  bool file = false;
};
constexpr int kLinkDepth = 3;
std::vector<LinkInside> LinksInside(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<LinkInside> links;
  std::error_code ec;
  fs::recursive_directory_iterator it(fs::path(folder), fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it.depth() + 1 >= kLinkDepth) it.disable_recursion_pending();
    std::error_code status;
    if (!it->is_symlink(status)) continue;
    const fs::path target = fs::weakly_canonical(it->path(), status);
    if (status || !fs::exists(target, status)) continue;
    links.push_back({it->path().lexically_relative(fs::path(folder)).generic_string(), target.string(),
                     !fs::is_directory(target, status)});
  }
  return links;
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
    relative = relative || (!set.empty() && !platform::IsAbsolutePath(set));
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
    const auto add = [&f](const std::string& spelling, std::string within, bool file) {
      Spelling s{Components(spelling), std::move(within), file};
      if (!spelling.empty() && std::find(f.spellings.begin(), f.spellings.end(), s) == f.spellings.end())
        f.spellings.push_back(std::move(s));
    };
    add(set, {}, false);
    if (!platform::IsAbsolutePath(set)) add(platform::WholePath(set), {}, false);
    std::error_code ec;
    const std::string real = std::filesystem::weakly_canonical(std::filesystem::path(set), ec).string();
    if (!ec) add(real, {}, false);
    // The settings folder's links are the run's ways back into the installation (its copies of
    // library folders link their modules): a path is named by where they lead.
    if (kind != dt::kFolderSettings)
      for (const LinkInside& link : LinksInside(set)) add(link.target, link.within, link.file);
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

// Where a path leaves a folder's spelling; a linked target's path is taken as the link's own, inside
// the folder ("/w/symA/Symdoc.dtw" through libs/Symdoc is "Symdoc/Symdoc.dtw" in libs).
std::optional<Inside> InsideSpelling(std::string_view path, const Spelling& spelling) {
  if (spelling.file) {
    if (Components(path) != spelling.parts) return std::nullopt;
    return Inside{'/', spelling.within, spelling.parts.size()};
  }
  auto inside = InsideFolder(path, spelling.parts);
  if (inside && !spelling.within.empty()) inside->rest = spelling.within + inside->separator + inside->rest;
  return inside;
}

// A relative path with a folder made absolute against the working folder, as the file system takes
// it; an absolute one whole with its separators as stored; none for a bare name.
std::optional<std::string> AbsoluteWithFolder(std::string_view path) {
  if (platform::IsAbsolutePath(path)) return platform::WholePath(path, platform::PathSpelling::kStored);
  if (std::find_if(path.begin(), path.end(), IsSeparator) == path.end()) return std::nullopt;
  std::string whole = platform::WholePath(path);
  if (whole.empty()) return std::nullopt;
  return whole;
}

// The innermost installation folder holding an absolute path, taken lexically normal; a link inside
// one leading there when no folder holds the path as it is spelt.
std::optional<std::pair<KindFolder, Inside>> InInstallation(std::string_view given) {
  const std::string path = platform::WholePath(given, platform::PathSpelling::kStored);
  std::optional<std::pair<KindFolder, Inside>> best;
  const auto folders = FolderTable();
  // A folder holding the path as it is spelt wins over a link leading there.
  for (const bool linked : {false, true}) {
    for (const KindFolder& f : *folders) {
      for (const Spelling& spelling : f.spellings) {
        if (spelling.within.empty() == linked) continue;
        const auto inside = InsideSpelling(path, spelling);
        if (inside && (!best || inside->depth > best->second.depth)) best.emplace(f, *inside);
      }
    }
    if (best) break;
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
  if (!platform::IsAbsolutePath(kept)) {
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
  if (!platform::IsAbsolutePath(path)) return path;
  const auto in = InInstallation(path);
  if (!in || in->first.kind != dt::kFolderLibs) return path;
  return WindowsSeparators(in->second.rest);
}

std::string InstalledLibrary(const std::string& kept) {
  if (!platform::IsAbsolutePath(kept) || InInstallation(kept)) return kept;
  const auto other = FromOtherLibs(kept);
  return other ? WindowsSeparators(other->rest) : kept;
}

}  // namespace host::persist
