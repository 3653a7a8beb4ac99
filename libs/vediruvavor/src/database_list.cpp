#include "database_list.h"

#include "file_lookup.h"
#include "platform/codepage.h"
#include "vent_host.h"

namespace vent {

bool DatabaseList::Exists(const std::string& path) { return !path.empty() && Host().FileExists(path + ".pbd"); }

int DatabaseList::Add(const std::string& path) {
  if (!Exists(path)) return -1;
  const int byName = IndexOfName(FileNamePart(path));
  if (byName >= 0) {
    paths_[byName] = path;
    return byName;
  }
  const int byPath = IndexOfPath(path);
  if (byPath >= 0) return byPath;
  paths_.push_back(path);
  names_.push_back(FileNamePart(path));
  return Count() - 1;
}

int DatabaseList::IndexOfName(const std::string& name) const {
  const std::string folded = platform::ToLowerUtf8(name);
  for (int i = Count() - 1; i >= 0; --i) {
    if (platform::ToLowerUtf8(names_[i]) == folded) return i;
  }
  return -1;
}

int DatabaseList::IndexOfPath(const std::string& path) const {
  const std::string folded = platform::ToLowerUtf8(path);
  for (int i = 0; i < Count(); ++i) {
    if (platform::ToLowerUtf8(paths_[i]) == folded) return i;
  }
  return -1;
}

std::string DatabaseList::ValidPath(int i) {
  if (i < 0 || i >= Count()) return {};
  if (Exists(paths_[i])) return paths_[i];
  paths_.erase(paths_.begin() + i);
  names_.erase(names_.begin() + i);
  return {};
}

void DatabaseList::Clear() {
  paths_.clear();
  names_.clear();
}

}  // namespace vent
