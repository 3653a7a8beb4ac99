/*
 * Builds the hinge's five-part pin set and lays it out for the current view. Update() makes the
 * children anew and notes them by place; SetDiameter() then sizes them from the bore table, and
 * SetLength() lengthens the axle and arranges the set. That order matters, because SetLength()
 * reads the washer's height, which depends on its size. The raw pointers in places_ and axle_ are
 * shared by these steps and hold only until the next Update().
 */
#include "manway/axis/hinge_axis.h"

#include "manway/base/resource_ids.h"
#include "manway/binding/boltset_binding.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"
#include "manway/part/group_frame.h"
#include "manway/part/thing.h"

namespace manway {
namespace {

constexpr double kNewBore = 20.0;
// Only the size a washer is first requested with; SetDiameter() gives it the size of the bore's
// row.
constexpr double kWasherRequest = 14.0;
constexpr int kPins[] = {0, 4};
constexpr int kWashers[] = {1, 3};
constexpr int kAxle = 2;

// Children by bore: washers, axle, split pin diameter and length.
struct BoreSizes {
  double bore, washer, axle, pin, pinLength;
};
// Rows are found by exact bore: 19 gives washers 20, an axle of 18 and split pins 5 by 18.
constexpr BoreSizes kBores[] = {
    {11, 10, 10, 3.2, 10}, {15, 16, 14, 4, 14}, {16, 16, 16, 4, 16}, {19, 20, 18, 5, 18}, {21, 20, 20, 5, 20},
};

std::unique_ptr<boltset::TabstractThing> SplitPin() {
  auto pin = std::make_unique<TThing>();
  pin->CreatePart(1011);
  pin->Common().innerPart = 1;
  pin->Update();
  return pin;
}

// May return null, unlike SplitPin(), so callers must allow for a missing washer.
std::unique_ptr<boltset::TabstractThing> Washer(double angle) {
  boltset::fAnyThingParam record{};
  FillThingParam(cmd::kWasher, boltset::kViewMain, 0, kWasherRequest, 0, 0, record);
  auto washer = GetBoltsetObject(record);
  if (!washer) return nullptr;
  washer->Common().innerPart = 1;
  washer->Common().angle = angle;
  return washer;
}

}  // namespace

TAxisAssm::TAxisAssm() {
  TAssembly::Create(0);
  Common().jointDiameter = kNewBore;
  Common().view = boltset::kViewMain;
  Common().command = kHingeAxisCommand;
  Update();
}

// Restores the children but not their sizes: a caller that needs those follows with SetDiameter()
// and SetLength(), as Assign() does.
std::int32_t TAxisAssm::Update() {
  ClearThings();
  places_ = {};
  axle_ = nullptr;
  auto axle = std::make_unique<TAxis>();
  axle->Create();
  axle->Common().innerPart = 1;
  axle->Update();
  // Taken before the move below leaves axle empty.
  TAxis* axleRaw = axle.get();
  // The index in this array is the child's place, which kPins, kWashers and kAxle rely on. The
  // second washer is turned half round to face the first.
  std::unique_ptr<boltset::TabstractThing> made[5] = {SplitPin(), Washer(0), std::move(axle), Washer(-180), SplitPin()};
  for (int i = 0; i < 5; ++i) {
    boltset::TabstractThing* raw = made[i].get();
    // Read before the thing is handed over, so that the turn can be written back afterwards.
    const double angle = raw ? raw->Common().angle : 0;
    // A negative answer leaves the place null, and the other children keep their numbers.
    if (AddThing(std::move(made[i])) >= 0) {
      places_[static_cast<std::size_t>(i)] = raw;
      raw->Common().angle = angle;  // a child keeps its own turn
    }
  }
  axle_ = places_[kAxle] ? axleRaw : nullptr;
  return TAssembly::Update();
}

void TAxisAssm::Assign(const boltset::TabstractThing& source) {
  boltset::TabstractThing::Assign(source);
  Update();
  // The clamped length lies outside the common block, so it is copied separately; a source of
  // another type leaves the present value.
  if (const auto* other = dynamic_cast<const TAxisAssm*>(&source)) clamped_ = other->clamped_;
  SetDiameter(Common().jointDiameter);
  SetLength(clamped_);
}

std::int32_t TAxisAssm::Recalc() {
  int levels = 0, pins = 0, washers = 0, axle = 0;
  switch (View()) {
    case boltset::kViewMain: levels = 2, pins = 0, washers = 0, axle = 1; break;
    case boltset::kViewSide: levels = 3, pins = 1, washers = 2, axle = 0; break;
    case boltset::kViewTop: levels = 2, pins = 1, washers = 1, axle = 0; break;
    default: return 0;
  }
  // The children's levels run from 0 to levels - 1: in the side view there are three, with the
  // axle on 0, the pins on 1 and the washers on 2.
  Common().drawLevels = levels;
  for (int i : kPins)
    if (Child(i)) Child(i)->DrawLevel = pins;
  for (int i : kWashers)
    if (Child(i)) Child(i)->DrawLevel = washers;
  if (Child(kAxle)) Child(kAxle)->DrawLevel = axle;
  return 0;
}

void TAxisAssm::WriteExtra(std::uint8_t*&) {}
void TAxisAssm::ReadExtra(const std::uint8_t*&) {}

void TAxisAssm::SetView(std::int16_t view) {
  Common().view = view;
  for (int i = 0; i < 5; ++i) {
    boltset::TabstractThing* child = Child(i);
    if (child == nullptr) continue;
    // Washers take a view across the axle's: where the set is seen end on they show their top
    // view, and where it is seen from the side their main view.
    const bool washer = i == 1 || i == 3;
    if (!washer) {
      child->SetView(view);
    } else if (view == boltset::kViewMain || view == boltset::kViewSection) {
      child->SetView(boltset::kViewTop);
    } else if (view == boltset::kViewSide || view == boltset::kViewTop) {
      child->SetView(boltset::kViewMain);
    }
  }
  Recalc();
  ArrangeHingeAxis();
}

// Positions are measured from the middle of the clamped length: with 30 clamped, the side view
// puts the washers at -15 and 15 and the pins at the axle's half length. The top view lays the set
// along y instead.
void TAxisAssm::ArrangeHingeAxis() {
  const double half = axle_ ? axle_->AxleHalf() : 0, clamp = clamped_ / 2;
  const auto place = [&](int i, double x, double y, double angle) {
    if (Child(i) == nullptr) return;
    Child(i)->Common().x = x;
    Child(i)->Common().y = y;
    // Only the washers take the angle; the one passed for pins and axle is ignored.
    if (i == 1 || i == 3) Child(i)->Common().angle = angle;
  };
  switch (View()) {
    case boltset::kViewMain:
      Common().drawLevels = 2;
      for (int i = 0; i < 5; ++i) place(i, 0, 0, 0);
      break;
    case boltset::kViewSide:
      place(0, -half, 0, 0);
      place(1, -clamp, 0, 0);
      place(2, 0, 0, 0);
      place(3, clamp, 0, -180);
      place(4, half, 0, 0);
      break;
    case boltset::kViewTop:
      place(0, 0, half, 0);
      place(1, 0, -clamp, 90);
      place(2, 0, 0, 0);
      place(3, 0, clamp, -90);
      place(4, 0, -half, 0);
      break;
    default: break;
  }
}

void TAxisAssm::Draw(dt::reference& group) {
  const std::int16_t view = View();
  if (view == boltset::kViewMain || view == boltset::kViewSide || view == boltset::kViewTop) {
    TAssembly::Draw(group);
    // The side and top views are arranged unturned and the finished group is turned as a whole.
    if (view != boltset::kViewMain) TransformGroup(group, 0, 0, -90);
    return;
  }
  group = 0;
  if (view != boltset::kViewSection) return;
  // The section shows the axle alone. The macro is created empty first, so that the axle's objects
  // have somewhere to go.
  group = dt::NewGroup(1);
  dt::Macro(0);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  if (axle_ == nullptr) return;
  dt::reference drawn = 0;
  axle_->Draw(drawn);
  if (drawn != 0) {
    dt::AddObjectToMacro(MacroHandle, drawn);
    dt::ClearGroup(drawn);
  }
}

void TAxisAssm::DrawOutline(dt::reference& group) {
  const std::int16_t view = View();
  group = 0;
  if (view == boltset::kViewSide || view == boltset::kViewTop) {
    // Seen from the side the outline is the full drawing; end on, washer 1 alone gives it.
    Draw(group);
    return;
  }
  if (view != boltset::kViewMain) return;
  group = dt::NewGroup(1);
  dt::Macro(0);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  if (Child(1) == nullptr) return;
  dt::reference outline = 0;
  Child(1)->DrawOutline(outline);
  if (outline != 0) {
    dt::AddObjectToMacro(MacroHandle, outline);
    dt::ClearGroup(outline);
  }
}

bool TAxisAssm::DrawAxis(dt::reference& object) {
  object = 0;
  const std::int16_t view = View();
  if ((view == boltset::kViewMain || view == boltset::kViewSection) && Child(1)) return Child(1)->DrawAxis(object);
  if ((view == boltset::kViewSide || view == boltset::kViewTop) && axle_) return axle_->DrawAxis(object);
  return false;
}

bool TAxisAssm::SetDiameter(double bore) {
  Common().jointDiameter = bore;
  for (const BoreSizes& b : kBores) {
    // A bore without a row is stored all the same, but the children keep their sizes.
    if (b.bore != bore) continue;
    for (int i : kWashers)
      if (Child(i)) Child(i)->SetDiameter(b.washer);
    if (axle_) axle_->SetDiameter(b.axle);
    for (int i : kPins) {
      if (Child(i) == nullptr) continue;
      Child(i)->SetDiameter(b.pin);
      Child(i)->SetLength(b.pinLength);
    }
  }
  return false;
}

std::int32_t TAxisAssm::SetLength(double clamped) {
  clamped_ = clamped;
  // Washer 1 stands for both: with a height of 3 and 30 clamped, the axle is asked for 36. The
  // axle must have its length before the arranging, which places the pins by it.
  const double h = Child(1) ? Child(1)->GetHeight() : 0;
  if (axle_) axle_->SetLength(2 * h + clamped);
  ArrangeHingeAxis();
  return 0;
}

bool TAxisAssm::MakeSpcObjects(dt::reference geometry) {
  bool made = false;
  for (int i = 0; i < 5; ++i)
    if (Child(i)) made = Child(i)->MakeSpcObjects(geometry) || made;
  return made;
}

void TAxisAssm::SetPosition(double x, double y) {
  Common().x = x;
  Common().y = y;
}

// The hinge axis is placed by its owner, never alone.
void TAxisAssm::Insert() {}

}  // namespace manway
