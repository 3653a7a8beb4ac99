/*
 * Checks that the active document suits the library and keeps the project settings in step between
 * the configuration record in Frame and a document attribute. CheckLibrary settles the path of the
 * attribute library first, then reads the settings through ProjectAttrIO or has CreateProjectAttr
 * make the attribute. SaveProjectSettings goes the other way, from the record to the document. The
 * remaining methods look up the database's files and type names and collect pairs of numbers.
 */
#include "main_vent.h"

#include <cstring>

#include "doc_kind.h"
#include "file_lookup.h"
#include "frame.h"
#include "hostapi/types.h"
#include "resource_ids.h"
#include "vent_helpers.h"
#include "vent_host.h"

namespace vent {
namespace {

constexpr const char* kAttrLibraryName = "Vediruvavor.lat";
constexpr std::size_t kPairRoom = 128;

}  // namespace

CMainVent::CMainVent(Frame& frame) : frame_(frame) {
  pairs.reserve(kPairRoom);
  frame_.RefreshEditState();
  // The result is dropped; the call still matters because it can show the missing-sheet message
  // and set messageShown.
  CheckDocKind(kModel, false);
}

bool CMainVent::CheckDocKind(int kind, bool report) {
  const ActiveDocument doc = Host().Document();
  // A fragment skips the kind comparison and is accepted below as any kind, unless sheetsOnly is
  // set.
  if (doc.exists && !doc.fragment) {
    DocKindRow row{};
    const int actual = DocKindAttr(row, true, frame_.Dic());
    if (actual == kind) return true;
    // The message ids follow the kinds, so the range test keeps the sum among the texts meant for
    // them.
    if (report && kind >= kModel && kind <= kScheme) Host().Error(frame_.Dic().GetString(ids::kNotModel + kind));
    return false;
  }
  if (doc.exists && !sheetsOnly) return true;
  // This message ignores `report`; messageShown limits it to one showing until the flag is
  // cleared.
  if (!messageShown) Host().Error(frame_.Dic().GetString(ids::kNoSheet));
  messageShown = 1;
  return false;
}

// Returns 1 when there is no attribute service or the settings were read, 3 when the attribute had
// to be created, and 0 when the file choice was cancelled or creation failed.
int CMainVent::CheckLibrary() {
  if (!Host().Attributes()) return 1;
  ConfigRecord& config = frame_.Config().record;
  std::string path(config.attrLibrary, strnlen(config.attrLibrary, sizeof config.attrLibrary));
  if (path.empty()) path = kAttrLibraryName;
  // The path as configured, kept for the message because `path` is replaced below.
  const std::string configured = path;
  if (!FindFile(path)) {
    Dictionary& dic = frame_.Dic();
    std::string text = dic.GetString(ids::kFile) + " " + kAttrLibraryName + " " + dic.GetString(ids::kNotFound) + "\n";
    // Only a path with a colon, such as one starting with "C:", is added to the message; a bare
    // file name would tell the user nothing new.
    if (configured.find(':') != std::string::npos) text += "( " + configured + " )";
    Host().Error(text);
    path = kAttrLibraryName;
    const std::string filter =
        dic.GetString(ids::kAttrLibraryFilter) + "(" + kAttrLibraryName + ")|" + kAttrLibraryName + "|";
    if (!Host().OpenFile(dt::kFolderLibs, "Vediruvavor", filter, path)) return 0;
  }
  // Clearing the field and copying at most its size less one keeps it zero-terminated; a longer
  // path is cut.
  std::memset(config.attrLibrary, 0, sizeof config.attrLibrary);
  std::memcpy(config.attrLibrary, path.data(), std::min(path.size(), sizeof config.attrLibrary - 1));
  if (ProjectAttrIO(config.project, true) == 1) return 1;
  return ProjectSettings() && CreateProjectAttr() ? 3 : 0;
}

bool CMainVent::ProjectSettings() {
  // The project dialog is not built yet: the settings stand as they are, confirmed.
  return CheckDocKind(kModel, false);
}

bool CMainVent::CreateProjectAttr() {
  DocAttributes* attrs = Host().Attributes();
  if (!attrs) return false;
  const ConfigRecord& config = frame_.Config().record;
  std::string path(config.attrLibrary, strnlen(config.attrLibrary, sizeof config.attrLibrary));
  if (!FindFile(path)) {
    Host().Error(frame_.Dic().GetString(ids::kNoAttrLibrary));
    return false;
  }
  return attrs->Create(kProjectSettingsAttr, path);
}

// Returns 1 on success, else 0. The block's type is written with its namespace because the method
// ProjectSettings hides that name inside the class.
int CMainVent::ProjectAttrIO(vent::ProjectSettings& block, bool read) {
  DocAttributes* attrs = Host().Attributes();
  if (!attrs || !attrs->Exists(kProjectSettingsAttr)) return 0;
  if (read) return attrs->ReadRow(kProjectSettingsAttr, 0, &block) ? 1 : 0;
  // A locked write counts as done, so a caller does not go on to create the attribute.
  if (settingsLock) return 1;
  // The settings occupy row 0 alone: the first write appends it, later ones overwrite it.
  if (attrs->RowCount(kProjectSettingsAttr) == 0) return attrs->AppendRow(kProjectSettingsAttr, &block) ? 1 : 0;
  return attrs->WriteRow(kProjectSettingsAttr, 0, &block) ? 1 : 0;
}

void CMainVent::SaveProjectSettings() {
  if (settingsLock || Host().ObjectUnderEdit() != 0) return;
  vent::ProjectSettings& block = frame_.Config().record.project;
  // A failed write usually means the attribute is absent, so it is created and the write tried
  // once more.
  if (ProjectAttrIO(block, false) == 1) return;
  if (CreateProjectAttr()) ProjectAttrIO(block, false);
}

bool CMainVent::BaseExists() const {
  const auto& db = frame_.Config().record.project.database;
  const std::string path(db, strnlen(db, sizeof db));
  // The stored path has no extension; without the empty test the file looked for would be just
  // ".pbd".
  return !path.empty() && Host().FileExists(path + ".pbd");
}

std::string CMainVent::GetTypeName(int type, int viewSystemKind) const {
  constexpr int kGrille = 21;
  const int id = TypeNameId(type);
  if (id == 0) return " ";
  std::string name = frame_.Dic().GetString(id);
  if (type == kGrille) name += " " + frame_.Dic().GetString(viewSystemKind == 0 ? ids::kExhaust : ids::kSupply);
  return name;
}

bool CMainVent::GetListFile(int n, std::string& path) const {
  const auto& db = frame_.Config().record.project.database;
  const std::string file = ListFileName(std::string(db, strnlen(db, sizeof db)), n);
  // `path` is assigned only on success, so the caller's value survives a missing file.
  if (!Host().FileExists(file)) return false;
  path = file;
  return true;
}

bool CMainVent::HasListFile(int n) const {
  std::string scratch;
  return GetListFile(n, scratch);
}

void CMainVent::AddPair(std::int32_t a, std::int32_t b, bool clear) {
  if (clear) pairs.clear();
  lastPair = {a, b};
  pairs.push_back(lastPair);
}

}  // namespace vent
