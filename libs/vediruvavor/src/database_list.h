#pragma once

#include <string>
#include <vector>

namespace vent {

// The catalogue databases the library knows: each path (without ".pbd") with its file name. A
// database "exists" when its path with ".pbd" names a file.
class DatabaseList {
 public:
  static bool Exists(const std::string& path);

  // -1 for an empty or missing database; an entry of the same name takes the new path; else the
  // index of the same path, or of the new entry.
  int Add(const std::string& path);
  int IndexOfName(const std::string& name) const;  // case-insensitive; searched from the last entry
  int IndexOfPath(const std::string& path) const;
  // The path of entry i when its database still exists; "" (and the entry dropped) when it vanished.
  std::string ValidPath(int i);
  void Clear();

  int Count() const { return static_cast<int>(paths_.size()); }
  const std::string& Path(int i) const { return paths_[i]; }
  const std::string& Name(int i) const { return names_[i]; }

 private:
  std::vector<std::string> paths_;
  std::vector<std::string> names_;
};

}  // namespace vent
