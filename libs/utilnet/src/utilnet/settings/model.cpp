// Selections, lookups and copies of the settings tree.

#include <algorithm>
#include <cstring>

#include "platform/codepage.h"

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "libkit/library_dir.h"
#include "utilnet/settings/lib_param.h"

namespace utilnet {
namespace {

constexpr int kAnnotationPositions = 20;
constexpr int kAnnotationTexts = 21;

// Kind slots: equipment, segments, fittings, parts, other.
constexpr int kSlotEquipment = 0, kSlotSegments = 1, kSlotFittings = 2, kSlotParts = 3, kSlotOther = 4;

}  // namespace

int KindSlot(int kind) {
  switch (kind) {
    case kEquipmentKind: return kSlotEquipment;
    case kFittingKind: return kSlotFittings;
    case kPartKind: return kSlotParts;
    case kOtherKind: return kSlotOther;
    // Unknown kinds land here too, so the result is always a valid index below kKindCount and
    // GetLibs needs no range check.
    default: return kSlotSegments;
  }
}

bool CQvbParam::GetRealIf(double& out) const {
  if (const auto* d = std::get_if<double>(&value)) {
    out = *d;
    return true;
  }
  return false;
}

bool CParamMap::FindReal(const std::string& name, double& out) const {
  for (const auto& [key, param] : params) {
    // A matching parameter that holds no real is passed over and the search goes on; an integer is
    // not converted. When nothing fits, out keeps its value.
    if (param.propRef == name && param.GetRealIf(out)) return true;
  }
  return false;
}

const CDisplayStyle& CSysStyles::ForState(int state) const {
  switch (state) {
    case kExisting: return existing;
    case kHidden: return hidden;
    case kDismantled: return dismantled;
    // Covers kDesigned and any number outside the enum.
    default: return designed;
  }
}

CLayerProp CSystemProp::GetLayer(int objectType) const {
  if (objectType == kSegmentKind) return layers.segmentLayer;
  if (objectType == kAnnotationPositions || objectType == kAnnotationTexts) return layers.annotationLayer;
  return layers.elementLayer;
}

void CPartCommon::Assign(const CPartCommon& other) {
  // The name is saved around a whole copy, so a member added to the struct later is carried over
  // without a change here.
  const std::string keep = name;
  *this = other;
  name = keep;
}

std::optional<CSpecStyle> CPartCommon::FindSpecStyle(int number) const {
  for (const auto& s : specStyles) {
    if (s.number == number) return s;
  }
  return std::nullopt;
}

// Resets the selections and the tree handle; the lists of file names stay.
void CPartLibs::Clear() {
  treeItem = 0;
  current.fill(0);
}

bool CPartLibs::AddIfExists(std::vector<std::string>& list, const std::string& folder, const std::string& name) {
  if (!FileExists(folder + name)) return false;
  list.push_back(name);
  return true;
}

// Copies member by member so that common goes through its own Assign and keeps the target's name.
// A new member of CPart has to be added here by hand.
void CPart::Assign(const CPart& other) {
  if (this == &other) return;
  itemCurSystem = other.itemCurSystem;
  itemSystems = other.itemSystems;
  common.Assign(other.common);
  libs = other.libs;
  curSystem = other.curSystem;
  systems = other.systems;
}

int CPart::FindSystem(const std::string& name) const {
  for (std::size_t i = 0; i < systems.size(); ++i) {
    if (systems[i].common.name == name) return static_cast<int>(i);
  }
  return -1;
}

// The constructor calls this, so the strings and library paths must be obtainable wherever a
// CLibProp is created.
void CLibProp::SetDefaults() {
  conditions = {LoadStr(ids::kConditionInFloor), LoadStr(ids::kConditionOnWall),
                LoadStr(ids::kConditionUnderCeiling), LoadStr(ids::kConditionOnTrestle)};
  curCondition = 0;
  floorLevel = slabBottomLevel = inFloorHeight = aboveFloorHeight = belowSlabHeight = 0;
  curPart = 0;
  libFolder = LibsFolder() + LoadStr(ids::kElementFolder);
  lineStyleFile = LibraryFile(LoadStr(ids::kLineStyleFile));
  specStyleFile = LibraryFile(LoadStr(ids::kSpecStyleFile));
}

CPart* CLibParam::FindPart(const std::string& name) {
  const int i = FindPartIndex(name);
  // The pointer goes into parts and is lost once that vector reallocates.
  return i < 0 ? nullptr : &parts[static_cast<std::size_t>(i)];
}

int CLibParam::FindPartIndex(const std::string& name) const {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].common.name == name) return static_cast<int>(i);
  }
  return -1;
}

// With five sections, a curPart of 7 becomes 4 and -3 becomes 0. An empty list gives -1, which
// CurrentPart and CurrentSystem answer with null.
void CLibParam::ClampCurrent() {
  const auto clamp = [](std::int32_t& index, std::size_t size) {
    if (size == 0) {
      index = -1;
    } else {
      index = std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(size - 1));
    }
  };
  clamp(libProp.curPart, parts.size());
  for (auto& part : parts) clamp(part.curSystem, part.systems.size());
}

CPart* CLibParam::CurrentPart() {
  const auto i = libProp.curPart;
  // The index is tested again here, so a stale or stored value out of range gives null even before
  // ClampCurrent has run.
  return i >= 0 && static_cast<std::size_t>(i) < parts.size() ? &parts[static_cast<std::size_t>(i)] : nullptr;
}

CSystemProp* CLibParam::CurrentSystem() {
  CPart* part = CurrentPart();
  if (!part) return nullptr;
  const auto i = part->curSystem;
  return i >= 0 && static_cast<std::size_t>(i) < part->systems.size() ? &part->systems[static_cast<std::size_t>(i)]
                                                                        : nullptr;
}

bool FillStyleRecord(LibStyleRecord& record, const std::string& path, int number) {
  // The length limit applies to the converted bytes: a Cyrillic letter takes two bytes in UTF-8
  // but one in code page 1251.
  const std::string bytes = platform::ToCp1251(path);
  if (bytes.size() > kStyleFileNameMax) return false;
  // Zeroing comes after the length test, so a refused path leaves the record alone. It also
  // supplies the terminator, as the limit is one less than the array.
  std::memset(&record, 0, sizeof record);
  std::memcpy(record.library, bytes.data(), bytes.size());
  record.number = number;
  record.fromLibrary = 1;
  return true;
}

}  // namespace utilnet
