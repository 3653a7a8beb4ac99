/*
 * Keeps the state common to the elements and carries it between the dialog, the drawing, the
 * command's defaults and the specification. Header and record travel as one byte block:
 * LoadDefaults or ReadFromObject fills it, StoreInObject and SaveDefaults write it out. Place
 * draws through MakeGroup and sets built_, which StoreInObject and CreateSpcObjects require, so
 * both come after it. CreateSpcObjects leaves its handles in one table shared by the elements, and
 * AttachPosLeaders then reads and clears that table.
 */
#include "valvia/element/element.h"

#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/base/host_services.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/library_config.h"
#include "valvia/base/resource_ids.h"
#include "valvia/element/pos_leader.h"
#include "hostapi/geometry.h"
#include "hostapi/host.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "platform/codepage.h"

namespace valvia {
namespace {

constexpr std::size_t kMaxPath = 260;
constexpr double kMirrorLineLength = 20.0;

dt::reference g_spcTable[kMaxSpcObjects] = {};

// The library's file as the host keeps it with a placed object: relative to the host's library
// folders when it lies inside them, else the full name.
std::string StoredLibraryPath() {
  const std::string full = platform::TruncateUtf8ForCp1251(LibraryModulePath(), kMaxPath - 1);
  if (full.empty()) return {};
  const std::string relative = dt::RelativePathOf(dt::kFolderLibs, full);
  // A result that starts with a dot, such as one climbing out through "..", lies outside the
  // library folders, so the full name is kept.
  return !relative.empty() && relative.front() != '.' ? relative : full;
}

void DeleteIfExists(dt::reference group) {
  if (group && dt::ExistObj(group)) dt::DeleteGroup(group);
}

}  // namespace

dt::reference* SpcTable() { return g_spcTable; }

// Each command stands in one row at most, so the first match decides. Command 2 with old view 4
// gives 6; an unlisted command or view code gives the main view 0.
int OldViewToView(int command, int oldView) {
  struct Row {
    std::initializer_list<int> commands;
    int old3, old4, old8;
  };
  static const Row rows[] = {
      {{1, 2, 3}, 4, 6, 1},      {{5, 10, 36, 37, 41}, 0, 0, 1}, {{6, 8, 9}, 2, 0, 1},
      {{7}, 1, 6, 0},            {{11, 38}, 1, 2, 0},
  };
  for (const Row& row : rows) {
    for (int c : row.commands) {
      if (c != command) continue;
      switch (oldView) {
        case 3:
          return row.old3;
        case 4:
          return row.old4;
        case 8:
          return row.old8;
        default:
          return 0;
      }
    }
  }
  return 0;
}

// Sets the flags directly because SetAxis and SetSpc ask CanAxis and CanSpc, which are pure
// virtual and have no derived answer during base construction.
CElement::CElement() {
  const LibraryConfig* config = CurrentConfig();
  header_.flags = kFlagAxis | (config != nullptr && config->createSpc ? kFlagSpc : 0);
  header_.version = kBlockVersion;
}

CElement::~CElement() { DeleteGroup(); }

std::string CElement::GetName() const { return TranslateStr(GetMenuItemText(ids::kAllElementsMenu, command_)); }

// A refused view leaves 0 or 1 standing and replaces any other: with view 4 current, a refused 7
// gives 1 if CanView(1) agrees, and a refused 6 gives 0.
bool CElement::SetView(int view) {
  if (CanView(view)) {
    header_.view = static_cast<std::uint8_t>(view);
    return true;
  }
  if (header_.view != 0 && header_.view != 1) header_.view = (view % 2 == 1 && CanView(1)) ? 1 : 0;
  return false;
}

void CElement::SetSectionView(bool section) {
  // A plain view to its section and back; any other view falls to the main view of that kind.
  const int view = header_.view;
  if (section) {
    SetView(view >= 2 && view <= 12 && view % 2 == 0 ? view + 1 : 1);
  } else {
    SetView(view >= 3 && view <= 13 && view % 2 == 1 ? view - 1 : 0);
  }
}

bool CElement::SetBasePoint(int index) {
  if (CanBasePoint(index)) {
    header_.basePoint = static_cast<std::uint8_t>(index);
    return true;
  }
  header_.basePoint = 0;
  return false;
}

// The start is read before the loop because a refused SetBasePoint resets the field to 0. From
// point 4 the order is 5, 0, 1, 2, 3; if all are refused, the point ends at 0.
bool CElement::NextBasePoint() {
  const int start = header_.basePoint;
  for (int step = 1; step < 6; ++step) {
    if (SetBasePoint((start + step) % 6)) return true;
  }
  return false;
}

bool CElement::SetTrend(bool value) {
  if (CanTrend(value)) {
    header_.flags = static_cast<std::uint16_t>(value ? header_.flags | kFlagTrend : header_.flags & ~kFlagTrend);
    return true;
  }
  header_.flags = static_cast<std::uint16_t>(header_.flags & ~kFlagTrend);
  return false;
}

bool CElement::FlipTrend() { return SetTrend(!GetTrend()); }

bool CElement::SetAxis(bool value) {
  const bool on = value && CanAxis();
  header_.flags = static_cast<std::uint16_t>(on ? header_.flags | kFlagAxis : header_.flags & ~kFlagAxis);
  return on;
}

bool CElement::SetSpc(bool value) {
  const bool on = value && CanSpc();
  header_.flags = static_cast<std::uint16_t>(on ? header_.flags | kFlagSpc : header_.flags & ~kFlagSpc);
  return on;
}

// Group, macro and built_ stay behind, so a working copy owns no drawing objects and its
// destructor cannot delete those of the source.
void CElement::CopyFrom(const CElement& other) {
  mode_ = other.mode_;
  command_ = other.command_;
  pipeParams_ = other.pipeParams_;
  header_ = other.header_;
}

// The record starts right after the 9 header bytes, so a 28-byte record makes a 37-byte block.
// With size 0, ParamData may be null and is not read.
std::vector<std::uint8_t> CElement::Block() const {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(GetBlockSize()));
  std::memcpy(block.data(), &header_, kHeaderSize);
  if (GetParamSize() > 0) std::memcpy(block.data() + kHeaderSize, ParamData(), static_cast<std::size_t>(GetParamSize()));
  return block;
}

void CElement::SetBlockBytes(const std::uint8_t* bytes) {
  std::memcpy(&header_, bytes, kHeaderSize);
  if (GetParamSize() > 0) std::memcpy(ParamData(), bytes + kHeaderSize, static_cast<std::size_t>(GetParamSize()));
}

void CElement::SaveDefaults() {
  LibraryConfig* config = CurrentConfig();
  if (command_ == 0 || config == nullptr) return;
  const std::vector<std::uint8_t> block = Block();
  config->SetBlock(static_cast<int>(block.size()), block.data(), command_);
}

void CElement::LoadDefaults() {
  LibraryConfig* config = CurrentConfig();
  if (command_ == 0 || config == nullptr) return;
  std::vector<std::uint8_t> block = Block();
  if (config->GetBlock(static_cast<int>(block.size()), block.data(), command_)) SetBlockBytes(block.data());
  // The configured setting wins over the stored bit.
  SetSpc(config->createSpc != 0);
}

void CElement::StoreInObject() {
  if (!built_ || macro_ == 0 || command_ == 0) return;
  header_.version = kBlockVersion;
  const std::vector<std::uint8_t> block = Block();
  dt::SetMacroParam(macro_, block.data(), static_cast<int>(block.size()), StoredLibraryPath(), std::string(), command_);
}

bool CElement::ReadFromObject(dt::reference object) {
  if (object == 0) {
    if (mode_ != kModeEdit) return false;
    object = Services().EditedObject();  // 0 still: the host's object under edit
  } else if (!dt::ExistObj(object)) {
    return false;
  }
  const int stored = dt::GetMacroParamSize(object);
  const int size = GetBlockSize();
  if (stored <= 0 || size <= 0) return false;
  // Read into the current block: a shorter stored block keeps the creation values in the tail, a
  // longer one gives its first bytes.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stored));
  // The element changes only after a complete read. With 20 bytes stored for a 37-byte block, the
  // last 17 keep their present values.
  if (dt::GetMacroParam(object, bytes.data(), stored) != stored) return false;
  std::vector<std::uint8_t> block = Block();
  std::memcpy(block.data(), bytes.data(), static_cast<std::size_t>(std::min(stored, size)));
  SetBlockBytes(block.data());
  // Blocks below version 3 use the old view codes: command 7 with old view 4 becomes view 6. Their
  // base point, axis and direction are not carried over.
  if (header_.version < kBlockVersion) {
    const int oldView = header_.view;
    header_.version = kBlockVersion;
    header_.reserved = 0;
    SetView(OldViewToView(command_, oldView));
    SetBasePoint(0);
    SetAxis(true);
    SetTrend(false);
  }
  return true;
}

dt::reference CElement::MakePreviewGroup() {
  const dt::reference group = dt::NewGroup(1);
  DrawPreview(GetView());
  dt::EndGroup();
  return group;
}

// Draws the element as a macro inside a new group and shifts the base point to the origin. Without
// a base position it returns false, but group and macro are already set and stay where they were
// drawn.
bool CElement::MakeGroup(dt::reference& group, dt::reference& macro) {
  group = dt::NewGroup(1);
  dt::Macro(0);
  Draw(GetView());
  macro = dt::EndObj();
  dt::EndGroup();
  BasePosition base;
  if (!GetBasePos(GetBasePoint(), base)) return false;
  if (GetTrend()) {
    // The mirror line runs through the base point, so mirroring leaves that point fixed and the
    // move below still brings it to the origin. Base (30, 0) at angle 0 gives the second point
    // (50, 0).
    const dt::MathPoint second = dt::MovePoint(base.x, base.y, base.angle, kMirrorLineLength);
    dt::MirrorGroup(group, base.x, base.y, second.x, second.y);
  }
  const bool moved = dt::MoveGroup(group, -base.x, -base.y);
  // The base point is where the macro stands: placing it moves and turns it from there.
  if (macro) dt::RecordMacroPlacement(macro, 0, 0, 0);
  return moved;
}

bool CElement::RebuildPhantom(dt::reference& group) {
  DeleteIfExists(group);
  dt::reference macro = 0;
  return MakeGroup(group, macro);
}

void CElement::DeleteGroup() {
  if (group_ && dt::ExistObj(group_)) {
    // A placed element stays in the drawing; an unplaced phantom goes.
    if (built_ && dt::GroupStored(group_)) dt::ClearGroup(group_);
    if (dt::ExistObj(group_)) dt::DeleteGroup(group_);
  }
  group_ = 0;
  built_ = 0;
}

// DeleteGroup first lets go of the previous placement, which stays in the drawing, so one object
// can be placed repeatedly. If a step fails, built_ is 0 and the next DeleteGroup removes the new
// group.
dt::reference CElement::Place(double x, double y, double angle) {
  DeleteGroup();
  MakeGroup(group_, macro_);
  bool placed = false;
  if (group_ && macro_ && dt::SetMacroPlacement(macro_, x, y, angle, dt::kPlaceAbsolute)) placed = dt::StoreTmpGroup(group_);
  built_ = placed ? 1 : 0;
  return built_ ? macro_ : 0;
}

// Works on a local group, leaving group_ and macro_ untouched, and deletes it whatever the dialog
// answers. Turning about (x, y) after the move keeps the base point there.
bool CElement::EditInPlace(double x, double y, double angle) {
  dt::reference group = 0, macro = 0;
  MakeGroup(group, macro);
  dt::MoveGroup(group, x, y);
  dt::RotateObj(group, x, y, angle);
  dt::StoreTmpGroup(group);
  dt::LightObj(group, 1);
  const bool edited = Edit();
  dt::LightObj(group, 0);
  dt::DeleteGroup(group);
  return edited;
}

bool CElement::CreateSpcObjects() {
  spcCount_ = 0;
  if (!built_ || !CanSpc() || !group_ || !dt::ExistObj(group_)) return false;
  std::fill(std::begin(g_spcTable), std::end(g_spcTable), 0);
  if (dt::ResultCode() == 10) dt::ResetResultCode();
  const int count = std::min(GetSpcCount(), kMaxSpcObjects);
  for (int i = 0; i < count; ++i) {
    // Counted before the call because MakeSpcObject takes a count of 1 as the sign of the first
    // object.
    ++spcCount_;
    g_spcTable[i] = MakeSpcObject(&g_spcTable[i], group_);
  }
  HostServices& host = Services();
  // With the flag off, the base MakeSpcObject gives 0 outside edit mode, so just the objects it
  // found while editing are detached and deleted here, and the result is false.
  if (!GetSpc()) {
    // Only while editing: the element no longer wants its specification objects.
    for (dt::reference& spc : g_spcTable) {
      if (spc == 0) continue;
      if (host.OpenSpcObject(spc)) {
        host.AttachToSpc(0, false);
        host.CloseSpcObject();
      }
      if (dt::ExistObj(spc)) dt::DeleteObj(spc);
      spc = 0;
    }
  }
  return g_spcTable[0] != 0;
}

dt::reference CElement::MakeSpcObject(dt::reference* out, dt::reference group) {
  const LibraryConfig* config = CurrentConfig();
  if (out == nullptr || config == nullptr || (mode_ != kModeEdit && !GetSpc())) return 0;
  HostServices& host = Services();
  const int kind = GetSpcSection();
  const int section = config->SectionNumber(kind);
  const std::string library = config->defaultStyle ? std::string() : config->styleLibrary;
  const int style = config->defaultStyle ? 0 : static_cast<int>(config->styleNumber);
  const double attrType = (kind == kSpcDetails || kind == kSpcOther)
                              ? 0.0
                              : config->AttrTypeNumber(command_, kind, IsNotWaterGasPipe());
  if (mode_ == kModeEdit) {
    const bool first = spcCount_ == 1 || (kind == kSpcDetails && GetSpc());
    *out = host.FindSpcObject(library, style, group, first, section, attrType);
    if (!GetSpc()) return *out;
    // An object that cannot be opened counts as not found, and a new one is created below.
    if (*out != 0 && !host.OpenSpcObject(*out)) *out = 0;
  }
  if (*out == 0) *out = host.CreateSpcObject(library, style, section, attrType);
  if (*out == 0) return 0;
  if (FillSpcObject() && group != 0) host.AttachToSpc(group, true);
  return host.CloseSpcObject();
}

// Clearing the table at the end makes a repeated call return at once, so the placement loop may
// call this after each process.
void CElement::AttachPosLeaders() {
  if (g_spcTable[0] == 0) return;
  dt::SetCriticalProcess();
  HostServices& host = Services();
  const int count = std::min(GetSpcCount(), kMaxSpcObjects);
  for (int i = 0; i < count; ++i) {
    std::uint8_t answer = kLeaderNone;
    if (g_spcTable[i] != 0 && host.WaitsForPosLeader(g_spcTable[i]) && AskPosLeader(GetName(), answer))
      LinkPosLeader(g_spcTable[i], answer);
  }
  std::fill(std::begin(g_spcTable), std::end(g_spcTable), 0);
}

}  // namespace valvia
