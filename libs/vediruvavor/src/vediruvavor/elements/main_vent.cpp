/*
 * Carries a running command from the document checks to the element it places or edits.
 * BuildSystem has PrepareSystem settle the database and level, reads the view's free connections
 * and then passes each type picked in the menu to RunElement. That fills an element from the
 * defaults and lets the document kind decide between placement, a dialog and the scheme edit. The
 * connection array and the frame's snap, pickedHeight and systemChanged fields are the state
 * shared with the elements. Placement code reaches the command through CurrentCommand, searches
 * the array for a connection to snap to and reports what it has placed.
 */
#include "vediruvavor/elements/main_vent.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/paths.h"
#include "platform/codepage.h"
#include "vediruvavor/base/doc_kind.h"
#include "vediruvavor/base/database_list.h"
#include "vediruvavor/base/system_dialog_hooks.h"
#include "vediruvavor/base/database_paths.h"
#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/base/kept_folders.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

constexpr const char* kAttrLibraryName = "Vediruvavor.lat";
constexpr std::size_t kPairRoom = 128;

// The system commands' forms through the registry the frame fills; an empty hook cancels.
bool ShowProjectSettings(ProjectSettings& block) { return RunDialog(SystemDialogs().projectSettings, block); }
// Without a registered form the answer is 0, which PrepareSystem takes as a cancel.
int ShowNewSystem(std::string& database, double& level) {
  const auto& hook = SystemDialogs().newSystem;
  return hook != nullptr ? hook(database, level) : 0;
}
int ShowContinueSystem(std::string& database, double& level, int& result) {
  const auto& hook = SystemDialogs().continueSystem;
  return hook != nullptr ? hook(database, level, result) : 0;
}
int ShowElementMenu(int& type) {
  const auto& hook = SystemDialogs().elementMenu;
  return hook != nullptr ? hook(type) : 0;
}

}  // namespace

// The connections are not read here; RefreshConnections or RebuildConnections has to run before
// the array says anything about the view.
CMainVent::CMainVent(Frame& frame) : frame_(frame) {
  pairs.reserve(kPairRoom);
  frame_.RefreshEditState();
  // What the last command's searches left must not lift this command's pieces to the level.
  frame_.snap = 1;
  frame_.pickedHeight = 0;
  CheckDocKind(kModel, false);
}

// The markers live in the document, so they can be deleted only while one is still open.
CMainVent::~CMainVent() {
  if (usesConnections && Host().Document().exists) connections.DeleteMarkers();
}

bool CMainVent::CheckDocKind(int kind, bool report) {
  const ActiveDocument doc = Host().Document();
  if (doc.exists && !doc.fragment) {
    DocKindRow row{};
    const int actual = DocKindAttr(row, true, frame_.Dic());
    if (actual == kind) return true;
    // The message id is the base id plus the kind, so the texts in the dictionary must stand in
    // the order of the document kinds.
    if (report && kind >= kModel && kind <= kScheme) Host().Error(frame_.Dic().GetString(ids::kNotModel + kind));
    return false;
  }
  // Only a fragment or a missing document gets this far.
  if (doc.exists && !sheetsOnly) return true;
  if (!messageShown) Host().Error(frame_.Dic().GetString(ids::kNoSheet));
  messageShown = 1;
  return false;
}

// Works in stages: the configured library is searched for, else the person picks one, the result
// goes into the configuration, and then the document must yield its project settings or be given
// them. A host without attributes counts as ready at once.
int CMainVent::CheckLibrary() {
  if (!Host().Attributes()) return 1;
  ConfigRecord& config = frame_.Config().record;
  // A text that fills its fixed field has no terminator, so the read is bounded by the field's
  // size.
  std::string path(config.attrLibrary, strnlen(config.attrLibrary, sizeof config.attrLibrary));
  if (path.empty()) path = kAttrLibraryName;
  // The name is kept as it was before the search, so that the message can show the configured
  // path.
  const std::string configured = path;
  if (!FindFile(path)) {
    Dictionary& dic = frame_.Dic();
    std::string text = dic.GetString(ids::kFile) + " " + kAttrLibraryName + " " + dic.GetString(ids::kNotFound) + "\n";
    if (platform::IsAbsolutePath(configured)) text += "( " + configured + " )";
    Host().Error(text);
    path = kAttrLibraryName;
    const std::string filter =
        dic.GetString(ids::kAttrLibraryFilter) + "(" + kAttrLibraryName + ")|" + kAttrLibraryName + "|";
    if (!Host().OpenFile(dt::kFolderLibs, "Vediruvavor", filter, path)) return 0;
  }
  platform::PutFixedUtf8(config.attrLibrary, sizeof config.attrLibrary, path);
  if (ProjectAttrIO(config.project, true) == 1) return 1;
  // Cancelling the settings dialog stops the chain, so no attribute is created and the answer is
  // 0.
  return ProjectSettings() && CreateProjectAttr() ? 3 : 0;
}

bool CMainVent::ProjectSettings() {
  return CheckDocKind(kModel, false) && ShowProjectSettings(frame_.Config().record.project);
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
  // This makes the attribute only; SaveProjectSettings writes the values in a separate step
  // afterwards.
  return attrs->Create(kProjectSettingsAttr, path);
}

// Reading and writing each go through a conversion, ProjectSettingsHere after a read and
// KeptProjectSettings before a write, so the stored row may differ from the block in memory. Keep
// the two in step.
int CMainVent::ProjectAttrIO(vent::ProjectSettings& block, bool read) {
  DocAttributes* attrs = Host().Attributes();
  if (!attrs || !attrs->Exists(kProjectSettingsAttr)) return 0;
  if (read) {
    if (!attrs->ReadRow(kProjectSettingsAttr, 0, &block)) return 0;
    ProjectSettingsHere(block);
    return 1;
  }
  // A locked write answers 1 without touching the document, so the caller does not take it for a
  // missing attribute.
  if (settingsLock) return 1;
  const vent::ProjectSettings kept = KeptProjectSettings(block);
  // A newly created attribute can be without rows, and then there is no row 0 to overwrite.
  if (attrs->RowCount(kProjectSettingsAttr) == 0) return attrs->AppendRow(kProjectSettingsAttr, &kept) ? 1 : 0;
  return attrs->WriteRow(kProjectSettingsAttr, 0, &kept) ? 1 : 0;
}

// The first write fails when the document has no attribute yet; it is then created and the write
// is tried once more. Nothing is saved while an object is under edit.
void CMainVent::SaveProjectSettings() {
  if (settingsLock || Host().ObjectUnderEdit() != 0) return;
  vent::ProjectSettings& block = frame_.Config().record.project;
  if (ProjectAttrIO(block, false) == 1) return;
  if (CreateProjectAttr()) ProjectAttrIO(block, false);
}

// The project keeps the database path without its extension, which is added here for the test.
bool CMainVent::BaseExists() const {
  const auto& db = frame_.Config().record.project.database;
  const std::string path(db, strnlen(db, sizeof db));
  return !path.empty() && Host().FileExists(path + ".pbd");
}

std::string CMainVent::GetTypeName(int type, int viewSystemKind) const {
  const int id = TypeNameId(type);
  // A type without a name gives a single space, not an empty text.
  if (id == 0) return " ";
  std::string name = frame_.Dic().GetString(id);
  if (type == types::kGrille)
    name += " " + frame_.Dic().GetString(viewSystemKind == kSystemExhaust ? ids::kExhaust : ids::kSupply);
  return name;
}

// The cast gives null both between commands and when the running command is of another class, so
// callers must test the result.
CMainVent* CurrentCommand(const Frame& frame) { return dynamic_cast<CMainVent*>(frame.Command()); }

bool CMainVent::GetListFile(int n, std::string& path) const {
  const auto& db = frame_.Config().record.project.database;
  const std::string file = ListFileName(std::string(db, strnlen(db, sizeof db)), n);
  // On a miss the caller's path stays as it was.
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

// With a document object set the count is 1 whatever the array holds, so AddConnections then
// appends without reading the view first.
int CMainVent::ElementCount() const { return frame_.documentObject != 0 ? 1 : connections.Count(); }

// A search first clears the snap flag, so a miss leaves the height rules free to raise the piece.
// The caller's record is written only on a hit.
bool CMainVent::FindConnection(ParamTest& out, double x, double y) {
  constexpr double kSnapRadius = 5.0;
  if (!usesConnections) return false;
  frame_.snap = 0;
  ParamTest found;
  if (!connections.FindNear(x, y, kSnapRadius, found)) return false;
  out = found;
  // Only a rectangular connection at the picked height, seen outside a section view, sets the
  // flag. With a level of 3000 a connection at 3000.05 qualifies and one at 3150 does not.
  if (found.axisCode == 0 && found.b > kRoundBelow && std::fabs(found.z - frame_.pickedHeight) < 0.1) {
    ViewRecord record{};
    GetViewRecord(Host().CurrentView(), record, frame_.Dic());
    if (record.sectionFlag == 0) frame_.snap = 1;
  }
  return true;
}

// Unlike RefreshConnections this can only set systemChanged, never clear it, and it does not ask
// for the document kind.
void CMainVent::RebuildConnections() {
  connections.Clear();
  connections.CollectView();
  if (HasElements() || connections.Count() > 0) frame_.systemChanged = 1;
}

int CMainVent::AddConnections(int type, const CElemData& data) {
  if (!usesConnections) return 0;
  if (ElementCount() != 0) {
    connections.AddElement(type, 0, data);
  } else {
    // The element is already drawn when this runs, so reading the view may have collected it. It
    // is added by hand only if the array is still empty, which avoids entering it twice.
    RefreshConnections();
    if (connections.Count() == 0) connections.AddElement(type, 0, data);
  }
  frame_.systemChanged = 1;
  return 1;
}

int CMainVent::RefreshConnections() {
  if (!usesConnections || !CheckDocKind(kModel, false)) return 0;
  connections.Clear();
  connections.CollectViewMarked();
  // An empty view clears the flag unless the array reports elements, which can exist without a
  // free connection.
  frame_.systemChanged = connections.Count() > 0 ? 1 : 0;
  if (HasElements()) frame_.systemChanged = 1;
  return 1;
}

void CMainVent::ShowConnections() {
  if (!usesConnections) return;
  RefreshConnections();
  connections.ShowRisers();
}

// Answers 1 when the system can be built and 0 when a dialog was cancelled or no database is at
// hand. A view of kind 2 skips both dialogs and keeps the project's database.
int CMainVent::PrepareSystem(int kind) {
  VentConfig& config = frame_.Config();
  vent::ProjectSettings& project = config.record.project;
  std::string base(project.database, strnlen(project.database, sizeof project.database));
  if (base.size() > 1 && config.databases.IndexOfPath(base) < 0) config.databases.Add(base);
  int view = Host().CurrentView(), flag = 0;
  double first = 0, second = 0;
  if (GetViewKind(view, flag, first, second, frame_.Dic()) == 2) {
    frame_.systemChanged = 1;
  } else if (kind == 0) {
    if (ShowNewSystem(base, frame_.pickedHeight) != 1) return 0;
  } else {
    int result = 0;
    const int answer = ShowContinueSystem(base, frame_.pickedHeight, result);
    // This answer leads from the continue dialog to the one for a new system. Otherwise only an
    // answer of 1 with a result of at least 1 goes on.
    if (answer == -111) {
      if (ShowNewSystem(base, frame_.pickedHeight) != 1) return 0;
    } else if (answer != 1 || result < 1) {
      return 0;
    }
  }
  // The database chosen in the dialog becomes the project's.
  if (!base.empty()) {
    platform::PutFixedUtf8(project.database, sizeof project.database, base);
  }
  // CheckBase runs only when the database file was not found.
  return BaseExists() || CheckBase(config, frame_.Dic()) ? 1 : 0;
}

int CMainVent::BuildSystem(int kind) {
  if (!CheckDocKind(kModel, true)) return 0;
  frame_.systemChanged = static_cast<std::uint8_t>(kind);
  if (!PrepareSystem(kind)) return 0;
  RefreshConnections();
  std::string name;
  if (frame_.Config().GetBaseName(name)) {
    const auto& db = frame_.Config().record.project.database;
    std::string path(db, strnlen(db, sizeof db));
    // An answer of -1 leads to creating the table and one more try; if the creation fails, the
    // command still goes on to the menu.
    if (DocBase(name, path, false) == -1 && CreateDatabaseTable()) DocBase(name, path, false);
  }
  // The menu returns after each element until it answers 0. The picked type is written to the
  // configuration before the element runs, so the next menu opens on it.
  for (;;) {
    std::int16_t& last = frame_.Config().lastElementType;
    if (last > cmd::kLastElementType) last = cmd::kFirstElementType;
    int type = last >= cmd::kFirstElementType ? last : cmd::kFirstElementType;
    if (ShowElementMenu(type) == 0) return 1;
    last = static_cast<std::int16_t>(type);
    RunElement(type);
  }
}

bool CMainVent::CreateDatabaseTable() {
  DocAttributes* attrs = Host().Attributes();
  if (!attrs) return false;
  std::string path(frame_.Config().record.attrLibrary, strnlen(frame_.Config().record.attrLibrary, kTextField));
  if (!FindFile(path)) return false;
  return attrs->Create(kDatabaseTableAttr, path);
}

// The order matters: the element's own values come first, the defaults go over them, fallback
// sizes fill the gaps, and for an edited element the stored values are read last. An unknown type
// gives 0.
int CMainVent::RunElement(int type) {
  DocKindRow row{};
  const int kind = DocKindAttr(row, true, frame_.Dic());
  std::unique_ptr<CElement> element(CreateElementByType(type));
  if (!element) return 0;
  const char* base = nullptr;
  ElemData defaults{};
  // The defaults travel as raw bytes, so the element's data must not outgrow the ElemData buffer.
  std::memcpy(defaults.data(), &element->data, sizeof element->data);
  GetDefaults(frame_.Config(), type, defaults, base);
  std::memcpy(&element->data, defaults.data(), sizeof element->data);
  element->ApplyFallbackSizes();
  switch (kind) {
    case kModel:
      // Run on its own (not for an object under edit) an element command goes on with the system
      // drawn in the view.
      if (!frame_.editing) RefreshConnections();
      if (frame_.editing) {
        element->ReadStoredUnderEdit();
        if (CElement::IsDuctFitting(CElement::kSelfType, CElement::kFittingKind, type)) {
          // TakeInsulation later copies the insulation from the command to the element. Without
          // this hand-over an edited duct would lose its own thickness and kind to the command's
          // initial values.
          elementValue = element->insulation.thickness;
          elementNumber = element->insulation.kind;
          insulated = element->IsInsulated() ? 1 : 0;
        }
      }
      element->RunPlacement();
      break;
    case kPlan:
      if (frame_.documentObject != 0) element->ReadStored(frame_.documentObject);
      element->ShowDialog(10);
      break;
    case kScheme:
      EditOnScheme(*element);
      break;
    default:
      break;
  }
  return 1;
}

void CMainVent::EditOnScheme(CElement& element) {
  // A scheme keeps the whole parameter block with each element; its database is named in it.
  CElemData params = EmptyElemData();
  // With no parameter block to read, the edit ends before a dialog opens.
  if (dt::GetMacroParam(0, &params, static_cast<int>(sizeof params)) <= 0) return;
  const std::string name(params.baseName, strnlen(params.baseName, sizeof params.baseName));
  std::string path;
  // A name that GetBasePath cannot resolve leaves the project's database unchanged.
  if (!name.empty() && GetBasePath(frame_.Config(), name, path)) {
    auto& db = frame_.Config().record.project.database;
    platform::PutFixedUtf8(db, sizeof db, path);
  }
  element.EditOnScheme(params);
}

}  // namespace vent
