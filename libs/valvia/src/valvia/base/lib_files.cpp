#include "valvia/base/lib_files.h"

#include <map>

#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace valvia {
namespace {

std::string& DirOverride() {
  static std::string folder;
  return folder;
}

// The name inside a folder when that file exists (matched case-insensitively, as on Windows).
std::string Existing(const std::string& folder, const std::string& name) {
  const std::string path = platform::ResolvePath(platform::JoinPath(folder, name));
  return !path.empty() && platform::FileExists(path) ? path : std::string();
}

}  // namespace

std::string LibraryModulePath() {
  // A test's program stands in for the installed library it points at.
  if (!DirOverride().empty()) return DirOverride() + "Valvia.dtw";
  // The module stays where it was loaded from; every element's table lookup asks.
  static const std::string path = platform::ModulePathOf(reinterpret_cast<const void*>(&LibraryModulePath));
  return path;
}

std::string LibraryDir() {
  if (!DirOverride().empty()) return DirOverride();
  return platform::IncludeTrailingPathDelimiter(platform::ExtractFileDir(LibraryModulePath()));
}

void SetLibraryDirForTests(const std::string& folder) {
  DirOverride() = folder.empty() ? std::string() : platform::IncludeTrailingPathDelimiter(folder);
}

std::string FindLibFile(const std::string& name) {
  if (std::string beside = Existing(LibraryDir(), name); !beside.empty()) return beside;
  const std::string inHost = dt::FullPathOf(dt::kFolderRoot, name);
  return !inHost.empty() && platform::FileExists(inHost) ? inHost : std::string();
}

std::string FindLoadFile(const std::string& name) {
  // Every element opens its tables when it is made, and a pipeline makes one per stored element: a
  // table once found is not looked for again (one that is gone then fails to connect, as a missing one).
  static std::map<std::string, std::string> found;
  const std::string key = LibraryDir() + '|' + name;
  if (const auto it = found.find(key); it != found.end()) return it->second;
  std::string path = Existing(LibraryDir(), name);
  if (path.empty()) path = Existing(LibraryDir(), "Load\\" + name);
  if (!path.empty()) found.emplace(key, path);
  return path;
}

bool ConnectLoaFile(dt::reference db, const std::string& name) {
  const std::string path = FindLoadFile(name);
  return dt::ConnectDB(db, path.empty() ? name : path);
}

bool LoaFileExists(const std::string& name) {
  const dt::reference db = dt::CreateDB("TXT_DB");
  const bool connected = ConnectLoaFile(db, name);
  dt::DeleteDB(db);
  return connected;
}

int CountObjects(int kind, dt::reference container) {
  const dt::reference iterator = dt::CreateIterator(kind, container);
  if (!iterator) return 0;
  int count = 0;
  for (dt::reference o = dt::MoveIterator(iterator, dt::kFirstObject); o; o = dt::MoveIterator(iterator, dt::kNextObject))
    ++count;
  dt::DeleteIterator(iterator);
  return count;
}

int GetActiveDocType() {
  const dt::reference doc = dt::ActiveDocument();
  if (!doc) return 0;
  dt::DocumentRecord record;
  dt::ZeroRecord(record);
  if (!dt::GetObjParam(doc, &record, sizeof record, -1)) return 0;
  return record.type;
}

}  // namespace valvia
