// The washer in its own coordinates: axis along x, the washer between x = -s and x = 0 with the
// chamfer on the face at -s. A single washer is then shifted to lie between 0 and s.

#include "boltset/core/washer.h"
#include "hostapi/draw.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"

namespace boltset {
namespace {

void Segment(const TShayba::ProfilePoint& a, const TShayba::ProfilePoint& b) {
  dt::LineSeg(a.x, a.y, b.x, b.y, dt::kStyleMain);
}

}  // namespace

const std::array<TShayba::ProfilePoint, 10>& TShayba::BuildProfile() {
  const WasherPart& p = Part();
  const auto f = [](double v) { return static_cast<float>(v); };
  const double r1 = p.d1 / 2, r2 = p.d2 / 2, s = p.s, c = p.chamfer;
  profile_ = {{{0, f(r1)},
               {0, f(r2)},
               {f(c - s), f(r2)},
               {f(-s), f(r2 - c)},
               {f(-s), f(r1)},
               {f(-s), f(-r1)},
               {f(-s), f(-(r2 - c))},
               {f(c - s), f(-r2)},
               {0, f(-r2)},
               {0, f(-r1)}}};
  return profile_;
}

bool TShayba::AxisWanted() const { return Common().drawAxis == 1 && Common().innerPart == 0; }

void TShayba::DrawWasherOutline() {
  const auto& P = profile_;
  Segment(P[1], P[8]);
  Segment(P[1], P[2]);
  Segment(P[3], P[2]);
  Segment(P[3], P[6]);
  Segment(P[6], P[7]);
  Segment(P[7], P[8]);
}

void TShayba::DrawAxisCross() {
  const double r = Part().d2 / 2 + 3;
  dt::LineSeg(0, r, 0, -r, dt::kStyleAxis);
  dt::LineSeg(r, 0, -r, 0, dt::kStyleAxis);
}

// A single washer in a side view lies between x = 0 and x = s; inside a joint between -s and 0.
void TShayba::ShiftSingleSideView(dt::reference group) {
  if ((View() != kViewMain && View() != kViewSide) || Common().innerPart != 0) return;
  if (!dt::Mtr(Part().s, 0, 0, 1)) return;
  dt::TransformObj(group);
  dt::DeleteMtr();
  // The shifted drawing is the macro as it stands at its insertion point: the placement turns it
  // about the origin, not about the shifted point.
  if (MacroHandle != 0) dt::RecordMacroPlacement(MacroHandle, 0, 0, 0);
}

void TShayba::Draw(dt::reference& group) {
  BuildProfile();
  const WasherPart& p = Part();
  const auto& P = profile_;
  group = dt::NewGroup(1);
  dt::Macro(0);
  switch (View()) {
    case kViewMain:
    case kViewSide:
      DrawWasherOutline();
      Segment(P[2], P[7]);
      if (AxisWanted()) dt::LineSeg(-p.s - 3, 0, 3, 0, dt::kStyleAxis);
      break;
    case kViewTop:
      dt::Circle(0, 0, p.d2 / 2, dt::kStyleMain);
      dt::Circle(0, 0, p.d1 / 2, dt::kStyleMain);
      dt::Circle(0, 0, p.d2 / 2 - p.chamfer, dt::kStyleMain);
      if (AxisWanted()) DrawAxisCross();
      break;
    case kViewAlong:
      dt::Circle(0, 0, p.d2 / 2, dt::kStyleMain);
      dt::Circle(0, 0, p.d1 / 2, dt::kStyleMain);
      if (AxisWanted()) DrawAxisCross();
      break;
    case kViewSection:
      DrawWasherOutline();
      Segment(P[4], P[0]);
      Segment(P[5], P[9]);
      if (dt::Hatch(0, p.hatchAngle, p.hatchStep, 1.0, 0, 0)) {
        const int boundary[][2] = {{4, 0}, {1, 0}, {1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 5}};
        for (const auto& [a, b] : boundary) Segment(P[a], P[b]);
        dt::EndObj();
      }
      if (AxisWanted()) dt::LineSeg(-p.s - 3, 0, 3, 0, dt::kStyleAxis);
      break;
    default:
      break;
  }
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  ShiftSingleSideView(group);
}

void TShayba::DrawOutline(dt::reference& object) {
  BuildProfile();
  object = dt::NewGroup(1);
  dt::Macro(0);
  switch (View()) {
    case kViewMain:
    case kViewSide:
    case kViewSection:
      DrawWasherOutline();
      break;
    case kViewTop:
    case kViewAlong:
      dt::Circle(0, 0, Part().d2 / 2, dt::kStyleMain);
      dt::Circle(0, 0, Part().d1 / 2, dt::kStyleMain);
      break;
    default:
      break;
  }
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  ShiftSingleSideView(object);
}

bool TShayba::DrawAxis(dt::reference& object) {
  object = 0;
  if (View() != kViewTop || Common().innerPart != 0) return false;
  object = dt::NewGroup(1);
  dt::Macro(0);
  dt::EndObj();
  dt::EndGroup();
  const double r = Part().d2 / 2 + 3;
  dt::AddObjGroup(object, dt::LineSeg(0, r, 0, -r, dt::kStyleAxis));
  dt::AddObjGroup(object, dt::LineSeg(r, 0, -r, 0, dt::kStyleAxis));
  return true;
}

}  // namespace boltset
