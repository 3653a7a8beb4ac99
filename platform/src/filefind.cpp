#include "platform/filefind.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/codepage.h"
#include "platform/paths.h"

namespace platform {
namespace {

// Splits UTF-8 into lower-cased characters so that '?' takes one character, not one byte.
std::vector<std::string> Characters(std::string_view utf8) {
  const std::string lower = ToLowerUtf8(utf8);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lower.size();) {
    std::size_t len = 1;
    while (i + len < lower.size() && (static_cast<unsigned char>(lower[i + len]) & 0xC0) == 0x80) ++len;
    out.push_back(lower.substr(i, len));
    i += len;
  }
  return out;
}

bool Match(const std::vector<std::string>& name, const std::vector<std::string>& mask) {
  // Greedy matching with one backtrack point per '*'.
  std::size_t n = 0;
  std::size_t m = 0;
  std::size_t starMask = std::string::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == "?" || mask[m] == name[n])) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == "*") {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == "*") ++m;
  return m == mask.size();
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
  const std::vector<std::string> n = Characters(name);
  if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*") {
    if (Match(n, Characters(mask))) return true;
    return name.find('.') == std::string_view::npos && Match(n, Characters(mask.substr(0, mask.size() - 2)));
  }
  if (!mask.empty() && mask.back() == '.') {
    return name.find('.') == std::string_view::npos && Match(n, Characters(mask.substr(0, mask.size() - 1)));
  }
  return Match(n, Characters(mask));
}

std::vector<std::string> FindFiles(std::string_view folder, std::string_view mask, FindWhat what) {
  std::vector<std::string> names;
  const std::string real = ResolvePath(folder.empty() ? std::string_view(".") : folder);
  if (real.empty()) return names;
  DIR* dir = ::opendir(real.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || !MatchesMask(name, mask)) continue;
    struct stat st {};
    if (::stat(JoinPath(real, name).c_str(), &st) != 0) continue;
    const bool isFolder = S_ISDIR(st.st_mode);
    if ((what == FindWhat::Files && isFolder) || (what == FindWhat::Folders && !isFolder)) continue;
    names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int c = CompareNoCase(a, b);
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

}  // namespace platform
