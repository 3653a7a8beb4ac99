#include "ziru/base/element.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ziru/base/command_table.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/library_files.h"
#include "ziru/base/pos_leader.h"
#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "ziru/draw/host_canvas.h"
#include "hostapi/geometry.h"
#include "hostapi/host.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/spc_queries.h"
#include "hostapi/specification.h"
#include "libkit/flag_scope.h"
#include "platform/codepage.h"

namespace ziru {
namespace {

constexpr std::size_t kMaxPath = 260;
constexpr double kMirrorLineLength = 20.0;
constexpr int kInterruptedCode = 10;
constexpr int kSpcDesignationColumn = 4;

dt::reference g_spcTable[kMaxSpcObjects] = {};

// The library's file as a placed object keeps it (full path): the host loads it from there to edit
// the object.
std::string StoredLibraryPath() { return platform::TruncateUtf8ForCp1251(GetLibraryDir() + "Ziru.dtw", kMaxPath - 1); }

// The view pairs: full (even) and simplified (odd).
int SimpleOf(int view) { return view >= 2 && view <= 12 && view % 2 == 0 ? view + 1 : 1; }
int FullOf(int view) { return view >= 3 && view <= 13 && view % 2 == 1 ? view - 1 : 0; }


// The element's own object among those of its group: the first made in the section and with the
// attribute type asked for that none of the table's first `taken` entries already is.
dt::reference FindOwnSpcObject(const std::string& library, int style, dt::reference group, int section,
                               double attrType, int taken) {
  const dt::reference* takenEnd = g_spcTable + std::clamp(taken, 0, kMaxSpcObjects);
  for (dt::reference spc = dt::GetSpcObjForGeom(library, style, group, dt::kSpcGeometry, 1); spc != 0;
       spc = dt::GetSpcObjForGeom(library, style, group, dt::kSpcGeometry, 0)) {
    if (dt::SpcObjectSection(spc) != section || dt::SpcObjectAttrType(spc) != attrType) continue;
    if (std::find(std::cbegin(g_spcTable), takenEnd, spc) == takenEnd) return spc;
  }
  return 0;
}

// The specification style the objects are made in: the standard one goes as no library and style 0.
std::pair<std::string, int> SpcStyleOf(const LibraryConfig& config) {
  if (config.standardStyle) return {std::string(), 0};
  return {config.styleLibrary, static_cast<int>(config.styleNumber)};
}

void DropSpcObject(dt::reference spc) {
  if (dt::SpcObjectEdit(spc)) dt::SpcObjectEnd();
  if (dt::ExistObj(spc)) dt::DeleteObj(spc);
}

}  // namespace

dt::reference* SpcTable() { return g_spcTable; }

CElement::CElement() {
  header_.reserved = 0;
  const LibraryConfig* config = CurrentConfig();
  header_.flags = static_cast<std::uint16_t>(kFlagAxis | (config && config->createSpc ? kFlagSpc : 0));
  header_.view = 0;
  header_.basePoint = 0;
  header_.version = kBlockVersion;
}

CElement::~CElement() { DeleteGroup(); }

void CElement::DeleteGroup() {
  if (group_ != 0 && dt::ExistObj(group_)) {
    // A placed element stays in the drawing; an unplaced group goes with its objects.
    if (placed_ && dt::GroupStored(group_)) dt::ClearGroup(group_);
    else dt::DeleteGroup(group_);
  }
  group_ = 0;
  placed_ = false;
}

std::string CElement::GetName() const { return GetMenuItemText(ids::kElementMenu, command_); }

bool CElement::SetView(int view) {
  if (CanView(view)) {
    header_.view = static_cast<std::uint8_t>(view);
    return true;
  }
  if (header_.view != 0 && header_.view != 1) header_.view = 0;
  return false;
}

void CElement::SetSimple(bool simple) { SetView(simple ? SimpleOf(GetView()) : FullOf(GetView())); }

bool CElement::SetBase(int base) {
  if (CanBase(base)) {
    header_.basePoint = static_cast<std::uint8_t>(base);
    return true;
  }
  header_.basePoint = 0;
  return false;
}

bool CElement::NextBase() {
  const int start = GetBasePoint();
  for (int candidate = (start + 1) % 6; candidate != start; candidate = (candidate + 1) % 6)
    if (SetBase(candidate)) return true;
  return false;
}

std::vector<std::uint8_t> CElement::GetBlock() const {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(GetBlockSize()));
  BlockHeader header = header_;
  header.version = kBlockVersion;
  std::memcpy(block.data(), &header, sizeof header);
  std::memcpy(block.data() + sizeof header, ExtraData(), static_cast<std::size_t>(GetExtraSize()));
  return block;
}

void CElement::SetBlock(std::span<const std::uint8_t> block) {
  std::vector<std::uint8_t> whole = GetBlock();
  std::memcpy(whole.data(), block.data(), std::min(block.size(), whole.size()));
  std::memcpy(&header_, whole.data(), sizeof header_);
  std::memcpy(ExtraData(), whole.data() + sizeof header_, static_cast<std::size_t>(GetExtraSize()));
}

void CElement::LoadDefaults(const LibraryConfig& config) {
  if (command_ == 0) return;
  std::vector<std::uint8_t> block = GetBlock();
  if (config.GetBlock(block, command_)) SetBlock(block);
  SetSpc(config.createSpc);
  AfterLoad();
}

void CElement::SaveDefaults(LibraryConfig& config) const {
  if (command_ != 0) config.SetBlock(GetBlock(), command_);
}

void CElement::CopyFrom(const CElement& other) {
  command_ = other.command_;
  mode_ = other.mode_;
  header_ = other.header_;
}

void CElement::StoreInObject() {
  if (!placed_ || macro_ == 0 || command_ == 0) return;
  header_.version = kBlockVersion;
  const std::vector<std::uint8_t> block = GetBlock();
  dt::SetMacroParam(macro_, block.data(), static_cast<int>(block.size()), StoredLibraryPath(), GetName(), command_);
}

bool CElement::ReadFromObject(dt::reference object) {
  if (object == 0 ? mode_ != kModeEdit : !dt::ExistObj(object)) return false;
  const int stored = dt::GetMacroParamSize(object);
  const int size = GetBlockSize();
  if (stored <= 0 || size <= 0) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stored));
  if (dt::GetMacroParam(object, bytes.data(), stored) != stored) return false;
  bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(size)));
  SetBlock(bytes);
  AfterLoad();
  return true;
}

dt::reference CElement::MakeGroup(dt::reference& macro) {
  macro = 0;
  if (!SizesDrawable()) {
    MessageById(ids::kBadSizes, kIconError);
    return 0;
  }
  dt::reference group = 0;
  {
    const libkit::FlagScope drawing(drawingElement_);
    group = dt::NewGroup(1);
    dt::Macro(0);
    HostCanvas canvas(group, true);
    Draw(canvas, GetView());
    macro = dt::EndObj();
    dt::EndGroup();
  }
  if (group == 0) return 0;
  BasePos base;
  if (!GetBasePos(GetBasePoint(), base)) base = {};
  if (GetTrend()) {
    const dt::MathPoint second = dt::MovePoint(base.x, base.y, base.angle, kMirrorLineLength);
    dt::MirrorGroup(group, base.x, base.y, second.x, second.y);
  }
  dt::MoveGroup(group, -base.x, -base.y);
  // The base point is where the macro stands: placing it moves and turns it from there.
  if (macro != 0) dt::RecordMacroPlacement(macro, 0, 0, 0);
  return group;
}

dt::reference CElement::MakePreviewGroup() {
  const dt::reference group = dt::NewGroup(1);
  {
    const libkit::FlagScope preview(drawingPreview_);
    HostCanvas canvas(group, false);
    DrawPreview(canvas, GetView());
  }
  dt::EndGroup();
  return group;
}

dt::reference CElement::MakePhantomGroup() {
  if (!SizesDrawable()) return 0;
  dt::reference macro = 0;
  return MakeGroup(macro);
}

dt::reference CElement::Place(double x, double y, double angle) {
  DeleteGroup();
  group_ = MakeGroup(macro_);
  placed_ = group_ != 0 && macro_ != 0 && dt::SetMacroPlacement(macro_, x, y, angle, dt::kPlaceAbsolute) &&
            dt::StoreTmpGroup(group_);
  return placed_ ? macro_ : 0;
}

// ---- Specification objects ----

dt::reference CElement::MakeSpc(dt::reference* slot, dt::reference group) {
  const LibraryConfig* config = CurrentConfig();
  if (slot == nullptr || config == nullptr || (mode_ == kModeNew && !GetSpc())) return 0;
  const int code = GetSpcSection();
  const int section = config->Section(code);
  const double attrType = code != 0 ? config->AttrTypeNumber(command_, spcNumber_) : 0.0;
  const auto [library, style] = SpcStyleOf(*config);
  bool open = false;
  if (mode_ == kModeEdit) {
    *slot = FindOwnSpcObject(library, style, group, section, attrType, spcNumber_ - 1);
    if (!GetSpc()) return *slot;
    if (*slot != 0) {
      open = dt::SpcObjectEdit(*slot);
      if (!open) *slot = 0;
    }
  }
  if (*slot == 0) open = dt::SpcObjectCreate(library, style, section, 0, attrType, 0);
  if (!open) return 0;
  SpcTexts texts;
  bool link = FillSpc(texts);
  if (link) {
    if (!texts.designation.empty())
      link = dt::SpcChangeValue(kSpcDesignationColumn, 1, texts.designation, SpcTexts::kText);
    if (texts.items.empty()) {
      link = link && dt::SpcChangeValue(dt::kSpcNameColumn, 1, texts.name, SpcTexts::kText);
    } else {
      // A style without one of the items still gets the others and the geometry.
      for (const SpcTexts::Item& item : texts.items) {
        if (!item.visible || item.kind == 0) dt::SpcVisible(dt::kSpcNameColumn, item.item, item.visible ? 1 : 0);
        else dt::SpcChangeValue(dt::kSpcNameColumn, item.item, item.value, item.kind);
      }
    }
    link = link && dt::SpcMassa(texts.mass);
  }
  if (link && group != 0) dt::SpcIncludeReference(group, dt::kSpcGeometry);
  return dt::SpcObjectEnd();
}

bool CElement::CreateSpcObjects() {
  spcNumber_ = 0;
  if (!placed_ || !CanSpc() || group_ == 0) return false;
  std::fill(std::begin(g_spcTable), std::end(g_spcTable), 0);
  if (dt::ResultCode() == kInterruptedCode) dt::ResetResultCode();
  const int count = std::clamp(GetSpcCount(), 0, kMaxSpcObjects);
  for (int i = 0; i < count; ++i) {
    ++spcNumber_;
    g_spcTable[i] = MakeSpc(&g_spcTable[i], group_);
  }
  if (!GetSpc()) {
    // Only while editing: the element no longer wants the objects found for it.
    for (dt::reference& spc : g_spcTable) {
      if (spc == 0) continue;
      DropSpcObject(spc);
      spc = 0;
    }
  }
  if (mode_ == kModeEdit) DropLeftSpcObjects(count);
  return g_spcTable[0] != 0;
}

void CElement::DropLeftSpcObjects(int count) {
  // An edit that took a part away (a pad, a support sheet) leaves that part's object on the element:
  // one of the kinds this element makes that the table no longer holds goes.
  const LibraryConfig* config = CurrentConfig();
  if (config == nullptr) return;
  const auto [library, style] = SpcStyleOf(*config);
  std::vector<double> attrTypes{0.0};
  for (int n = 1; n <= kMaxSpcObjects; ++n) attrTypes.push_back(config->AttrTypeNumber(command_, n));
  const int sections[] = {config->Section(1), config->Section(2), config->Section(3), config->Section(4),
                          config->Section(0)};
  const dt::reference* kept = g_spcTable + std::clamp(count, 0, kMaxSpcObjects);
  std::vector<dt::reference> left;
  for (dt::reference spc = dt::GetSpcObjForGeom(library, style, group_, dt::kSpcGeometry, 1); spc != 0;
       spc = dt::GetSpcObjForGeom(library, style, group_, dt::kSpcGeometry, 0)) {
    if (std::find(std::cbegin(g_spcTable), kept, spc) != kept) continue;
    const bool ownSection = std::ranges::find(sections, dt::SpcObjectSection(spc)) != std::end(sections);
    if (ownSection && std::ranges::find(attrTypes, dt::SpcObjectAttrType(spc)) != attrTypes.end()) left.push_back(spc);
  }
  for (dt::reference spc : left) DropSpcObject(spc);
}

void CElement::AttachPosLeaders() {
  if (g_spcTable[0] == 0) return;
  dt::SetCriticalProcess();
  const int count = std::clamp(GetSpcCount(), 0, kMaxSpcObjects);
  for (int i = 0; i < count; ++i) {
    int choice = kLeaderNone;
    if (g_spcTable[i] != 0 && dt::SpcTakesPosLeader(g_spcTable[i]) && AskPosLeader(choice, GetName())) LinkPosLeader(g_spcTable[i], choice);
  }
  std::fill(std::begin(g_spcTable), std::end(g_spcTable), 0);
}

}  // namespace ziru
