/*
 * Draws the flat patterns and derives the mass of the part from their measured areas. Both
 * patterns start from the hole edges passed in and scale arcs by the ratio of the neutral radius
 * to the computation radius, leaving lengths along the axis alone. An outline is drawn into a
 * group, its area is taken while that group still exists, and the mass stays in the object for the
 * title block. DimHole redraws stretches of the hole as temporary curves that carry the
 * dimensions.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/base/curve_dimensions.h"
#include "rizizi/base/development_view_helpers.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/messages.h"
#include "hostapi/objects.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/polyline_crossings.h"
#include "rizizi/tee/tee.h"
#include "rizizi/tee/tee_development_geometry.h"

// The developments of the tee: the pipe with the cut-out for the branch, and the branch with its
// curved end, with the dimensions of the cut-out and the mass of the part.

namespace rizizi {

// On this pattern x = 0 is the branch axis and height 0 the middle of the sheet. The seam forms
// both horizontal edges, so a hole that meets it opens both of them.
void CTee::DrawPipeDevelopment(const std::vector<Pointt>& right, const std::vector<Pointt>& left) {
  const double D = p.D, S = p.S, L1 = p.L1, L2 = p.L2, s = DivisibleScale(scale);
  const double x0 = -L2, x1 = L1 - L2;
  const double k = GetKFactor(block.material, S, D, block.material.k);
  const TeeRadii radii = RadiiOf(Shape());
  const PipeDevelopmentFrame f = PipeFrame(D, S, k, radii.R, p.B);
  const double hn = f.hn;

  // Moves the origin to the bottom edge, because PipeHole gives heights from 0 to 2 hn. Once the
  // shift is removed, the dimensions use -hn to hn through ViewHeight.
  dt::Mtr(0, -hn, 0, 1);
  // The hole keeps the axial coordinate it was computed with on both edges: rolling the sheet does
  // not change lengths along the pipe.
  const PipeHoleOutline hole = PipeHole(right, left, f, x0, x1);
  dt::reference holeGroup = 0;
  if (!hole.polylines.empty()) {
    holeGroup = dt::NewGroup(0);
    for (const auto& line : hole.polylines) DrawPolylineOf(line, false, dt::kStyleMain);
    dt::EndGroup();
  }
  // This closed rectangle serves the area measurement and is deleted afterwards. The visible edges
  // are drawn as separate segments, since the horizontal ones may need a gap.
  const dt::reference rectangle = dt::NewGroup(1);
  if (dt::Polyline(1, dt::kStyleMain)) {
    for (const dt::MathPoint q : {dt::MathPoint{x0, 0}, {x1, 0}, {x1, 2 * hn}, {x0, 2 * hn}}) {
      dt::Point(q.x, q.y, dt::kStyleMain);
    }
    dt::EndObj();
  }
  dt::EndGroup();
  dt::LineSeg(x0, 0, x0, 2 * hn, dt::kStyleMain);
  dt::LineSeg(x1, 0, x1, 2 * hn, dt::kStyleMain);
  for (const double y : {0.0, 2 * hn}) {
    // Leaves both horizontal edges open between the two crossing points, where the hole runs over
    // the seam.
    if (hole.crossed) {
      dt::LineSeg(x0, y, hole.xsLeft, y, dt::kStyleMain);
      dt::LineSeg(hole.xsRight, y, x1, y, dt::kStyleMain);
    } else {
      dt::LineSeg(x0, y, x1, y, dt::kStyleMain);
    }
  }
  dt::DeleteMtr();

  if (sheet && block.material.density != 0 && rectangle) {
    const double whole = GroupAreaWithWaitCursor(rectangle);
    // A hole split by the seam does not close on the sheet: its area comes from its outline then.
    double cut = holeGroup ? GroupAreaWithWaitCursor(holeGroup) : 0;
    if (!(cut > 0) && !right.empty()) cut = PipeHoleArea(right, left, f.ratio);
    // With millimetres and g/cm3 the factor gives kilograms: a net area of 1,000,000 with S = 5
    // and density 7.85 makes 39.25. If no area could be measured, the earlier mass stays.
    if (whole > 0) pipeMass = (whole - cut) * S * block.material.density * 1e-6;
  }
  dt::DeleteGroup(rectangle);
  if (holeGroup) dt::ClearGroup(holeGroup);

  HoleExtremes h{};
  const bool anyHole = !right.empty();
  if (anyHole) h = HoleExtremesOf(right, left);
  // Even places of out hold x and odd ones the arc. The comparison is strict, so a seam that just
  // touches the hole's lowest or highest arc does not count as inside.
  const bool seamInHole = anyHole && h.out[1] < f.s0 && f.s0 < h.out[3];
  if (p.pipeCurveDims && anyHole) DimHole(h, seamInHole, right, left, f.s0, f.hc, f.ratio);

  if (anyHole) {
    // Needs a non-empty left edge whenever the right one has points. Among equal x the first point
    // wins.
    const Pointt* leftmost = &left.front();
    for (const Pointt& q : left) {
      if (q.x() < leftmost->x()) leftmost = &q;
    }
    const dt::MathPoint at{leftmost->x(), f.ViewHeight(leftmost->arc())};
    DrawLinearDim(0, {x0, -hn}, at, 0, -10, 0, s, HostValueDim());
    DrawLinearDim(1, {x0, -hn}, at, -10, 0, 0, s, HostValueDim());
  }
  DrawLinearDim(1, {x0, -hn}, {x0, hn}, -20, 0, 0, s, HostValueDim());
  DrawLinearDim(0, {x0, hn}, {x1, hn}, 0, 10, 0, s, HostValueDim());
  // The axis lines are drawn just where the hole is symmetric about them: along the pipe for a
  // branch without sideways offset, across it for a right angle.
  if (anyHole && p.Y == 0) dt::LineSeg(h.out[4], f.ViewHeight(h.out[5]), h.out[6], f.ViewHeight(h.out[5]), dt::kStyleAxis);
  if (anyHole && p.A == 90) dt::LineSeg(0, f.ViewHeight(h.out[3]), 0, f.ViewHeight(h.out[1]), dt::kStyleAxis);
  PlaceViewSymbol(0, hn + 20 / s, 64);
  DrawThicknessLeader(x0 - 2.5 / s, hn + 5 / s, x0 + 5 / s, hn - 5 / s, -1, S);
}

// Chooses the stretch of the outline by holeDimPart, maps it to view heights and passes it to the
// local dimension helper with its base and end points. It works in the frame of the finished view,
// so the shift used for drawing the pattern must already be removed.
void CTee::DimHole(const HoleExtremes& h, bool seamInHole, const std::vector<Pointt>& right,
                   const std::vector<Pointt>& left, double s0, double hc, double ratio) {
  const double s = DivisibleScale(scale);
  // Same mapping as ViewHeight. With s0 = hc = 628.3 an arc of 0 lands at height 0, an arc just
  // under s0 at the top edge, and s0 itself at the bottom edge.
  auto height = [&](double arc) { return (arc - s0 + (arc >= s0 ? -hc : hc)) * ratio; };
  auto at = [&](const Pointt& q) { return dt::MathPoint{q.x(), height(q.arc())}; };
  // One stretch of the outline, dimensioned from its base point to the extent.
  auto dimension = [&](const std::vector<dt::MathPoint>& curve, dt::MathPoint base, dt::MathPoint end) {
    if (curve.size() < 2) return;
    // The thin curve exists just to be dimensioned; the group is deleted at the end, even when no
    // curve was made.
    const dt::reference group = dt::NewGroup(1);
    const dt::reference line = DrawPolylineOf(curve, false, dt::kStyleThin);
    dt::EndGroup();
    // Sum of the chords, used when dimensioning at the curve's points; the stepwise mode takes the
    // horizontal distance between base and end instead.
    double length = 0;
    for (std::size_t i = 1; i < curve.size(); ++i) {
      length += std::hypot(curve[i].x - curve[i - 1].x, curve[i].y - curve[i - 1].y);
    }
    if (line && p.holeDimMode == 0) {
      DimCurvePoints(line, base.x, base.y, 0, 0, length, p.SnPipe, true, true, s, false);
    } else if (line) {
      CurveStepDims d;
      d.x0 = base.x;
      d.y0 = base.y;
      d.xe = end.x;
      d.ye = end.y;
      d.step = p.SsPipe;
      d.count = p.SnPipe;
      d.length = std::fabs(end.x - base.x);
      d.pointSide = true;
      d.stepSide = true;
      d.scale = s;
      d.atPoint = true;
      DimCurveByStep(line, d);
    }
    dt::DeleteGroup(group);
  };
  std::vector<dt::MathPoint> curve;
  switch (p.holeDimPart) {
    case 0: {
      if (seamInHole) {
        dt::Message("Пока отрисовки нет!");
        return;
      }
      for (std::size_t i = 0; i < right.size() / 2; ++i) curve.push_back(at(right[i]));
      dimension(curve, {h.out[0], height(h.out[1])}, {h.out[6], height(h.out[7])});
      return;
    }
    case 1: {
      // Half a hole is dimensioned on one side of an axis of symmetry, so with a sideways offset
      // and an oblique branch nothing is drawn.
      if (p.Y == 0) {
        // Runs the left edge backwards and stops at index 1, as the right edge continues from its
        // own first point; five points are visited as 4, 3, 2, 1.
        for (std::size_t i = left.size(); i-- > 1;) {
          if (left[i].arc() <= h.out[5]) curve.push_back(at(left[i]));
        }
        for (const Pointt& q : right) {
          if (q.arc() <= h.out[5]) curve.push_back(at(q));
        }
        dimension(curve, {h.out[4], height(h.out[5])}, {h.out[6], height(h.out[5])});
      } else if (p.A == 90) {
        for (const Pointt& q : left) curve.push_back(at(q));
        dimension(curve, {h.out[0], height(h.out[1])}, {h.out[6], height(h.out[7])});
      }
      return;
    }
    default: {
      if (!seamInHole) {
        for (std::size_t i = left.size(); i-- > 1;) curve.push_back(at(left[i]));
        for (const Pointt& q : right) curve.push_back(at(q));
        dimension(curve, {h.out[4], height(h.out[5])}, {h.out[6], height(h.out[7])});
        return;
      }
      // Split at the seam: each piece from its own leftmost point to its own rightmost.
      for (const bool below : {true, false}) {
        std::vector<dt::MathPoint> piece;
        for (std::size_t i = left.size(); i-- > 1;) {
          // Arcs below the seam end up towards the top of the view and those above it towards the
          // bottom, so a single curve would jump across the sheet.
          if ((left[i].arc() <= s0) == below) piece.push_back(at(left[i]));
        }
        for (const Pointt& q : right) {
          if ((q.arc() <= s0) == below) piece.push_back(at(q));
        }
        if (piece.size() < 2) continue;
        const auto [lo, hi] = std::minmax_element(piece.begin(), piece.end(), [](auto& a, auto& b) { return a.x < b.x; });
        dimension(piece, *lo, *hi);
      }
      return;
    }
  }
}

void CTee::DrawBranchDevelopment(const std::vector<Pointt>& right) {
  const double Sb = SbEffective(), s = DivisibleScale(scale);
  const double sinA = dt::SinD(p.A);
  // The height below divides by sin(A), and the curve needs at least one point for its front.
  if (sinA < 0.0001 || right.empty()) return;
  const double rn = BranchNeutralRadius();
  const double Ld = 2 * std::numbers::pi * rn;
  const double r = RadiiOf(Shape()).r;
  const double ratio = r == 0 ? 1 : rn / r;
  // Z1 is measured square to the pipe axis, the pattern along the branch: Z1 = 600 gives 600 at A
  // = 90 and 1200 at A = 30.
  const double top = p.Z1 / sinA;
  std::vector<dt::MathPoint> curve;
  dt::MathPoint lowest = {0, 0};
  double highest = -1e300;
  for (std::size_t i = 0; i < right.size(); ++i) {
    const dt::MathPoint q{right[i].branchArc() * ratio, right[i].developmentHeight()};
    curve.push_back(q);
    if (i == 0 || q.y <= lowest.y) lowest = q;
    highest = std::max(highest, q.y);
  }
  const double y0 = curve.front().y;
  const int qnBranch = p.QnBranch;
  // Point number QnBranch closes the turn and gives the right side its lower end; the clamp keeps
  // the index valid when the edge has fewer points.
  const int qn = std::clamp(qnBranch, 0, static_cast<int>(curve.size()) - 1);
  const double yn = curve[static_cast<std::size_t>(qn)].y;

  const dt::reference group = dt::NewGroup(0);
  // The top, the two sides and the curve have to meet at their ends, because the area is measured
  // from this group.
  dt::LineSeg(0, top, Ld, top, dt::kStyleMain);
  dt::LineSeg(0, y0, 0, top, dt::kStyleMain);
  dt::LineSeg(Ld, yn, Ld, top, dt::kStyleMain);
  const dt::reference line = DrawPolylineOf(curve, false, dt::kStyleMain);
  dt::EndGroup();

  if (p.branchCurveDims && line) {
    const double base = p.branchDimBase == 1 ? highest : top;
    if (p.branchDimBase == 1) dt::LineSeg(0, highest, Ld, highest, dt::kStyleThin);
    CurveStepDims d;
    d.x0 = 0;
    d.y0 = base;
    d.xe = Ld;
    d.ye = yn;
    d.step = p.SsBranch;
    d.count = p.SnBranch;
    d.length = Ld;
    d.scale = s;
    d.atPoint = true;
    DimCurveByStep(line, d);
  }
  DrawLinearDim(1, {Ld, top}, lowest, 10, 0, 0, s, HostValueDim());
  const double density = p.sameMaterial ? block.material.density : p.branchDensity;
  if (sheet && density != 0 && group) {
    const double area = GroupAreaWithWaitCursor(group);
    // The pattern is laid out at the neutral radius, so its area times the thickness gives the
    // volume.
    if (area > 0) branchMass = area * Sb * density * 1e-6;
  }
  dt::ClearGroup(group);
  PlaceViewSymbol(Ld / 2, top + 20 / s, 64);
  DrawThicknessLeader(-2.5 / s, top + 5 / s, 5 / s, top - 5 / s, -1, Sb);
}

}  // namespace rizizi
