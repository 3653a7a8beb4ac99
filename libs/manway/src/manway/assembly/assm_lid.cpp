#include "manway/assembly/assm_lid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "manway/assembly/assembly_kinds.h"
#include "manway/base/resource_ids.h"
#include "manway/base/section_hatch.h"
#include "manway/base/stored_block.h"
#include "boltset/core/config.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/undo.h"
#include "manway/base/dialog_hooks.h"
#include "manway/part/part_factory.h"
#include "manway/part/part_lists.h"
#include "ui/types.h"

namespace manway {
namespace {

constexpr int kLoadOnCreate = 8;
constexpr int kLoadOnVariant = 0x32;
constexpr std::size_t kBlockSize = sizeof(boltset::CommonBlock);
constexpr int kDeepest = 16;  // a part tree never nests deeper; a table that loops stops here
constexpr double kThinnest = 0.01;

constexpr double kAssemblyDiameter = 400;
constexpr double kAssemblyPressure = 0.1;
constexpr double kAssemblyThickness = 10;
constexpr int kHingeDeviceKind = 9;

bool Listed(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

double TextNumber(const std::string& text) {
  double v = 0;
  boltset::StrToFloatDot(text, v);
  return v;
}

}  // namespace

TAssmLid::TAssmLid() = default;

TAssmLid::~TAssmLid() {
  // The children first (Boltset's among them), then the links that point at them.
  ClearThings();
  links_.clear();
}

void TAssmLid::Create(std::int32_t kind) {
  TAssembly::Create(kind);
  ClearLinks();
  heightPart_ = refPart1_ = refPart2_ = nullptr;
  const int size = dt::GetMacroParamSize(0);
  std::vector<std::uint8_t> stored(size >= static_cast<int>(kBlockSize) ? static_cast<std::size_t>(size) : 0);
  if (boltset::HostEditsMacro() && !stored.empty() &&
      dt::GetMacroParam(0, stored.data(), size) == size) {
    // Only the assembly's own block is read: the children are rebuilt from it.
    const std::uint8_t* cursor = stored.data();
    ReadExtra(cursor);
    LoadTables(kLoadOnCreate);
    double x = 0, y = 0, angle = 0;
    if (dt::GetMacroPlacement(0, x, y, angle)) {
      Common().x = x;
      Common().y = y;
      Common().angle = angle;
    }
    Recalc();
  } else {
    Common().view = boltset::kViewSection;
    Common().command = kind;
    Common().variant = 1;
    Common().jointDiameter = kAssemblyDiameter;
    Common().hatchFirst = kSectionHatchAngle;
    Common().hatchSecond = kSectionHatchStep;
    Common().pressure = kAssemblyPressure;
    Common().thickness = kAssemblyThickness;
    LoadTables(kLoadOnCreate);
  }
  NeedsRedraw = 1;
}

void TAssmLid::ReadExtra(const std::uint8_t*& cursor) {
  std::memcpy(&Common(), cursor, kBlockSize);
  cursor += kBlockSize;
}

void TAssmLid::WriteExtra(std::uint8_t*&) {}

std::int32_t TAssmLid::GetParamSize() { return static_cast<std::int32_t>(kBlockSize); }

void TAssmLid::ClearLinks() {
  ClearThings();
  links_.clear();
  drawOrder_.clear();
  heightPart_ = refPart1_ = refPart2_ = nullptr;
}

bool TAssmLid::LoadPartRows() {
  std::string file;
  int columns = 0;
  AssemblyRows.clear();
  if (!AssemblyPartTable(Kind(), Variant(), file, columns)) return false;
  return ReadPartRows(file, columns, AssemblyRows);
}

int TAssmLid::FindPartRow() const {
  if (Kind() >= 10 && Kind() <= 12)
    return FindSizeRowWith(AssemblyRows, device_columns::kThickness, Diameter(), Pressure(), Thickness());
  return FindSizeRow(AssemblyRows, Diameter(), Pressure());
}

std::int32_t TAssmLid::LoadTables(int flags) {
  if ((flags & (kLoadOnCreate | kLoadOnVariant)) == 0) return 1;
  const AssemblyKind* kind = KindOf(Kind());
  if (kind != nullptr) {
    SelectionTable.SetColumns(kind->columns);
    SelectionTable.Load(kind->table, kind->columns - 1);
    std::vector<std::string> list;
    SelectionTable.ListVariants(list);
    if (!list.empty() && !Listed(list, std::to_string(Variant()))) Common().variant = static_cast<int>(TextNumber(list[0]));
    LoadPartRows();
    // An empty list keeps the value the assembly has.
    SelectionTable.ListPressures(Variant(), list);
    if (!list.empty() && !Listed(list, ValueText(Pressure()))) Common().pressure = TextNumber(list[0]);
    SelectionTable.ListDiameters(Variant(), list, Pressure());
    if (!list.empty() && !Listed(list, ValueText(Diameter()))) Common().jointDiameter = TextNumber(list[0]);
    ListThicknesses(list);
    if (!list.empty() && !Listed(list, ValueText(Thickness()))) Common().thickness = TextNumber(list[0]);
    ClearLinks();
    Compose(*this, nullptr, nestDepth_);
    SpreadHatch();
  }
  SetView(View());
  return 1;
}

void TAssmLid::ListThicknesses(std::vector<std::string>& list) const {
  list.clear();
  // From the row of pressure and diameter alone: the thickness is what is being listed.
  const int first = FindSizeRow(AssemblyRows, Diameter(), Pressure());
  if (first < 0) return;
  const std::size_t column = Kind() >= 10 && Kind() <= 12 ? device_columns::kThickness : 8;
  const PartRow& start = AssemblyRows[static_cast<std::size_t>(first)];
  for (std::size_t i = static_cast<std::size_t>(first); i < AssemblyRows.size(); ++i) {
    const PartRow& row = AssemblyRows[i];
    if (row.size() <= column || row[0] != start[0] || row[1] != start[1]) break;
    const std::string text = ValueText(row[column]);
    if (Listed(list, text)) break;
    if (row[column] > kThinnest) list.push_back(text);
  }
}

double TAssmLid::GetShellThickness() const {
  if (Kind() >= 6 && Kind() <= 8) {
    const int row = FindPartRow();
    const PartRow* r = row >= 0 ? &AssemblyRows[static_cast<std::size_t>(row)] : nullptr;
    return r != nullptr && r->size() > 8 ? (*r)[8] : 0;
  }
  if (Kind() >= 10 && Kind() <= 12) return Thickness();
  return 0;
}

void TAssmLid::Compose(boltset::TabstractThing& thing, boltset::THostPoint* ownLink, int depth) {
  if (depth >= kDeepest) return;
  const std::int32_t hostId = ownLink != nullptr && ownLink->Host != nullptr ? ownLink->Host->Common().command : 0;
  std::int32_t childId = 0, attach = 0;
  for (std::int32_t point = 0; thing.GetChildType(point, hostId, Kind(), Variant(), childId, attach); ++point) {
    auto link = std::make_unique<boltset::THostPoint>();
    boltset::THostPoint& l = *link;
    l.Host = &thing;
    l.HostLink = ownLink;
    l.ChildId = childId;
    l.PointIndex = point;
    l.AttachKind = attach;
    links_.push_back(std::move(link));
    double d = 0, length = 0, p = 0, t = 0, s5 = 0, s6 = 0;
    thing.GetHostPointParams(Kind(), point, d, length, p, t, s5, s6, l.Quantity);
    std::unique_ptr<boltset::TabstractThing> child;
    if (childId < 10) {
      auto device = std::make_unique<TAssmLid>();
      device->nestDepth_ = depth + 1;
      device->Create(kHingeDeviceKind);
      child = std::move(device);
    } else {
      child = CreatePart(childId, &l, d, p, length);
    }
    // A child nothing could make leaves an empty place.
    if (!child) continue;
    boltset::TabstractThing* made = child.get();
    made->AdaptToHost(Kind(), Variant());
    made->Common().innerPart = 1;
    l.ChildIndex = AddThing(std::move(child));
    if (attach == 1) refPart1_ = made;
    if (attach == 2) refPart2_ = made;
    if (childId == 1004 || childId == 1025 || (childId >= cmd::kCover2008 && childId <= cmd::kCover2095))
      heightPart_ = made;
    if (childId == cmd::kBoltJoint || childId == cmd::kStudJoint || childId == 1028) l.LengthSource = 1;
    if (childId == 1017) l.LengthSource = 2;
    l.Child = made;
    switch (childId) {
      case 1010: l.Clip1 = 2, l.ClipView1 = l.ClipView2 = boltset::kViewTop; break;
      case cmd::kStudJoint:
        if (Kind() == 8) l.Clip1 = 1, l.ClipView1 = boltset::kViewMain, l.ClipView2 = boltset::kViewSide;
        break;
      case 1017:
        if (Kind() == 1) l.Clip1 = 12, l.ClipView1 = boltset::kViewMain, l.Deferred = true;
        break;
      case 1022: l.Clip1 = 1, l.ClipView1 = boltset::kViewSection; break;
      case 1035: l.Clip1 = 0, l.ClipView1 = boltset::kViewTop; break;
      case 1040: l.Clip1 = 0, l.Clip2 = 6, l.ClipView1 = boltset::kViewTop; break;
      default: break;
    }
    Compose(*made, &l, depth + 1);
  }
}

void TAssmLid::SpreadHatch() {
  for (std::int32_t i = 0; i < GetCount(); ++i)
    GetThing(i)->SetHatch(Common().hatchFirst * (i % 2 == 0 ? 1 : -1), Common().hatchSecond);
}

std::int32_t TAssmLid::Recalc() {
  std::vector<boltset::THostPoint*> kept;
  for (auto& link : links_) {
    if (link->LengthSource != 0) {
      kept.push_back(link.get());
      continue;
    }
    link->RefEnd = 0;
    link->AssemblyKind = Kind();
    link->AssemblyVariant = Variant();
    link->ShellThickness = GetShellThickness();
    link->PlaceChild();
  }
  double end = 0;
  for (boltset::THostPoint* link : kept) {
    boltset::TabstractThing* ref = link->LengthSource == 1 ? refPart1_ : refPart2_;
    if (ref != nullptr) end = ref->GetEndPos();
    link->RefEnd = end;
    link->AssemblyKind = Kind();
    link->AssemblyVariant = Variant();
    link->ShellThickness = GetShellThickness();
    link->PlaceChild();
  }
  return 1;
}

void TAssmLid::SetView(std::int16_t view) {
  Common().view = view;
  Recalc();
  SetDrawOrder();
}

void TAssmLid::SetDrawOrder() {
  drawOrder_.clear();
  if (links_.empty()) return;
  std::vector<boltset::THostPoint*> aside;
  for (std::size_t i = 0; i < links_.size(); ++i) {
    boltset::THostPoint& l = *links_[i];
    if (l.ChildIndex < 0) continue;
    if (i == 0) {
      drawOrder_.push_back(l.ChildIndex);
      continue;
    }
    if (l.Deferred) {
      aside.push_back(&l);
      continue;
    }
    const std::int32_t hostIndex = l.HostLink != nullptr ? l.HostLink->ChildIndex : -1;
    const auto at = std::find(drawOrder_.begin(), drawOrder_.end(), hostIndex);
    if (hostIndex >= 0 && at != drawOrder_.end() && !l.Front) {
      drawOrder_.insert(at, l.ChildIndex);
    } else {
      drawOrder_.push_back(l.ChildIndex);
    }
  }
  for (boltset::THostPoint* l : aside) {
    if (l->Front) {
      drawOrder_.push_back(l->ChildIndex);
    } else {
      drawOrder_.insert(drawOrder_.begin(), l->ChildIndex);
    }
  }
}

bool TAssmLid::GetChildType(std::int32_t point, std::int32_t, std::int32_t, std::int32_t, std::int32_t& childId,
                            std::int32_t& attachKind) {
  const AssemblyKind* kind = KindOf(Kind());
  if (point != 0 || kind == nullptr) return false;
  childId = RootOf(*kind, Variant());
  attachKind = kind->rootAttach;
  return childId != 0;
}

void TAssmLid::GetHostPointParams(std::int32_t, std::int32_t, double& diameter, double& length, double& pressure,
                                  double& thickness, double& size5, double& size6, std::int32_t& count) {
  count = 1;
  diameter = Diameter();
  pressure = Pressure();
  thickness = Thickness() != 0 ? Thickness() : GetShellThickness();
  length = size5 = size6 = 0;
  const int row = FindPartRow();
  if (row < 0) return;
  const auto c = [&](std::size_t k) {
    const PartRow& r = AssemblyRows[static_cast<std::size_t>(row)];
    return k < r.size() ? r[k] : 0.0;
  };
  switch (Kind()) {
    case 2:
    case 3:
    case 5: length = c(6); break;
    case 4: length = c(6) - c(10); break;
    case 9:
      diameter = 15;
      length = c(2);
      break;
    case 10:
    case 11:
    case 12:
      diameter = Diameter();
      thickness = Thickness();
      length = c(device_columns::kArmPlace);
      size5 = c(device_columns::kStack);
      size6 = c(device_columns::kClampHalf);
      break;
    default: break;
  }
}

std::int32_t TAssmLid::GetHostPointView(std::int32_t) { return View(); }

double TAssmLid::GetHeight() {
  const int row = FindPartRow();
  if (row < 0) return 0;
  const PartRow& r = AssemblyRows[static_cast<std::size_t>(row)];
  std::size_t column = 0;
  switch (Kind()) {
    case 1: column = 8; break;
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8: column = 5; break;
    case 4: column = 7; break;
    default: return 0;
  }
  return column < r.size() ? r[column] : 0;
}

bool TAssmLid::SetDiameter(double d) {
  Common().jointDiameter = d;
  return true;
}

std::int32_t TAssmLid::GetMenuId() { return ids::kPartMenu; }

std::int32_t TAssmLid::GetCaptions(boltset::CaptionTexts& texts) {
  const AssemblyKind* kind = KindOf(Kind());
  if (kind == nullptr) return boltset::TAssembly::GetCaptions(texts);
  texts[boltset::kCaptionName] = kind->title;
  return 1;
}

void TAssmLid::Assign(const boltset::TabstractThing& source) {
  boltset::TabstractThing::Assign(source);
  const auto& from = static_cast<const TAssmLid&>(source);
  nestDepth_ = from.nestDepth_;
  LoadTables(kLoadOnCreate);
  for (std::int32_t i = 0; i < GetCount() && i < from.GetCount(); ++i) {
    boltset::TabstractThing* child = GetThing(i);
    boltset::TabstractThing* other = from.GetThing(i);
    if (other->Common().command == cmd::kBoltJoint || child->Common().command != other->Common().command) continue;
    child->Assign(*other);
  }
  SetView(from.View());
}

bool TAssmLid::Edit() {
  auto copy = std::make_unique<TAssmLid>();
  copy->Create(Kind());
  copy->Assign(*this);
  if (ShowPartDialog(*copy) != ui::mrOk) return false;
  Assign(*copy);
  const boltset::TConfig* config = boltset::CurrentConfig();
  DeleteSpcObjects(0, config ? config->LibName : std::string(), config ? config->IndexStyle : 0);
  return true;
}

std::int32_t TAssmLid::StoreParams() {
  paramBlock_.assign(reinterpret_cast<const std::uint8_t*>(&Common()),
                     reinterpret_cast<const std::uint8_t*>(&Common()) + kBlockSize);
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    boltset::TabstractThing* child = GetThing(i);
    const std::int32_t id = child->Common().command;
    if (id == cmd::kBoltJoint || id == cmd::kStudJoint) continue;
    const auto* data = static_cast<const std::uint8_t*>(child->GetParamData());
    paramBlock_.insert(paramBlock_.end(), data, data + child->GetParamSize());
  }
  return StoreWithLibrary(MacroHandle, paramBlock_.data(), static_cast<int>(paramBlock_.size()),
                          cmd::kFirstAssembly - 1 + Kind());
}

bool TAssmLid::MakeSpcObjects(dt::reference geometry) {
  const boltset::TConfig* config = boltset::CurrentConfig();
  if (Common().makeSpc != 1 && !(config != nullptr && config->Has(boltset::CSPC))) return false;
  bool made = false;
  for (auto& link : links_) {
    if (link->Child == nullptr) continue;
    for (std::int32_t n = 0; n < link->Quantity; ++n) made = link->Child->MakeSpcObjects(geometry) || made;
  }
  return made;
}

void TAssmLid::SetPosition(double x, double y) {
  Common().x = x;
  Common().y = y;
}

void TAssmLid::Insert() {
  // The whole placement undoes as one step; recording comes back on every way out.
  dt::EnableUndo(0);
  struct UndoOn {
    ~UndoOn() { dt::EnableUndo(1); }
  } undoOn;
  TabstractThing::Insert();
}

std::unique_ptr<TAssmLid> CreateAssembly(int command) {
  auto assembly = std::make_unique<TAssmLid>();
  assembly->Create(command - (cmd::kFirstAssembly - 1));
  return assembly;
}

}  // namespace manway
