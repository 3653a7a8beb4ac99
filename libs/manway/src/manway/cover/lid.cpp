/*
 * Handles a cover's life outside its drawing: creation from defaults or from the macro under edit,
 * copying, storing, editing and its specification data. The sizes and settings live in one
 * LidBlock, which is read from and stored to the macro whole. CreateLid only fills the block; the
 * free function of that name also recalculates.
 */
#include "manway/cover/lid.h"

#include "manway/base/dialog_hooks.h"
#include "manway/base/resource_ids.h"
#include "manway/base/stored_block.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/specification.h"
#include "ui/types.h"

namespace manway {
namespace {

constexpr std::int16_t kNewReserved = 4;
constexpr double kNewHatchAngle = 45.0;
constexpr double kNewHatchStep = 15.0;
constexpr std::int32_t kCoverSection = 20;
constexpr int kNameColumn = 5;

}  // namespace

TLid::TLid() { BindBlock(&block_.common); }

const char* TLid::TableOf(std::int16_t kind) {
  switch (kind) {
    case kLidKind2009: return "_2009.loa";
    case kLidKind2095: return "_2095.loa";
    default: return "_2008.loa";
  }
}

int TLid::ExecutionsOf(std::int16_t kind) {
  switch (kind) {
    case kLidKind2008: return 4;
    case kLidKind2009: return 2;
    case kLidKind2095: return 3;
    default: return 0;
  }
}

void TLid::SetAxisFlag(bool on) {
  // The bits are changed as unsigned and cast back, which leaves the other flags in classValue16
  // as they were.
  auto bits = static_cast<std::uint16_t>(Common().classValue16);
  bits = on ? static_cast<std::uint16_t>(bits | kLidAxisBit) : static_cast<std::uint16_t>(bits & ~kLidAxisBit);
  Common().classValue16 = static_cast<std::int16_t>(bits);
}

bool TLid::ReadEditedLid() {
  if (dt::GetMacroParamSize(0) != static_cast<int>(sizeof(LidBlock))) return false;
  // Reading into a local keeps block_ untouched when the host returns fewer bytes than asked.
  LidBlock stored{};
  if (dt::GetMacroParam(0, &stored, static_cast<int>(sizeof stored)) != static_cast<int>(sizeof stored)) return false;
  block_ = stored;
  double x = 0, y = 0, angle = 0;
  // The macro's present placement overrides the stored one; if the host gives none, the stored
  // values stand.
  if (dt::GetMacroPlacement(0, x, y, angle)) {
    Common().x = x;
    Common().y = y;
    Common().angle = angle;
  }
  return true;
}

void TLid::SetNewDefaults(std::int16_t kind) {
  Common().x = 0;
  Common().y = 0;
  Common().view = boltset::kViewSection;
  Part().Kind = kind;
  Part().reserved = kNewReserved;
  Common().variant = 1;
  Common().drawAxis = 0;
  // For a cover these two fields are the hatch's angle and step, as HatchAngle and HatchStep read
  // them.
  Common().hatchFirst = kNewHatchAngle;
  Common().hatchSecond = kNewHatchStep;
}

void TLid::CreateLid(std::int16_t kind) {
  TabstractThing::Create();
  DyList.clear();
  PyList.clear();
  if (!ReadEditedLid()) SetNewDefaults(kind);
}

std::unique_ptr<TLid> CreateLid(std::int16_t kind) {
  auto cover = std::make_unique<TLid>();
  cover->CreateLid(kind);
  cover->Recalc();
  return cover;
}

void TLid::Assign(const TabstractThing& source) {
  TabstractThing::Assign(source);
  // The cast below is valid only when CopyOwnPart has accepted the source as a cover.
  if (CopyOwnPart(source)) {
    // Both are covers: the lists come with the sizes.
    const auto& from = static_cast<const TLid&>(source);
    DyList = from.DyList;
    PyList = from.PyList;
  }
}

std::int32_t TLid::GetParamSize() { return static_cast<std::int32_t>(sizeof(LidBlock)); }

std::int32_t TLid::StoreParams() {
  // Stored with the library and the cover's command, so that the host hands a placed cover back.
  const int command = cmd::kCover2008 + Part().Kind;
  return StoreWithLibrary(MacroHandle, &block_, static_cast<int>(sizeof block_), command);
}

void TLid::WriteExtra(std::uint8_t*& cursor) { WriteRaw(cursor, block_.part); }

// Must read exactly what WriteExtra writes, or the cursor goes wrong for whatever follows.
void TLid::ReadExtra(const std::uint8_t*& cursor) { ReadRaw(cursor, block_.part); }

bool TLid::SetDiameter(double value) {
  Part().Dy = value;
  return Recalc() != 0;
}

// The pressure comes first and the diameter after it, which recalculates.
void TLid::SetPressure(double value) { Part().Py = value; }

double TLid::GetHeight() {
  const LidPart& p = Part();
  const double x = Common().x;
  switch (p.Kind) {
    case kLidKind2008: return x + p.b1;
    case kLidKind2009: return x + p.a;
    case kLidKind2095:
      if (Execution() == 1 || Execution() == 2) return x + p.b1 + 3;
      // The raised ring adds 6 to the plate's b1 + 3: with x = 0 and b1 = 30 the height is 39,
      // against 33 for executions 1 and 2.
      if (Execution() == 3) return x + p.b1 + 9;
      return 0;
    default: return 0;
  }
}

// The library has no menus of their own for covers: they offer the parts' menu.
std::int32_t TLid::GetMenuId() { return ids::kPartMenu; }

bool TLid::HasSpcObject() { return true; }
std::int32_t TLid::GetSpcObjectCount() { return 1; }
std::int32_t TLid::GetSpcSection() { return kCoverSection; }
double TLid::GetSpcAttrType() { return 0.0; }

std::int32_t TLid::FillSpcColumns(std::int32_t) {
  dt::SpcChangeValue(kNameColumn, 1, "Крышка", 8);
  return 0;
}

// The dialog works on a copy, so cancelling leaves this cover unchanged. Assign replaces whatever
// CreateLid put into the copy.
bool TLid::Edit() {
  TLid copy;
  copy.CreateLid(Part().Kind);
  copy.Assign(*this);
  if (ShowLidDialog(copy) != ui::mrOk) return false;
  Assign(copy);
  return true;
}

}  // namespace manway
