/*
 * Keeps the known databases in two parallel vectors, where index i of both describes one entry, so
 * additions and removals must touch both. Names and paths are compared here without regard to
 * letter case. DocBase does the matching job for the table stored in the document, turning kept
 * folders back into local ones with FolderHere as it reads.
 */
#include "vediruvavor/base/database_list.h"

#include <algorithm>
#include <cstring>

#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/base/kept_folders.h"
#include "platform/codepage.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

// A row as the document keeps it: the database's folder kept as the project's are.
DatabaseRow MakeRow(const std::string& name, const std::string& path) {
  DatabaseRow row{};
  platform::PutFixedUtf8(row.name, sizeof row.name, name);
  platform::PutFixedUtf8(row.path, sizeof row.path, KeptFolder(path));
  return row;
}

}  // namespace

bool DatabaseList::Exists(const std::string& path) { return !path.empty() && Host().FileExists(path + ".pbd"); }

int DatabaseList::Add(const std::string& path) {
  if (!Exists(path)) return -1;
  // The name is tried before the path, so a database that moved keeps its index: adding
  // "D:\new\Main" while "C:\old\main" is listed replaces that path and leaves the listed name's
  // spelling.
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
  for (int i = 0; i < Count(); ++i) {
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

void DatabaseList::RemoveByName(const std::string& name) {
  // Each erase shifts the later entries down, so the search starts again until no entry of the
  // name is left.
  for (int i = IndexOfName(name); i >= 0; i = IndexOfName(name)) {
    paths_.erase(paths_.begin() + i);
    names_.erase(names_.begin() + i);
  }
}

std::string DatabaseList::ValidPath(int i) {
  if (i < 0 || i >= Count()) return {};
  // After the drop, index i means the next entry and Count() is one less; a caller walking the
  // list by index has to allow for this.
  if (!Exists(paths_[i])) {
    paths_.erase(paths_.begin() + i);
    names_.erase(names_.begin() + i);
    return {};
  }
  // A second entry of a name already listed stays, but is no path of its own.
  if (IndexOfName(names_[i]) != i) return {};
  return paths_[i];
}

// `path` is an output in lookup mode and the path to record in register mode.
int DocBase(const std::string& name, std::string& path, bool lookup) {
  DocAttributes* attrs = Host().Attributes();
  if (!attrs) return -3;
  if (!attrs->Exists(kDatabaseTableAttr)) return -1;
  if (lookup) path.clear();
  const int rows = attrs->RowCount(kDatabaseTableAttr);
  DatabaseRow row{};
  for (int i = 0; i < rows; ++i) {
    if (!attrs->ReadRow(kDatabaseTableAttr, i, &row)) continue;
    const std::string rowName(row.name, strnlen(row.name, sizeof row.name));
    const std::string rowPath = FolderHere(std::string(row.path, strnlen(row.path, sizeof row.path)));
    // Names must match here in exact letter case, unlike in IndexOfName.
    if (rowName != name) continue;
    if (lookup) {
      std::string found = rowPath + ".pbd";
      if (FindFile(found)) {
        path = rowPath;
        return 1;
      }
    } else if (rowPath == path) {
      // The pair is already recorded, so nothing is written.
      return 1;
    } else if (!DatabaseList::Exists(rowPath) && DatabaseList::Exists(path)) {
      // A row is taken over only if its own database is gone and the new one exists. If both exist
      // the row stays, and the table can then hold the same name with two paths.
      const DatabaseRow replaced = MakeRow(name, path);
      return attrs->WriteRow(kDatabaseTableAttr, i, &replaced) ? 1 : 0;
    }
  }
  if (lookup) return 0;
  // An empty table (no row, or a row 0 without a path) takes the database in row 0.
  const DatabaseRow added = MakeRow(name, path);
  DatabaseRow first{};
  const bool emptyFirst = rows > 0 && attrs->ReadRow(kDatabaseTableAttr, 0, &first) && first.path[0] == '\0';
  if (emptyFirst) return attrs->WriteRow(kDatabaseTableAttr, 0, &added) ? 1 : 0;
  return attrs->AppendRow(kDatabaseTableAttr, &added) ? 1 : 0;
}

void DatabaseList::Clear() {
  paths_.clear();
  names_.clear();
}

}  // namespace vent
