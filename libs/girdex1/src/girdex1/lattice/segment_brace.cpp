// Kinds B (one brace) and C (a gusset).
#include <cmath>

#include "girdex1/cfg_file.h"
#include "girdex1/grid_params.h"
#include "girdex1/services.h"
#include "hostapi/geometry.h"
#include "girdex1/lattice/dialog_hooks.h"
#include "girdex1/lattice/grid.h"

namespace girdex1 {

// Kind B.

std::uint8_t Segment2::Kind() const { return kGridKindB; }

bool Segment2::HasHorizontal(int position) const { return (flags & (position == 1 ? kFlagUpper : kFlagLowerBC)) != 0; }

bool Segment2::SharedHorizontal(bool lower) const { return (flags & (lower ? kFlagLowerBC : kFlagUpper)) != 0; }

void Segment2::Assign(const Segment& other) {
  const auto* same = dynamic_cast<const Segment2*>(&other);
  if (same == nullptr || same == this || typeid(other) != typeid(*this)) return;
  Segment::Assign(other);
  flags = same->flags;
  braceDistance = same->braceDistance;
}

Segment* Segment2::Clone(Grid* owner) const {
  auto* copy = new Segment2(owner ? owner : grid);
  copy->Assign(*this);
  copy->grid = owner ? owner : grid;
  return copy;
}

bool Segment2::Edit(ui::owl::TWindow* parent) {
  Segment2 copy(grid);
  copy.Assign(*this);
  const bool upperFree = !grid->NeighbourHasHorizontal(this, false);
  const bool lowerFree = !grid->NeighbourHasHorizontal(this, true);
  const LatticeDialogs& dialogs = InstalledLatticeDialogs();
  if (!dialogs.segment2 || !dialogs.segment2(parent, copy, upperFree, lowerFree)) return false;
  Assign(copy);
  return true;
}

dt::reference Segment2::Draw(double angle, double width) {
  DrawBase(angle, width);
  const double L = length, d = braceDistance, W = baseWidth;
  const bool full = std::fabs(L - d) < 0.0001;
  const double px = dt::CosD(angle) * d, py = dt::SinD(angle) * d;
  if (std::fabs(d) > 0.001) {
    if (flags & kFlagBraceLeft) {
      if (full) {
        Line(dx, dy, W, 0);
      } else {
        Line(px, py, W, 0);
        Line(px, py, W - dx, dy);
      }
    } else if (full) {
      Line(0, 0, W - dx, dy);
    } else {
      Line(W - px, py, 0, 0);
      Line(W - px, py, dx, dy);
    }
  }
  if (flags & kFlagUpper) UpperHorizontal();
  if (flags & kFlagLowerBC) LowerHorizontal();
  return group;
}

void Segment2::LoadDefaults() {
  SegmentValueParam p{length, flags, braceDistance};
  GETGRIDPARAM(Kind(), &p);
  length = p.length;
  flags = p.flags;
  braceDistance = p.value;
}

void Segment2::SaveDefaults() {
  const SegmentValueParam p{length, flags, braceDistance};
  SETGRIDPARAM(Kind(), &p);
}

// Kind C.

std::uint8_t Segment3::Kind() const { return kGridKindC; }

bool Segment3::HasHorizontal(int position) const { return (flags & (position == 1 ? kFlagUpper : kFlagLowerBC)) != 0; }

bool Segment3::SharedHorizontal(bool lower) const { return (flags & (lower ? kFlagLowerBC : kFlagUpper)) != 0; }

void Segment3::Assign(const Segment& other) {
  const auto* same = dynamic_cast<const Segment3*>(&other);
  if (same == nullptr || same == this || typeid(other) != typeid(*this)) return;
  Segment::Assign(other);
  flags = same->flags;
  gussetHeight = same->gussetHeight;
}

Segment* Segment3::Clone(Grid* owner) const {
  auto* copy = new Segment3(owner ? owner : grid);
  copy->Assign(*this);
  copy->grid = owner ? owner : grid;
  return copy;
}

bool Segment3::Edit(ui::owl::TWindow* parent) {
  Segment3 copy(grid);
  copy.Assign(*this);
  const bool upperFree = !grid->NeighbourHasHorizontal(this, false);
  const bool lowerFree = !grid->NeighbourHasHorizontal(this, true);
  const LatticeDialogs& dialogs = InstalledLatticeDialogs();
  if (!dialogs.segment3 || !dialogs.segment3(parent, copy, upperFree, lowerFree)) return false;
  Assign(copy);
  return true;
}

dt::reference Segment3::Draw(double angle, double width) {
  DrawBase(angle, width);
  if (flags & kFlagUpper) UpperHorizontal();
  if (flags & kFlagLowerBC) LowerHorizontal();
  // Down to the lower horizontal: the full height, from the scheme's leg angle at every draw.
  if (flags & kFlagToLower) gussetHeight = static_cast<float>(dt::SinD(grid->LegAngle(-1)) * length);
  const double W = baseWidth;
  Line(dx, dy, W / 2, dy - gussetHeight);
  Line(W - dx, dy, W / 2, dy - gussetHeight);
  return group;
}

void Segment3::LoadDefaults() {
  SegmentValueParam p{length, flags, gussetHeight};
  GETGRIDPARAM(Kind(), &p);
  length = p.length;
  flags = p.flags;
  gussetHeight = p.value;
}

void Segment3::SaveDefaults() {
  const SegmentValueParam p{length, flags, gussetHeight};
  SETGRIDPARAM(Kind(), &p);
}

}  // namespace girdex1
