#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/codepage.h"

namespace platform {
namespace {

constexpr int kFolderKinds = 4;

std::array<std::string, kFolderKinds>& FolderOverrides() {
  static std::array<std::string, kFolderKinds> folders;
  return folders;
}

// The folders resolved last, each with the root it was resolved under. Resolving stats every
// component of the path, and a command asks for the same folders over and over (each stored macro
// names its library relative to the libraries' folder).
struct KnownFolder {
  std::string root, path;
};

std::array<KnownFolder, kFolderKinds>& KnownFolders() {
  static std::array<KnownFolder, kFolderKinds> folders;
  return folders;
}

std::mutex& KnownFoldersLock() {
  static std::mutex lock;
  return lock;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Windows run-time delimiters: both separators and the drive colon.
bool IsDelimiter(char c) { return IsSeparator(c) || c == ':'; }

std::string StripTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// The entry of `folder` that equals `name` ignoring case; empty when none.
std::string FindNoCase(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string best;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view candidate(entry->d_name);
    if (candidate == "." || candidate == "..") continue;
    if (EqualsNoCase(candidate, name) && (best.empty() || candidate < best)) best = candidate;
  }
  ::closedir(dir);
  return best;
}

std::vector<std::string> SplitComponents(const std::string& normal) {
  std::vector<std::string> parts;
  std::size_t i = 0;
  while (i < normal.size()) {
    const std::size_t j = normal.find('/', i);
    const std::size_t end = j == std::string::npos ? normal.size() : j;
    if (end > i) parts.push_back(normal.substr(i, end - i));
    i = end + 1;
  }
  return parts;
}

std::string Append(const std::string& base, const std::string& name) {
  if (base.empty()) return name;
  if (base.back() == '/') return base + name;
  return base + "/" + name;
}

// Resolves component by component; with `keepRest` the first missing component and the rest
// are appended as written, otherwise a missing component gives an empty result.
std::string Resolve(std::string_view path, bool keepRest) {
  const std::string normal = NormalizePath(path);
  if (normal.empty()) return {};
  // A path that exists as written resolves to itself: one look instead of one a component (the
  // system walked every component of it exactly).
  if (Exists(normal)) return StripTrailingSlash(normal);
  std::string current = normal[0] == '/' ? "/" : "";
  const std::vector<std::string> parts = SplitComponents(normal);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::string& part = parts[k];
    const std::string exact = Append(current, part);
    if (part == "." || part == ".." || Exists(exact)) {
      current = exact;
      continue;
    }
    const std::string found = FindNoCase(current, part);
    if (!found.empty()) {
      current = Append(current, found);
      continue;
    }
    if (!keepRest) return {};
    for (std::size_t r = k; r < parts.size(); ++r) current = Append(current, parts[r]);
    return current;
  }
  if (!keepRest && !Exists(current.empty() ? "." : current)) return {};
  return current;
}

std::string DefaultRoot() {
  if (const char* env = std::getenv("DRAFTON_ROOT"); env && *env) {
    return StripTrailingSlash(NormalizePath(env));
  }
  // The program does not move while it runs: its folder is read once.
  static const std::string root = [] {
    const std::string bin = ExtractFileDir(ExecutablePath());
    const std::string above = ExtractFileDir(bin);
    return above.empty() ? std::string(".") : above;
  }();
  return root;
}

// A Windows drive's path ("D:\\x", "D:x").
bool HasDrive(std::string_view path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// The names of a path, "." and ".." steps taken, each with the separator written before it (the first
// of a run; '/' before a first name that has none: it follows the working folder).
void AppendNames(std::string_view text, bool here, std::vector<std::pair<char, std::string>>& names) {
  char separator = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      if (separator == 0) separator = here ? '/' : text[i];
      ++i;
      continue;
    }
    const std::size_t from = i;
    while (i < text.size() && !IsSeparator(text[i])) ++i;
    const std::string_view name = text.substr(from, i - from);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (name != ".") {
      names.emplace_back(separator == 0 ? '/' : separator, std::string(name));
    }
    separator = 0;
  }
}

}  // namespace

void SetFolder(int kind, std::string_view path) {
  if (kind < 0 || kind >= kFolderKinds) return;
  FolderOverrides()[static_cast<std::size_t>(kind)] =
      path.empty() ? std::string() : StripTrailingSlash(NormalizePath(path));
}

std::string Folder(int kind) {
  if (kind < 0 || kind >= kFolderKinds) return {};
  const std::string& set = FolderOverrides()[static_cast<std::size_t>(kind)];
  if (!set.empty()) return set;
  if (kind == kRootFolder) return DefaultRoot();
  static constexpr std::array<const char*, kFolderKinds> kNames = {"", "libs", "templates", "sys"};
  const std::string root = Folder(kRootFolder);
  KnownFolder& known = KnownFolders()[static_cast<std::size_t>(kind)];
  {
    // A folder found before still stands where it was found: one look instead of one a component.
    const std::lock_guard<std::mutex> hold(KnownFoldersLock());
    if (!known.path.empty() && known.root == root && IsDirectory(known.path)) return known.path;
  }
  std::string path = ResolvePathForWrite(JoinPath(root, kNames[static_cast<std::size_t>(kind)]));
  const std::lock_guard<std::mutex> hold(KnownFoldersLock());
  known = {root, path};
  return path;
}

std::string FolderSet(int kind) {
  if (kind < 0 || kind >= kFolderKinds) return {};
  return FolderOverrides()[static_cast<std::size_t>(kind)];
}

std::string FullPath(int kind, std::string_view name) {
  const std::string folder = Folder(kind);
  if (folder.empty()) return {};
  return ResolvePathForWrite(JoinPath(folder, NormalizePath(name)));
}

void ResetFolders() {
  for (std::string& f : FolderOverrides()) f.clear();
}

std::string ExecutablePath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string NormalizePath(std::string_view path) {
  if (path.find('\\') == std::string_view::npos && path.find("//") == std::string_view::npos) {
    return std::string(path);
  }
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    const char ch = c == '\\' ? '/' : c;
    if (ch == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(ch);
  }
  return out;
}

bool IsAbsolutePath(std::string_view path) {
  return (!path.empty() && IsSeparator(path[0])) || HasDrive(path);
}

std::string WholePath(std::string_view path, PathSpelling spelling) {
  const bool here = spelling == PathSpelling::kHere;
  if (HasDrive(path)) return here ? NormalizePath(path) : std::string(path);
  std::vector<std::pair<char, std::string>> names;
  if (!IsAbsolutePath(path)) {
    std::error_code ec;
    const std::string folder = std::filesystem::current_path(ec).string();
    if (ec) return {};
    AppendNames(folder, true, names);
  }
  AppendNames(path, here, names);
  if (names.empty()) return std::string(1, here || path.empty() ? '/' : path[0]);
  std::string out;
  for (const auto& [separator, name] : names) out += separator + name;
  // A folder given with its trailing separator keeps it.
  if (!path.empty() && IsSeparator(path.back())) out += here ? '/' : path.back();
  return out;
}

std::string ResolvePath(std::string_view path) { return Resolve(path, false); }

std::string ResolvePathForWrite(std::string_view path) { return Resolve(path, true); }

bool FileExists(std::string_view path) {
  const std::string real = ResolvePath(path);
  if (real.empty()) return false;
  struct stat st {};
  return ::stat(real.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
  const std::string real = ResolvePath(path);
  if (real.empty()) return false;
  struct stat st {};
  return ::stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool EnsureFolder(std::string_view path) {
  const std::string real = ResolvePathForWrite(path);
  if (real.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(real, ec);
  return std::filesystem::is_directory(real, ec);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string out(folder);
  std::size_t skip = 0;
  while (skip < name.size() && IsSeparator(name[skip])) ++skip;
  if (!IsSeparator(out.back())) out.push_back('/');
  out.append(name.substr(skip));
  return out;
}

std::string ExtractFileName(std::string_view path) {
  std::size_t i = path.size();
  while (i > 0 && !IsDelimiter(path[i - 1])) --i;
  return std::string(path.substr(i));
}

std::string ExtractFilePath(std::string_view path) {
  std::size_t i = path.size();
  while (i > 0 && !IsDelimiter(path[i - 1])) --i;
  return std::string(path.substr(0, i));
}

std::string ExtractFileDir(std::string_view path) {
  std::size_t i = path.size();
  while (i > 0 && !IsDelimiter(path[i - 1])) --i;
  // i is one past the last delimiter; drop it unless it is a root ("/", "C:\\").
  if (i > 1 && IsSeparator(path[i - 1]) && !IsDelimiter(path[i - 2])) --i;
  return std::string(path.substr(0, i));
}

std::string ExtractFileExt(std::string_view path) {
  std::size_t i = path.size();
  while (i > 0 && !IsDelimiter(path[i - 1]) && path[i - 1] != '.') --i;
  if (i > 0 && path[i - 1] == '.') return std::string(path.substr(i - 1));
  return {};
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  std::size_t i = path.size();
  while (i > 0 && !IsDelimiter(path[i - 1]) && path[i - 1] != '.') --i;
  const std::size_t keep = (i > 0 && path[i - 1] == '.') ? i - 1 : path.size();
  std::string out(path.substr(0, keep));
  out.append(ext);
  return out;
}

std::string IncludeTrailingPathDelimiter(std::string_view path) {
  std::string out(path);
  if (out.empty() || !IsSeparator(out.back())) {
    out.push_back(out.find('\\') != std::string::npos ? '\\' : '/');
  }
  return out;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
  std::string out(path);
  while (out.size() > 1 && IsSeparator(out.back())) out.pop_back();
  return out;
}

}  // namespace platform
