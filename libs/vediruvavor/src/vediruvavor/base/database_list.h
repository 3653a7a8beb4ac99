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
  int IndexOfName(const std::string& name) const;  // case-insensitive
  int IndexOfPath(const std::string& path) const;
  // The path of entry i when its database still exists; "" (and the entry dropped) when it vanished,
  // "" (the entry kept) when its name is listed first at another entry.
  std::string ValidPath(int i);
  void Clear();
  // Drops every entry of the name (case-insensitive).
  void RemoveByName(const std::string& name);

  int Count() const { return static_cast<int>(paths_.size()); }
  const std::string& Path(int i) const { return paths_[i]; }
  const std::string& Name(int i) const { return names_[i]; }

 private:
  std::vector<std::string> paths_;
  std::vector<std::string> names_;
};

// The document's database table: register mode (lookup false) records (name, path) unless a row
// holds it or a row of the name whose database vanished can take it; lookup mode finds the path
// of the name. -3 without a document, -1 without the table, 1 found or written, else 0.
int DocBase(const std::string& name, std::string& path, bool lookup);

}  // namespace vent
