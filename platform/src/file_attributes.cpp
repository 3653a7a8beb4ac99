#include "platform/file_attributes.h"

#include <sys/stat.h>

#include "platform/filefind.h"
#include "platform/paths.h"

namespace platform {

std::optional<unsigned> FileAttributes(std::string_view path) {
  const std::string real = ResolvePath(path);
  struct stat st {};
  if (real.empty() || ::stat(real.c_str(), &st) != 0) return std::nullopt;
  unsigned bits = 0;
  if (S_ISDIR(st.st_mode)) {
    bits |= kAttrDirectory;
  } else {
    bits |= kAttrArchive;
  }
  if ((st.st_mode & S_IWUSR) == 0) bits |= kAttrReadOnly;
  const std::string name = ExtractFileName(ExcludeTrailingPathDelimiter(real));
  if (name.size() > 1 && name[0] == '.' && name != "..") bits |= kAttrHidden;
  return bits;
}

bool SetFileAttributes(std::string_view path, unsigned attributes) {
  const std::string real = ResolvePath(path);
  struct stat st {};
  if (real.empty() || ::stat(real.c_str(), &st) != 0) return false;
  mode_t mode = st.st_mode & 07777;
  if (attributes & kAttrReadOnly) {
    mode &= static_cast<mode_t>(~(S_IWUSR | S_IWGRP | S_IWOTH));
  } else {
    mode |= S_IWUSR;
  }
  return ::chmod(real.c_str(), mode) == 0;
}

std::vector<std::string> FindEntries(std::string_view pattern, unsigned mask) {
  const std::size_t cut = pattern.find_last_of("\\/");
  std::string folder = cut == std::string_view::npos ? "." : std::string(pattern.substr(0, cut + 1));
  std::string names = cut == std::string_view::npos ? std::string(pattern)
                                                    : std::string(pattern.substr(cut + 1));
  if (names.empty()) names = "*";
  std::vector<std::string> out;
  for (std::string& name : FindFiles(folder, names, FindWhat::Both)) {
    const auto bits = FileAttributes(JoinPath(NormalizePath(folder), name));
    if (!bits) continue;
    if ((*bits & kAttrDirectory) && !(mask & kAttrDirectory)) continue;
    if ((*bits & kAttrHidden) && !(mask & kAttrHidden)) continue;
    out.push_back(std::move(name));
  }
  return out;
}

}  // namespace platform
