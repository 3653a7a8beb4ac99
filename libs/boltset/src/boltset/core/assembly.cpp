/*
 * Owns an ordered list of child things and draws them into one host macro. Draw makes an empty
 * macro, then goes through the drawing levels; for each child it clears what lies under the
 * child's outline and adds the child's picture, so later children cover earlier ones. MacroHandle
 * ties these steps together: Draw sets it, and clearing, adding and placing use it. List order
 * decides the drawing order within a level and the order in which children make their
 * specification objects.
 */
#include "boltset/core/assembly.h"

#include "boltset/core/config.h"
#include "boltset/core/module_state.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/spc_renewal.h"
#include "boltset/core/thing_factory.h"
#include "hostapi/clear_region.h"
#include "hostapi/macro_edit.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"

namespace boltset {

TAssembly::TAssembly() = default;

// Children go last first.
TAssembly::~TAssembly() { ClearThings(); }

// Can be called again, since it drops the children first. While drawLevels stays 0, Draw produces
// an empty macro.
void TAssembly::Create(std::int32_t) {
  TabstractThing::Create();
  ClearThings();
  Common().drawLevels = 0;
  Common().drawAxis = 1;
  const TConfig* config = CurrentConfig();
  Common().makeSpc = config != nullptr && config->Has(CSPC) ? 1 : 0;
}

void TAssembly::Assign(const TabstractThing& source) {
  TabstractThing::Assign(source);
  ClearThings();
  // Assemblies are assigned assemblies only (working copies of themselves).
  const auto* assembly = static_cast<const TAssembly*>(&source);
  for (std::int32_t i = 0; i < assembly->GetCount(); ++i) {
    TabstractThing* child = assembly->GetThing(i);
    auto copy = CreateThing(child->Common().command);
    if (!copy) continue;  // joints and Manway's parts are not copied
    TabstractThing& made = *copy;
    // Adding comes before assigning because AddThing overwrites the axis flag and the view; Assign
    // then puts the source child's values back. The reference taken above stays good, as only the
    // pointer to the thing moves.
    AddThing(std::move(copy));
    made.Assign(*child);
  }
}

void* TAssembly::GetParamData() { return TabstractThing::GetParamData(); }
std::int32_t TAssembly::GetParamSize() { return GetBaseParamSize(); }
std::int32_t TAssembly::GetBaseParamSize() { return static_cast<std::int32_t>(sizeof(CommonBlock)); }

std::int32_t TAssembly::Update() {
  for (auto& child : children_) child->Recalc();
  return 0;
}

void TAssembly::SetView(std::int16_t) {
  const std::int16_t view = View();
  for (auto& child : children_) {
    // In these two views a part other than a bolt is shown by its own angle: turned by 180 it gets
    // kViewAlong, at 0 it gets kViewTop. Bolts take the assembly's view as it is.
    if ((view == kViewTop || view == kViewAlong) && child->Common().command != cmd::kBolt) {
      child->SetView(child->Angle() > 0 ? kViewAlong : kViewTop);
    } else {
      child->SetView(view);
    }
  }
}

void TAssembly::Draw(dt::reference& group) {
  group = dt::NewGroup(1);
  // Opened and closed with nothing in it, just to get a handle to which the pictures are added
  // afterwards.
  dt::Macro(0);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  // Levels run from 0 to drawLevels - 1, and a child on a higher level is not drawn. TBolt sets
  // level 0 and the base class 1, so with drawLevels = 2 bolts go down first and parts left at
  // level 1 cover them.
  for (std::int32_t level = 0; level < Common().drawLevels; ++level) {
    for (auto& child : children_) {
      if (child->DrawLevel != level) continue;
      // Must come before the child's own picture goes in, or the clearing would erase it too.
      ClearUnder(*child, group);
      DrawChildIntoMacro(*child);
    }
  }
}

// Uses up the outline: it is deleted here, so the caller must not touch it afterwards.
void TAssembly::ClearInside(dt::reference group, dt::reference outline) {
  dt::OpenMacro(MacroHandle);
  dt::ClearRegion(group, outline, dt::kClearInside);
  dt::EndObj();
  dt::DeleteGroup(outline);
}

void TAssembly::ClearUnder(TabstractThing& child, dt::reference group) {
  dt::reference outline = 0;
  child.DrawOutline(outline);
  if (outline == 0) return;
  // Turn first, then move. A point at the child's origin, with the child at x = 50 and angle 90,
  // ends at (50, 0); in the other order it would swing to (0, 50). DrawChildIntoMacro keeps the
  // same order, so outline and picture coincide.
  dt::RotateObj(outline, 0, 0, child.Angle());
  dt::MoveGroup(outline, child.Common().x, child.Common().y);
  ClearInside(group, outline);
}

void TAssembly::DrawChildIntoMacro(TabstractThing& child) {
  dt::reference drawn = 0;
  child.Draw(drawn);
  if (drawn == 0) return;
  dt::RotateObj(drawn, 0, 0, child.Angle());
  dt::MoveGroup(drawn, child.Common().x, child.Common().y);
  dt::AddObjectToMacro(MacroHandle, drawn);
  dt::ClearGroup(drawn);
}

std::int32_t TAssembly::PlaceStored(dt::PhantomRecord& phantom) {
  StoreParams();
  if (MacroHandle != 0) dt::SetMacroPlacement(MacroHandle, Common().x, Common().y, Common().angle, dt::kPlaceAbsolute);
  dt::StoreTmpGroup(dt::PhantomGroup(phantom));
  return 1;
}

bool TAssembly::MakeSpcObjects(dt::reference geometry) {
  const TConfig* config = CurrentConfig();
  // Old specification objects go before new ones are made, or an edit would double them. This
  // stands ahead of the makeSpc test, so switching the flag off also removes them.
  if (EditMode != 0 && config != nullptr && !RenewingSpcObjects()) DeleteSpcObjects(0, config->LibName, config->IndexStyle);
  if (Common().makeSpc != 1) return false;
  bool made = false;
  // The child's call stands left of || so that it runs for every child; the other way round, the
  // first success would skip the rest.
  for (auto& child : children_) made = child->MakeSpcObjects(geometry) || made;
  return made;
}

std::int32_t TAssembly::HotPointsDone(std::int32_t, std::int32_t) {
  RenewSpcObjects(*this, PlacedGroup, SpcObjectsOf(PlacedGroup));
  return -1;
}

void TAssembly::MoveUp(std::int32_t index) {
  if (index > 0 && index < GetCount()) SwapThings(index, index - 1);
}

void TAssembly::MoveDown(std::int32_t index) {
  if (index >= 0 && index < GetCount() - 1) SwapThings(index, index + 1);
}

// Moves the host's macro but leaves the common block alone, so a later PlaceStored returns it to
// the block's placement unless the caller updates that too.
void TAssembly::SetPosition(double angle, double x, double y) {
  if (MacroHandle != 0) dt::SetMacroPlacement(MacroHandle, x, y, angle, dt::kPlaceAbsolute);
}

std::int32_t TAssembly::AddThing(std::unique_ptr<TabstractThing> thing) {
  if (!thing) return -1;
  thing->Common().drawAxis = 0;
  thing->Common().view = View();
  children_.push_back(std::move(thing));
  return GetCount() - 1;
}

// Inserts only before an existing child: an index equal to the count is refused, so appending is
// left to AddThing. A refused thing is destroyed on return.
void TAssembly::InsertThingAt(std::int32_t index, std::unique_ptr<TabstractThing> thing) {
  if (!thing || index < 0 || index >= GetCount() || index > 255) return;
  thing->Common().view = View();
  children_.insert(children_.begin() + index, std::move(thing));
}

// The assembly keeps ownership. The pointer survives MoveUp and MoveDown, which swap only the
// owning pointers, but not DeleteThing or ClearThings.
TabstractThing* TAssembly::GetThing(std::int32_t index) const {
  return index >= 0 && index < GetCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

bool TAssembly::DeleteThing(std::int32_t index) {
  if (index < 0 || index >= GetCount()) return false;
  children_.erase(children_.begin() + index);
  return true;
}

void TAssembly::ClearThings() {
  while (!children_.empty()) children_.pop_back();
}

void TAssembly::SwapThings(std::int32_t a, std::int32_t b) {
  std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
}

}  // namespace boltset
