/*
 * Draws the flat pattern between the two developed cuts, takes the mass from its area and then
 * dimensions it. The outline is closed as a group and measured before any dimension is added. Two
 * choices steer the rest: whether step heights run between the contour lines or from auxiliary
 * lines, and whether h is negative, which forces the first way. Offsets of the horizontal
 * dimensions are reckoned from the pattern's deepest point, so that they clear the lower curve.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/base/curve_dimensions.h"
#include "rizizi/cylinder_type2/cut_cyl_type2.h"
#include "rizizi/base/dimension_helpers.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "ui/application.h"

// The development of the cylindrical branch pipe of type 2: x along the neutral circumference from
// the seam, the upper cut above, the lower cut below y = 0.

namespace rizizi {
namespace {

// Returns the polyline's reference, or 0 when the host does not open one. The lower curve's
// reference is needed later by DimCurveByStep.
dt::reference Type2PatternPolyline(const std::vector<dt::MathPoint>& points) {
  if (!dt::Polyline(0, dt::kStyleMain)) return 0;
  for (const auto& q : points) dt::Point(q.x, q.y, dt::kStyleMain);
  return dt::EndObj();
}

}  // namespace

void CCutCylType2::DrawDevelopment() {
  const CutCylinder2 pipe = Pipe();
  const double s = scale > 0 ? scale : 1;
  const double L = Length(), h = p.h;
  // A zero Qn would divide the turn into no steps, and lower.front() below needs a point.
  const int Qn = p.Qn == 0 ? 1 : p.Qn;
  const std::vector<dt::MathPoint> upper = DevelopedCut(pipe, L, Qn, false);
  const std::vector<dt::MathPoint> lower = DevelopedCut(pipe, L, Qn, true);
  // Heights at angle 0, the seam. Both side edges use this pair, since they are the same line on
  // the closed pipe.
  const double top0 = UpperCut(pipe, 0), bot0 = LowerCut(pipe, 0);
  double deepest = lower.front().y;
  for (const auto& q : lower) deepest = std::min(deepest, q.y);

  const dt::reference group = dt::NewGroup(0);
  dt::LineSeg(0, top0, 0, bot0, dt::kStyleMain);
  dt::LineSeg(L, top0, L, bot0, dt::kStyleMain);
  Type2PatternPolyline(upper);
  const dt::reference lowerLine = Type2PatternPolyline(lower);
  dt::EndGroup();
  // Equal angles without rotation make the pattern symmetric about h / 2: the axis is drawn there,
  // and the step heights of the lower half are left out below.
  const bool parallel = p.A1 == p.A2 && p.GG == 0;
  if (parallel) dt::LineSeg(-2 / s, h / 2, L + 2 / s, h / 2, dt::kStyleAxis);
  if (sheet && block.material.density != 0 && group) {
    ui::Screen().SetCursor(ui::crHourGlass);
    mass = p.S * dt::GroupArea(group) * block.material.density * 1e-6;
    ui::Screen().SetCursor(ui::crDefault);
  }
  if (group) dt::ClearGroup(group);

  DimOptions host;
  const double Ss = p.Ss;
  const double perStep = Ss == 0 ? 1 : L / Ss;
  // Angle covered by one dimension step: L = 3600 and Ss = 300 make 12 steps of 30 degrees. A zero
  // Ss counts as one step of 360 instead of dividing by zero.
  const double stepAngle = 360 / (perStep == 0 ? 1 : perStep);
  const bool dimensioned = p.curveDims && !(p.A1 == 0 && p.A2 == 0);
  // The mode of this drawing: a pipe whose lower cut reaches above its shortest height is
  // dimensioned between its contour lines whatever was chosen.
  bool between = p.between == 1;
  if (!dimensioned) {
    // The offset is in sheet millimetres from bot0, so the drop to the deepest point is scaled
    // first: 300 below bot0 at scale 0.1 gives -30 - 10 = -40, 10 mm under the curve.
    DrawLinearDim(0, {0, bot0}, {L, bot0}, 0, (deepest - bot0) * s - 10, 0, s, host);
  } else {
    if (h >= 0) {
      if (!between) {
        if (p.A1 != 0) dt::LineSeg(0, h, L, h, dt::kStyleThin);
        if (p.A2 != 0) dt::LineSeg(0, 0, L, 0, dt::kStyleThin);
      }
    } else {
      between = true;
      // The lowest level of the pattern: H = 900, h = -100, A1 = 45 and D = 500 give -(900 + 100 -
      // 500) = -500. DimCurveByStep chains the steps from this line, so the horizontal chain
      // further down is left to h >= 0.
      const double yb = -(p.H - h - dt::TanD(p.A1) * p.D);
      if (p.A2 != 0) dt::LineSeg(0, yb, L, yb, dt::kStyleThin);
      CurveStepDims d;
      d.x0 = 0;
      d.y0 = yb;
      d.c = bot0 - yb;
      d.xe = L;
      d.ye = yb;
      d.step = Ss;
      d.count = p.Sn;
      d.length = L;
      d.pointSide = true;
      d.stepSide = true;
      d.atPoint = true;
      d.scale = s;
      DimCurveByStep(lowerLine, d);
    }
    const bool rest = std::fabs(p.Sn * Ss - L) > 0.01;
    const int n = rest ? p.Sn : p.Sn - 1;
    for (int i = 0; i <= n; ++i) {
      const double x = i * Ss;
      if (!(x > 0) || std::fabs(L - x) <= 0.01) continue;
      const double yt = UpperCut(pipe, i * stepAngle), yl = LowerCut(pipe, i * stepAngle);
      // Between contour lines one dimension spans the whole strip from cut to cut. Otherwise the
      // upper cut is measured from the line at h and the lower one from 0, as two dimensions.
      DrawLinearDim(1, {x, yt}, {x, between ? yl : h}, 0, 0, 0, s, host);
      if (!between && !parallel) DrawLinearDim(1, {x, yl}, {x, 0}, 0, 0, 0, s, host);
    }
    if (h >= 0) {
      const dt::MathPoint firstEnd =
          p.A2 != 0 ? dt::MathPoint{Ss, LowerCut(pipe, stepAngle)} : dt::MathPoint{Ss, between ? 0.0 : h};
      DrawLinearDim(0, {0, bot0}, firstEnd, 0, (deepest - bot0) * s - 10, 0, s, host);
      // Three rows below the pattern: the first step at 10 mm, the chain at 20, and the full
      // length at 30 only when the chain stops short of or passes the edge.
      if (rest) DrawLinearDim(0, {0, bot0}, {L, bot0}, 0, (deepest - bot0) * s - 30, 0, s, host);
      DimOptions chain;
      chain.prefix = true;
      chain.count = p.Sn;
      chain.step = Ss;
      DrawLinearDim(0, {0, bot0}, {p.Sn * Ss, bot0}, 0, (deepest - bot0) * s - 20, 0, s, chain);
    }
  }

  const double deepX = DeepestX(pipe, L);
  const double tanA1D = dt::TanD(p.A1) * p.D, tanA2D = dt::TanD(p.A2) * p.D;
  if (dimensioned) {
    if ((parallel && between) || h < 0) {
      if (std::fabs(bot0 - deepest) > 0.0001) DrawLinearDim(1, {0, bot0}, {deepX, deepest}, -10, 0, 2, s, host);
      // A joint angle of 0 or 360 leaves out the seam's own length.
      if (p.C != 0 && p.C != 360) DrawLinearDim(1, {0, bot0}, {0, top0}, -10, 0, 0, s, host);
    } else {
      const bool skipBase = p.A1 == 0 && between;
      if (!skipBase) DrawLinearDim(1, {0, 0}, {0, h}, -10, 0, 0, s, host);
      if (std::fabs(top0 - (h + tanA1D)) > 0.0001) DrawLinearDim(1, {0, h}, {0, top0}, -10, 0, 0, s, host);
      if (bot0 != 0 && !skipBase) DrawLinearDim(1, {0, 0}, {0, bot0}, -10, 0, 0, s, host);
      // Nothing to show where the seam itself is the deepest point.
      if (std::fabs(bot0 + tanA2D) > 0.001) DrawLinearDim(1, {0, bot0}, {deepX, deepest}, -10, 0, 2, s, host);
    }
  }
  // A pipe cut square at both ends is a rectangle: its length is its only dimension.
  if (p.A1 != 0 || p.A2 != 0) {
    // The two heights differ by exactly H, since h and tanA1D cancel: h = 500, tanA1D = 1000 and H
    // = 1800 put the points at 1500 and -300. The dimension thus shows the stored overall height.
    const dt::MathPoint low{deepX, -(p.H - h - tanA1D)};
    const dt::MathPoint high{HighestX(pipe, L), tanA1D + h};
    // Counted from the highest point, the offset puts the line 20 left of the seam, clear of the pattern.
    DrawLinearDim(1, high, low, -high.x * s - 20, 0, 2, s, host);
  }
  PlaceViewSymbol(L / 2, tanA1D + h + 2 * DimensionSettingLength() / s, 64);
}

}  // namespace rizizi
