// The joint drawn as one macro: the base, then every other element from the bottom up, each
// clearing what it hides; then the parts of the stack the user does not want are cut away.

#include "boltset/core/hole.h"
#include "hostapi/clear_region.h"
#include "hostapi/draw.h"
#include "hostapi/macro_edit.h"
#include "hostapi/object_extent.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "boltset/joint/joint.h"

namespace boltset {
namespace {

constexpr int kAxisStyle = 3;
constexpr int kCutStyle = 5;
constexpr double kAxisOverhang = 3.0;

void ShiftAlongAxis(dt::reference group, double dy) {
  dt::Mtr(0, dy, 0, 1);
  dt::TransformObj(group);
  dt::DeleteMtr();
}

}  // namespace

double TAssmFix::LowerShift() {
  TBasePart* base = GetBaseElement();
  const double below = HeightBelow();
  if (base == nullptr) return 0;
  if (!HasLowerThread()) return -below;
  const double a = fields_.holeState != 2 && below != 0.0 ? ThreadReserve() : 0.0;
  return base->LowerThreadLength() - a - below;
}

void TAssmFix::Draw(dt::reference& group) {
  group = 0;
  if (GetCount() == 0) return;
  CutHolesToBase();  // however the holes came (a copy, a block read back), as the base's thread
  group = dt::NewGroup(1);
  dt::Macro(0);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  // The base stands at the origin; the others, from the bottom up, hide what lies under them.
  if (TBasePart* base = GetBaseElement()) DrawChildIntoMacro(*base);
  for (std::int32_t i = GetCount() - 1; i >= 0; --i) {
    if (i == fields_.baseIndex) continue;
    TabstractThing* child = GetThing(i);
    ClearUnder(*child, group);
    child->Common().drawAxis = 0;
    DrawChildIntoMacro(*child);
  }
  if (Common().drawAxis == 1 && Common().innerPart != 1) {
    dt::reference axis = 0;
    if (DrawAxis(axis) && axis != 0) {
      dt::AddObjectToMacro(MacroHandle, axis);
      dt::ClearGroup(axis);
    }
  }
  const bool side = View() == kViewMain || View() == kViewSide;
  if (View() == kViewTop || Common().innerPart != 1) {
    if (side && GetBaseElement() != nullptr && HeightBelow() != 0.0 && fields_.packet != 0.0)
      ShiftAlongAxis(group, LowerShift());
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (side && dt::GetObjGabaritRect(group, xmin, ymin, xmax, ymax)) {
      const dt::MathPoint low = dt::SheetToView(xmin, ymin), high = dt::SheetToView(xmax, ymax);
      xmin = low.x, ymin = low.y, xmax = high.x, ymax = high.y;
      const double d = Common().jointDiameter, packet = fields_.packet;
      auto cut = [&](double x, double y, double height, double width) {
        const dt::reference rect = dt::NewGroup(1);
        dt::Rectangle(x, y, 0, height, width, {kCutStyle});
        dt::EndGroup();
        ClearInside(group, rect);
      };
      if (!(fields_.drawParts & kDrawInside) && packet != 0.0) cut(-d / 2 - 5, 0.01, packet - 0.1, d + 10);
      if (!(fields_.drawParts & kDrawAbove) && HeightAbove() != 0.0)
        cut(xmin - 1, packet - 0.01, ymax - packet + 0.01, 2 * xmax + 2);  // up to the top face itself
      if (!(fields_.drawParts & kDrawBelow)) cut(xmin - 1, ymin, 0.01 - ymin, 2 * xmax + 2);
    }
    if (DialogCopy == 0) {
      dt::RotateObj(MacroHandle, 0, 0, -90);
      // The axis now runs along x: that is the joint's own frame, turned by nothing yet.
      dt::RecordMacroPlacement(MacroHandle, 0, 0, 0);
    }
  } else if (!HasLowerThread()) {
    dt::Mtr(fields_.packet, 0, -270, 1);
    dt::TransformObj(group);
    dt::DeleteMtr();
  } else {
    ShiftAlongAxis(group, LowerShift() - fields_.packet);
    dt::RotateObj(group, 0, 0, -270);
  }
}

void TAssmFix::DrawOutline(dt::reference& group) {
  TBasePart* base = GetBaseElement();
  if (base != nullptr) base->OutlineRequest = 1;
  CutHolesToBase();
  TAssembly::Draw(group);
  if (base != nullptr) base->OutlineRequest = 0;
  if (group == 0 || Common().innerPart != 1 || View() == kViewTop) return;
  if (!HasLowerThread()) {
    dt::RotateObj(group, 0, 0, -90);
  } else {
    ShiftAlongAxis(group, LowerShift() - fields_.packet);
    dt::RotateObj(group, 0, 0, -270);
  }
}

bool TAssmFix::DrawAxis(dt::reference& group) {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  if (MacroHandle == 0 || !dt::GetObjGabaritRect(MacroHandle, xmin, ymin, xmax, ymax)) return false;
  const dt::MathPoint low = dt::SheetToView(xmin, ymin), high = dt::SheetToView(xmax, ymax);
  xmin = low.x, ymin = low.y, xmax = high.x, ymax = high.y;
  if (Common().innerPart != 1) {
    if (View() != kViewMain && View() != kViewSide && View() != kViewSection && View() != kViewAlong) return false;
    group = dt::NewGroup(1);
    dt::LineSeg(0, ymin - kAxisOverhang, 0, ymax + kAxisOverhang, kAxisStyle);
    if (View() == kViewAlong) dt::LineSeg(xmin - kAxisOverhang, 0, xmax + kAxisOverhang, 0, kAxisStyle);
    dt::EndGroup();
    return true;
  }
  if (View() == kViewTop) return false;
  const double s = std::abs(Common().x - xmax);
  group = dt::NewGroup(1);
  dt::LineSeg(3 + s, 0, s - 6 - std::abs(xmin - xmax), 0, kAxisStyle);
  dt::EndGroup();
  return true;
}

}  // namespace boltset
