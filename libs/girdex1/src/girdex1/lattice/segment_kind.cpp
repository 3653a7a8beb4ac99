// What kinds B to E share: copies, the dialog's work copy and the defaults, through the kind's record.
#include "girdex1/cfg_file.h"
#include "girdex1/lattice/dialog_hooks.h"
#include "girdex1/lattice/grid.h"
#include "girdex1/lattice/segment.h"

namespace girdex1 {
namespace {

// Overload resolution on the work copy's class picks the matching dialog entry, so the shared Edit
// needs no switch over kinds.
auto DialogOf(const LatticeDialogs& dialogs, const Segment1&) { return dialogs.segment1; }
auto DialogOf(const LatticeDialogs& dialogs, const Segment2&) { return dialogs.segment2; }
auto DialogOf(const LatticeDialogs& dialogs, const Segment3&) { return dialogs.segment3; }
auto DialogOf(const LatticeDialogs& dialogs, const Segment4&) { return dialogs.segment4; }

}  // namespace

template <class Self, class Record, std::uint8_t kKind>
bool SegmentKind<Self, Record, kKind>::Edit(ui::owl::TWindow* parent) {
  Self copy(grid);
  copy.Assign(*this);
  // The neighbours are looked up for this segment, since the work copy was never added to the
  // grid.
  const bool upperFree = !grid->NeighbourHasHorizontal(this, false);
  const bool lowerFree = !grid->NeighbourHasHorizontal(this, true);
  const auto dialog = DialogOf(InstalledLatticeDialogs(), copy);
  // A dialog that is not installed counts as a refusal: the segment keeps its values and the
  // caller gets false.
  if (!dialog || !dialog(parent, copy, upperFree, lowerFree)) return false;
  Assign(copy);
  return true;
}

template <class Self, class Record, std::uint8_t kKind>
void SegmentKind<Self, Record, kKind>::Assign(const Segment& other) {
  const auto* same = dynamic_cast<const Self*>(&other);
  if (same == nullptr || same == this || typeid(other) != typeid(*this)) return;
  // The base part brings the grid, handles and geometry; Take then adds the fields in the kind's
  // record.
  Segment::Assign(other);
  static_cast<Self&>(*this).Take(same->Param());
}

template <class Self, class Record, std::uint8_t kKind>
Segment* SegmentKind<Self, Record, kKind>::Clone(Grid* owner) const {
  auto* copy = new Self(owner ? owner : grid);
  copy->Assign(*this);
  copy->grid = owner ? owner : grid;
  return copy;
}

template <class Self, class Record, std::uint8_t kKind>
void SegmentKind<Self, Record, kKind>::LoadDefaults() {
  // The record starts from the current values, so a field that GETGRIDPARAM leaves alone comes
  // back unchanged through Take.
  Record p = static_cast<const Self&>(*this).Param();
  GETGRIDPARAM(kKind, &p);
  static_cast<Self&>(*this).Take(p);
}

template <class Self, class Record, std::uint8_t kKind>
void SegmentKind<Self, Record, kKind>::SaveDefaults() {
  const Record p = static_cast<const Self&>(*this).Param();
  SETGRIDPARAM(kKind, &p);
}

// The template bodies live in this source file, so other files can link to them only through these
// instantiations. A new kind needs its own line here and a DialogOf overload.
template class SegmentKind<Segment1, Segment2Param, kGridKindE>;
template class SegmentKind<Segment2, SegmentValueParam, kGridKindB>;
template class SegmentKind<Segment3, SegmentValueParam, kGridKindC>;
template class SegmentKind<Segment4, Segment5Param, kGridKindD>;

}  // namespace girdex1
