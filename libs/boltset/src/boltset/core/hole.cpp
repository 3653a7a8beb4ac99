/*
 * Draws a threaded hole in section, through or blind, from the sizes in its stored part. x = 0 is
 * where the screwed-in element ends: threadedDepth reaches from there towards +x and holeDepth
 * towards -x. Each kind is drawn in two mirrored halves, and the call with s = 1 also adds the
 * hatching that covers both.
 */
#include "boltset/core/hole.h"

#include "boltset/core/dialog_hooks.h"
#include "boltset/core/standards_table.h"
#include "hostapi/draw.h"
#include "hostapi/nurbs.h"
#include "hostapi/objects.h"

namespace boltset {
namespace {

constexpr int kHoleMain = 1;
constexpr int kHoleThin = 2;
constexpr int kBreakDegree = 3;

struct BreakPoint {
  double x, y;
};

// An open B-spline of the main style through its control points.
void BreakLine(std::initializer_list<BreakPoint> points) {
  dt::Nurbs(kBreakDegree, 0, kHoleMain);
  for (const BreakPoint& p : points) dt::NurbsPoint(p.x, p.y, 1.0);
  dt::EndObj();
}

}  // namespace

TApperture::TApperture() = default;

// The own part is cleared before its defaults are set. The pitch given here does not affect the
// drawing while pitchGiven_ is false.
void TApperture::Create() {
  TabstractThing::Create();
  ClearOwnPart();
  HolePart& p = Part();
  p.d = 36.0;
  p.pitch = 3.0;
  p.threadedDepth = 20.0;
  p.holeDepth = 5.0;
  p.type = kHoleThrough;
  p.hatchStep = 3.0;
  p.hatchAngle = 45.0;
}

// The source is always a hole of this module: its joint's or its working copy's.
void TApperture::Assign(const TabstractThing& source) {
  AssignStored(source);
  // The flag is copied separately from the stored part, or the copy could be drawn with another
  // pitch. The cast is unchecked and relies on the source being a TApperture.
  pitchGiven_ = static_cast<const TApperture&>(source).pitchGiven_;
}

double TApperture::DrawnPitch() const { return pitchGiven_ && Part().pitch > 0 ? Part().pitch : CoarsePitch(Part().d); }

std::int32_t TApperture::Recalc() { return 0; }

// A hole travels inside its joint's block and stores no macro of its own.
std::int32_t TApperture::StoreParams() { return TabstractThing::StoreParams(); }

bool TApperture::SetDiameter(double d) {
  Part().d = d;
  return true;
}

// The pitch is ignored, and the diameters must be exactly equal.
bool TApperture::MatchesSize(double diameter, double) { return Part().d == diameter; }
double TApperture::GetHeight() { return Part().threadedDepth; }
bool TApperture::IsHole() { return true; }

// The sum of the two depths stays the same: 20 and 5 moved by 2 become 22 and 3, while the origin
// shifts by 2 so that the bottom keeps its place.
void TApperture::GrowThreadedDepth(double x) {
  Part().threadedDepth += x;
  Part().holeDepth -= x;
  Common().y += x;
}

void TApperture::Draw(dt::reference& group) {
  group = dt::NewGroup(1);
  dt::Macro(0);
  if (View() == kViewMain || View() == kViewSide) {
    if (Part().type == kHoleThrough) {
      DrawThroughHalf(-1);
      DrawThroughHalf(1);
    } else {
      DrawBlindHalf(1);
      DrawBlindHalf(-1);
    }
  }
  MacroHandle = dt::EndObj();
  dt::EndGroup();
}

void TApperture::DrawOutline(dt::reference& group) { Draw(group); }

void TApperture::DrawBlindHalf(int s) {
  const HolePart& p = Part();
  const double d = p.d, A = p.threadedDepth, B = p.holeDepth;
  // The radius of the hole before threading: d = 36 with pitch 3 gives 18 - 1.62 = 16.38.
  const double w0 = d / 2 - 1.083 * DrawnPitch() / 2;
  const double t = SizeByDiameter(d);
  // The bore runs t deeper than the thread and ends in a cone. Dividing by 1.7, close to the
  // tangent of 60 degrees, gives a point of about 120 degrees: 16.38 / 1.7 = 9.63 deep.
  const double tip = -B - t - w0 / 1.7;
  dt::LineSeg(-B, s * d / 2, 0, s * d / 2, kHoleThin);
  dt::LineSeg(-B, 0, -B, s * d / 2, kHoleThin);
  dt::LineSeg(0, s * w0, -B - t, s * w0, kHoleMain);
  dt::LineSeg(-B - t, 0, -B - t, s * w0, kHoleMain);
  dt::LineSeg(tip, 0, -B - t, s * w0, kHoleMain);
  // The break line and the hatching surround both halves, so drawing them for s = -1 too would
  // double them.
  if (s != 1) return;
  const auto breakLine = {BreakPoint{A, d / 2 + 7}, BreakPoint{-B - t, d}, BreakPoint{tip - d, 0},
                          BreakPoint{-B - t, -d}, BreakPoint{A, -(d / 2 + 7)}};
  BreakLine(breakLine);
  // The lines up to the closing EndObj are the hatch's boundary, not further visible edges.
  // BreakLine closes its own spline inside it.
  dt::Hatch(0, p.hatchAngle, p.hatchStep, 0, 0, 0);
  dt::LineSeg(0, w0, -B - t, w0, kHoleMain);
  dt::LineSeg(tip, 0, -B - t, w0, kHoleMain);
  dt::LineSeg(0, -w0, -B - t, -w0, kHoleMain);
  dt::LineSeg(tip, 0, -B - t, -w0, kHoleMain);
  dt::LineSeg(A, d / 2, 0, d / 2, kHoleMain);
  dt::LineSeg(A, -d / 2, 0, -d / 2, kHoleMain);
  dt::LineSeg(A, d / 2, A, d / 2 + 7, kHoleMain);
  dt::LineSeg(A, -d / 2, A, -(d / 2 + 7), kHoleMain);
  dt::LineSeg(0, d / 2, 0, w0, kHoleMain);
  dt::LineSeg(0, -d / 2, 0, -w0, kHoleMain);
  BreakLine(breakLine);
  dt::EndObj();
}

void TApperture::DrawThroughHalf(int s) {
  const HolePart& p = Part();
  const double d = p.d, A = p.threadedDepth, B = p.holeDepth;
  const double w0 = d / 2 - 1.083 * DrawnPitch() / 2;
  dt::LineSeg(-B, s * d / 2, 0, s * d / 2, kHoleThin);
  dt::LineSeg(0, s * w0, -B, s * w0, kHoleMain);
  // Each half has its own break line, bulging outwards at x = 0.
  BreakLine({{A, s * (d - 2)}, {0, s * (d + 2)}, {-B, s * (d - 2)}});
  if (s != 1) return;
  // One hatch takes two separate contours, the material above the hole and the material below it,
  // so both share the same angle and step.
  dt::Hatch(0, p.hatchAngle, p.hatchStep, 0, 0, 0);
  dt::LineSeg(0, w0, -B, w0, kHoleMain);
  dt::LineSeg(0, -w0, -B, -w0, kHoleMain);
  dt::LineSeg(0, w0, 0, d / 2, kHoleMain);
  dt::LineSeg(0, -w0, 0, -d / 2, kHoleMain);
  dt::LineSeg(0, -d / 2, A, -d / 2, kHoleMain);
  dt::LineSeg(0, d / 2, A, d / 2, kHoleMain);
  dt::LineSeg(A, d - 2, A, d / 2, kHoleMain);
  dt::LineSeg(A, -(d - 2), A, -d / 2, kHoleMain);
  dt::LineSeg(-B, w0, -B, d - 2, kHoleMain);
  dt::LineSeg(-B, -w0, -B, -(d - 2), kHoleMain);
  BreakLine({{A, d - 2}, {0, d + 2}, {-B, d - 2}});
  BreakLine({{A, -(d - 2)}, {0, -(d + 2)}, {-B, -(d - 2)}});
  dt::EndObj();
}

bool TApperture::Edit() { return ShowEditDialog(*this); }

}  // namespace boltset
