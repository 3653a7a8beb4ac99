/*
 * Resolves a database name to a path without extension through a chain of fallbacks. GetBasePath
 * only answers and leaves the configuration unchanged. CheckBase starts from the project's stored
 * path, may ask the user, and writes its result back to both the project block and the list.
 */
#include "vediruvavor/base/database_paths.h"

#include <cstdio>
#include <cstring>

#include "platform/codepage.h"
#include "vediruvavor/base/database_list.h"
#include "vediruvavor/base/dictionary.h"
#include "vediruvavor/base/file_lookup.h"
#include "hostapi/types.h"
#include "platform/paths.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_config.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

std::string WithoutPbd(const std::string& path) { return platform::ChangeFileExt(path, ""); }

// The extension is added for the search and taken off the result; `path` is left alone when
// nothing is found.
bool FindByLookup(const std::string& name, std::string& path) {
  std::string found = name + ".pbd";
  if (!FindFile(found)) return false;
  path = WithoutPbd(found);
  return true;
}

void SetDatabase(VentConfig& config, const std::string& path) {
  auto& field = config.record.project.database;
  platform::PutFixedUtf8(field, sizeof field, path);
}

}  // namespace

bool GetBasePath(VentConfig& config, const std::string& name, std::string& path) {
  const DatabaseList& list = config.databases;
  for (int i = list.Count() - 1; i >= 0; --i) {
    // The comparison is by exact letter case, and a listed path is answered without looking at the
    // disk.
    if (list.Name(i) == name) {
      path = list.Path(i);
      return true;
    }
  }
  std::string fromTable;
  // A found row is checked once more, because DocBase answers the row's own path while its file
  // search works on a separate string.
  if (DocBase(name, fromTable, true) == 1 && DatabaseList::Exists(fromTable)) {
    path = fromTable;
    return true;
  }
  return FindByLookup(name, path);
}

bool CheckBase(VentConfig& config, Dictionary& dic) {
  const auto& db = config.record.project.database;
  // The field is read up to its full size at most, so it needs no terminating zero when full.
  std::string path(db, strnlen(db, sizeof db));
  std::string found;
  if (!path.empty()) {
    const std::string name = FileNamePart(path);
    std::string fromTable;
    if (DocBase(name, fromTable, true) == 1 && DatabaseList::Exists(fromTable)) {
      found = fromTable;
    } else if (!FindByLookup(name, found)) {
      found.clear();
    }
  }
  if (found.empty()) {
    char text[600];
    std::snprintf(text, sizeof text, "%s \n( %s.pbd ) ", dic.GetString(ids::kNoDatabase).c_str(), path.c_str());
    Host().Error(text);
    // Cleared before the dialog opens, so cancelling leaves the project with no database instead
    // of a path that was not found.
    SetDatabase(config, "");
    std::string chosen;
    const std::string filter = dic.GetString(ids::kDatabaseFilter) + " (*.pbd)|*.pbd|";
    if (!Host().OpenFile(dt::kFolderLibs, "Vediruvavor\\DBase", filter, chosen)) return false;
    found = WithoutPbd(chosen);
  }
  SetDatabase(config, found);
  config.databases.Add(found);
  return true;
}

}  // namespace vent
