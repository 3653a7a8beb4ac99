#include "vediruvavor/base/file_lookup.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "hostapi/types.h"
#include "platform/paths.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

std::string Join(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  return folder + "\\" + std::string(name);
}

// Steps 1 and 2 of both lookups; answers the name left to search, or nothing when found.
bool FindDirect(std::string& path, std::string& searchName) {
  VentHost& host = Host();
  if (platform::IsAbsolutePath(path)) {
    if (host.FileExists(path)) return true;
    searchName = FileNamePart(path);
    return false;
  }
  const std::string here = Join(host.CurrentFolder(), path);
  if (!path.empty() && host.FileExists(here)) {
    path = here;
    return true;
  }
  searchName = path;
  return false;
}

bool FirstExisting(const std::vector<std::string>& candidates, std::string& path) {
  for (const std::string& c : candidates) {
    if (c.size() <= kPathMax && Host().FileExists(c)) {
      path = c;
      return true;
    }
  }
  return false;
}

bool CopyBack(bool found, const std::string& result, char* buffer) {
  if (!found || result.size() > kPathMax) return false;
  std::memcpy(buffer, result.c_str(), result.size() + 1);
  return true;
}

}  // namespace

std::string FileNamePart(std::string_view path) {
  const auto cut = path.find_last_of("\\/:");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

bool CheckFile(std::string_view path) { return Host().FileExists(path); }

bool FindVentFile(std::string& path) {
  std::string name;
  if (FindDirect(path, name)) return true;
  if (name.empty()) return false;
  const VentHost& host = Host();
  return FirstExisting({host.FullPath(dt::kFolderLibs, name), host.FullPath(dt::kFolderLibs, "Vediruvavor\\" + name),
                        host.FullPath(dt::kFolderRoot, name), host.FullPath(dt::kFolderSettings, name)},
                       path);
}

bool FindFile(std::string& path) {
  std::string name;
  if (FindDirect(path, name)) return true;
  if (name.empty()) return false;
  const VentHost& host = Host();
  return FirstExisting({Join(host.ModuleFolder(), name), host.FullPath(dt::kFolderLibs, name),
                        host.FullPath(dt::kFolderLibs, "Vediruvavor\\" + name),
                        host.FullPath(dt::kFolderLibs, "Vediruvavor\\DBase\\" + name),
                        host.FullPath(dt::kFolderRoot, name), host.FullPath(dt::kFolderSettings, name)},
                       path);
}

bool FindVentFile(char* path) {
  std::string s(path, strnlen(path, kPathMax));
  return CopyBack(FindVentFile(s), s, path);
}

bool FindVentFileCopy(char* path) {
  char copy[kPathMax + 1] = {};
  std::memcpy(copy, path, strnlen(path, kPathMax));
  if (!FindVentFile(copy)) return false;
  std::memcpy(path, copy, sizeof copy);
  return true;
}

}  // namespace vent
