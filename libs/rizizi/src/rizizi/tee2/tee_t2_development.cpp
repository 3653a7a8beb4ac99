/*
 * Draws the flat pattern of one branch, weighs it and adds its dimensions. DrawDevelopment chooses
 * the round or the rectangular outlet; either method computes half of the pattern, mirrors it in x
 * = 0 and draws the closed contour inside a group, from whose area Weigh derives the mass. The
 * pattern may then be computed again with a step count that suits the dimensions, and DrawFrame
 * adds the axis, the thickness leader and the overall sizes. Only contour lines may be drawn
 * before EndGroup, since whatever is in the group enters the area.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/base/development_view_helpers.h"
#include "rizizi/base/dimension_helpers.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "rizizi/tee2/tee_t2.h"
#include "rizizi/tee2/tee_t2_dims.h"

// The flat pattern of a branch of the tee of type 2, mirrored into a whole about its first generator,
// with its joint lines, axis, leader, mass and, on request, the true lengths of its triangulation.

namespace rizizi {
namespace {

dt::MathPoint T2PatternMirror(dt::MathPoint q) { return {-q.x, q.y}; }

dt::reference SmoothCurve(const std::vector<dt::MathPoint>& points) {
  // Every point has to come between Bezier and EndObj, so the curve is not opened for fewer than
  // two points, and a failed opening yields 0.
  if (points.size() < 2 || !dt::Bezier(0, dt::kStyleMain)) return 0;
  for (const auto& q : points) dt::Point(q.x, q.y, 1);
  return dt::EndObj();
}

void T2PatternLine(dt::MathPoint a, dt::MathPoint b, int style) { dt::LineSeg(a.x, a.y, b.x, b.y, style); }

// The build steps of the dimensioned pattern: at least Sn per quarter, a whole stride of them.
struct Stride {
  int n = 0;  // steps per quarter
  int f = 1;  // every f-th point is dimensioned
};
// Rounds n up to a multiple of Sn, so that every f-th point falls on the ends of the quarters too.
// For n 50 and Sn 3, f is (50 + 2) / 3 = 17 and n becomes 51; for n 2 and Sn 3 it is 3 steps with
// f 1. Without dimensions, or with Sn below 1, n stays as it is.
Stride DimensionStride(int n, int Sn, bool dims) {
  if (!dims || Sn < 1) return {n, 1};
  if (n < Sn) n = Sn;
  const int f = (n + Sn - 1) / Sn;
  return {f * Sn, f};
}

// The axis, the leader on the joint generator and the overall size: common to both patterns.
void DrawFrame(const std::vector<dt::MathPoint>& dimensioned, dt::MathPoint axisFrom, dt::MathPoint axisTo,
               dt::MathPoint jointInlet, dt::MathPoint jointOutlet, double S, bool dims, double sigma, double mark) {
  // The axis is extended by 2 sheet units at each end; the division by sigma turns them into model
  // units.
  const double angle = dt::AngleOf(axisFrom.x, axisFrom.y, axisTo.x, axisTo.y);
  const dt::MathPoint a = dt::MovePoint(axisFrom.x, axisFrom.y, angle + 180, 2 / sigma);
  const dt::MathPoint b = dt::MovePoint(axisTo.x, axisTo.y, angle, 2 / sigma);
  T2PatternLine(a, b, dt::kStyleAxis);
  const double g = dt::AngleOf(jointInlet.x, jointInlet.y, jointOutlet.x, jointOutlet.y);
  const dt::MathPoint middle{(jointInlet.x + jointOutlet.x) / 2, (jointInlet.y + jointOutlet.y) / 2};
  const dt::MathPoint second = dt::MovePoint(middle.x, middle.y, g + 90, 10 / sigma);
  DrawThicknessLeader(jointOutlet.x + 20 / sigma, jointOutlet.y + 20 / sigma, second.x, second.y, 1, S);
  // The extremes below start from the first point, so an empty list must leave here.
  if (dimensioned.empty()) return;
  dt::MathPoint maxX = dimensioned.front(), maxY = maxX, minY = maxX;
  for (const auto& q : dimensioned) {
    if (q.x > maxX.x) maxX = q;
    if (q.y > maxY.y) maxY = q;
    if (q.y < minY.y) minY = q;
  }
  const double c = dims ? 5 : 2;
  TeeLinearDim width;
  width.orientation = 2;
  width.p1 = maxX;
  // The list covers one half of the pattern, so the full width runs from the widest point to its
  // mirror image.
  width.p2 = T2PatternMirror(maxX);
  width.offset = {0, -10 * c - sigma * (maxX.y - minY.y)};
  width.base = 2;
  width.sigma = sigma;
  DrawTeeLinearDim(width);
  TeeLinearDim height;
  height.orientation = 1;
  height.p1 = maxY;
  height.p2 = minY;
  height.offset = {sigma * (maxX.x - minY.x) + 20, 0};
  height.base = 2;
  height.sigma = sigma;
  DrawTeeLinearDim(height);
  PlaceViewSymbol(0, maxY.y + mark / sigma, 64);
}

}  // namespace

void CTeeT2::Weigh(const TeeBranchParam& b, dt::reference group) {
  if (!group) return;
  if (b.density == 0) return;
  // The mass is thickness times area times density times 1e-6, which gives kilograms for
  // millimetres and g/cm3: S 5, area 1000000 and density 7.85 make 39.25. It is written to p
  // because b is only the prepared copy, and to the same branch that DrawnBranch returns, where
  // the title block reads it.
  const double area = GroupAreaWithWaitCursor(group);
  (p.detail == 1 ? p.left : p.right).mass = b.S * area * b.density * 1e-6;
  dt::ClearGroup(group);
}

void CTeeT2::DrawDevelopment(const TeeBranchParam& b) {
  if (b.round) {
    DrawRoundDevelopment(b);
  } else {
    DrawRectDevelopment(b);
  }
}

void CTeeT2::DrawRoundDevelopment(const TeeBranchParam& b) {
  const double sigma = DivisibleScale(scale);
  const BranchSurface surface = SurfaceOf(b);
  const int qn = p.Qn;
  // At least one step per quarter keeps the pattern computable when Qn is zero or negative.
  const int n = std::max(qn, 1);
  const bool keep = b.E != 0;
  std::vector<dt::MathPoint> O, I;
  DevelopRound(surface, n, keep, O, I);
  const std::size_t last = O.size() - 1, mid = static_cast<std::size_t>(n);

  const dt::reference group = dt::NewGroup(0);
  std::vector<dt::MathPoint> outletEdge;
  // Runs from the mirrored joint to the own joint. Stopping at index 1 keeps O[0], which lies on
  // the mirror line, from entering twice: 5 points give 4 + 5 = 9.
  for (std::size_t i = last; i >= 1; --i) outletEdge.push_back(T2PatternMirror(O[i]));
  outletEdge.insert(outletEdge.end(), O.begin(), O.end());
  SmoothCurve(outletEdge);
  std::vector<dt::MathPoint> inletMirror, inletMiddle, inletOwn;
  // The inlet edge is drawn as three curves that meet at index n and its mirror image. One curve
  // through all the points would smooth over the corners there.
  for (std::size_t i = mid; i <= last; ++i) inletMirror.push_back(T2PatternMirror(I[i]));
  for (std::size_t i = mid; i >= 1; --i) inletMiddle.push_back(T2PatternMirror(I[i]));
  inletMiddle.insert(inletMiddle.end(), I.begin(), I.begin() + static_cast<long>(mid) + 1);
  for (std::size_t i = mid; i <= last; ++i) inletOwn.push_back(I[i]);
  SmoothCurve(inletMirror);
  SmoothCurve(inletMiddle);
  SmoothCurve(inletOwn);
  T2PatternLine(I[last], O[last], dt::kStyleMain);
  T2PatternLine(T2PatternMirror(I[last]), T2PatternMirror(O[last]), dt::kStyleMain);
  dt::EndGroup();
  if (sheet) Weigh(b, group);

  // The dimensioned pattern: the same surface in a whole number of steps per dimension.
  const Stride stride = DimensionStride(n, b.Sn, b.curveDims != 0);
  std::vector<dt::MathPoint> Od = O, Id = I;
  // Recomputed only when the stride changed the step count, for instance from 50 to 51. The
  // contour above and its mass keep the step count from Qn.
  if (stride.n != n) DevelopRound(surface, stride.n, keep, Od, Id);
  const std::size_t f = static_cast<std::size_t>(stride.f), lastD = Od.size() - 1;
  std::vector<dt::MathPoint> dimensioned;
  for (std::size_t i = 0; i <= lastD; i += f) {
    dimensioned.push_back(Od[i]);
    dimensioned.push_back(Id[i]);
  }
  if (b.curveDims && lastD >= f) {
    const int Sn = b.Sn;
    const int generatorText = b.textBetween ? 0 : 1, diagonalText = b.textBetween ? 0 : 2;
    // Chords between neighbouring dimensioned points on the inlet and on the outlet. They are the
    // compass radii for laying out the pattern, so each is drawn as an arc about a known point
    // with its radius dimensioned.
    const double ri = std::hypot(Id[f].x - Id[0].x, Id[f].y - Id[0].y);
    const double ro = std::hypot(Od[f].x - Od[0].x, Od[f].y - Od[0].y);
    auto dir = [](dt::MathPoint from, dt::MathPoint to) { return dt::AngleOf(from.x, from.y, to.x, to.y); };
    const dt::MathPoint i0 = Id[0], o0 = Od[0];
    dt::ArcByAngle(i0.x, i0.y, ri, dir(i0, T2PatternMirror(Id[f])), 265, 1, dt::kStyleThin);
    DrawRadialDim(i0, ri, 260, sigma, HostValueDim());
    dt::ArcByAngle(o0.x, o0.y, ro, 25, dir(o0, T2PatternMirror(Od[f])), 1, dt::kStyleThin);
    DrawRadialDim(o0, ro, 30, sigma, HostValueDim());
    const std::size_t nd = static_cast<std::size_t>(stride.n);
    // Past the corner at index n a further inlet arc is drawn with the same ri, which relies on
    // equal steps on both sides. It is left out when no dimensioned point follows the corner.
    if (nd + f <= lastD) {
      const dt::MathPoint c = T2PatternMirror(Id[nd]);
      dt::ArcByAngle(c.x, c.y, ri, dir(c, T2PatternMirror(Id[nd + f])), 235, 1, dt::kStyleThin);
      DrawRadialDim(c, ri, 230, sigma, HostValueDim());
    }
    // A dimension of the pattern, parallel to its two points.
    auto between = [&](dt::MathPoint a, dt::MathPoint c, int placement) {
      TeeLinearDim d;
      d.sigma = sigma;
      d.p1 = T2PatternMirror(a);
      d.p2 = T2PatternMirror(c);
      d.placement = placement;
      return d;
    };
    TeeLinearDim first = between(Id[0], Od[0], 0);
    first.offset = {10, 0};
    DrawTeeLinearDim(first);
    // Each step dimensions a generator and the diagonal back to the previous outlet point, two
    // sides of a triangle whose third side is a chord. With Sn 3 and f 17 the indices are 17, 34,
    // 51, 68 and 85. The last generator is the joint and is handled after the loop.
    for (int m = 1; m <= 2 * Sn - 1; ++m) {
      const std::size_t at = static_cast<std::size_t>(m) * f;
      if (at > lastD) break;
      DrawTeeLinearDim(between(Id[at], Od[at], generatorText));
      DrawTeeLinearDim(between(Id[at], Od[at - f], diagonalText));
    }
    DrawTeeLinearDim(between(Id[lastD], Od[lastD - f], generatorText));
    TeeLinearDim joint = between(Od[lastD], Id[lastD], 0);
    joint.base = 2;
    // Offsets the joint's dimension at right angles to the joint, away from the mirrored half: a
    // joint rising straight up has direction 90, so angle is 0 and the offset is (-10, 0).
    const double angle = dir(T2PatternMirror(Id[lastD]), T2PatternMirror(Od[lastD])) - 90;
    joint.offset = {-10 * dt::CosD(angle), -10 * dt::SinD(angle)};
    DrawTeeLinearDim(joint);
  }
  DrawFrame(dimensioned, I[0], O[0], I[last], O[last], b.S, b.curveDims != 0, sigma, 10);
}

void CTeeT2::DrawRectDevelopment(const TeeBranchParam& b) {
  const double sigma = DivisibleScale(scale);
  const BranchSurface surface = SurfaceOf(b);
  const int qn = p.Qn;
  const int n = std::max(qn, 1);
  const bool keep = b.E != 0;
  // P holds corner 0, the first curve at 1 to N + 1, corner N + 2, the second curve at N + 3 to 2N
  // + 3 and the joint's outer end at 2N + 4. For N 50 that is 0, 1 to 51, 52, 53 to 103 and 104.
  // All the indices below depend on this order.
  const std::vector<dt::MathPoint> P = DevelopRect(surface, n, keep);
  const std::size_t N = static_cast<std::size_t>(n);

  const dt::reference group = dt::NewGroup(0);
  std::vector<dt::MathPoint> mainEdge, seamMirror, seamOwn;
  // Stops at index 2 because P[1] lies on the mirror line and comes in once, with the own half.
  for (std::size_t i = N + 1; i >= 2; --i) mainEdge.push_back(T2PatternMirror(P[i]));
  mainEdge.insert(mainEdge.end(), P.begin() + 1, P.begin() + static_cast<long>(N) + 2);
  for (std::size_t i = 2 * N + 3; i >= N + 3; --i) seamMirror.push_back(T2PatternMirror(P[i]));
  for (std::size_t i = N + 3; i <= 2 * N + 3; ++i) seamOwn.push_back(P[i]);
  SmoothCurve(mainEdge);
  SmoothCurve(seamMirror);
  SmoothCurve(seamOwn);
  T2PatternLine(P[0], T2PatternMirror(P[0]), dt::kStyleMain);
  for (const bool mirrored : {false, true}) {
    auto at = [&](std::size_t i) { return mirrored ? T2PatternMirror(P[i]) : P[i]; };
    T2PatternLine(at(0), at(N + 2), dt::kStyleMain);
    T2PatternLine(at(N + 2), at(2 * N + 4), dt::kStyleMain);
    // The joint along the generator from the top of the seam closes the pattern.
    T2PatternLine(at(2 * N + 3), at(2 * N + 4), dt::kStyleMain);
  }
  dt::EndGroup();
  if (sheet) Weigh(b, group);
  for (const bool mirrored : {false, true}) {
    auto at = [&](std::size_t i) { return mirrored ? T2PatternMirror(P[i]) : P[i]; };
    // Thin lines join each corner to both ends of its curve. They are drawn after EndGroup so that
    // they stay out of the weighed contour.
    T2PatternLine(at(0), at(1), dt::kStyleThin);
    T2PatternLine(at(0), at(N + 1), dt::kStyleThin);
    T2PatternLine(at(N + 2), at(N + 3), dt::kStyleThin);
    T2PatternLine(at(N + 2), at(2 * N + 3), dt::kStyleThin);
  }

  const Stride stride = DimensionStride(n, b.Sn, b.curveDims != 0);
  std::vector<dt::MathPoint> Pd = P;
  if (stride.n != n) Pd = DevelopRect(surface, stride.n, keep);
  const std::size_t f = static_cast<std::size_t>(stride.f), Nd = static_cast<std::size_t>(stride.n);
  // The corners are listed explicitly, since stepping by f along the curves can pass over them.
  std::vector<dt::MathPoint> dimensioned{Pd[0], Pd[Nd + 2], Pd[2 * Nd + 4]};
  for (std::size_t i = 1; i <= 2 * Nd + 3; i += f) dimensioned.push_back(Pd[i]);
  if (b.curveDims) {
    const int text = b.textBetween ? 0 : 1;
    auto dim = [&](dt::MathPoint a, dt::MathPoint c, dt::MathPoint offset, int base, int placement) {
      TeeLinearDim d;
      d.orientation = 2;
      d.sigma = sigma;
      d.p1 = a;
      d.p2 = c;
      d.offset = offset;
      d.base = base;
      d.placement = placement;
      DrawTeeLinearDim(d);
    };
    auto right = [](dt::MathPoint a, dt::MathPoint c) {
      const double g = dt::AngleOf(a.x, a.y, c.x, c.y);
      // A vector of length 10 to the right of the direction from a to c: straight up gives (10,
      // 0). The calls below walk the mirrored half from the outlet edge down to the joint, so the
      // right-hand side is the outside.
      return dt::MathPoint{10 * dt::SinD(g), -10 * dt::CosD(g)};
    };
    dim({0, Pd[0].y}, T2PatternMirror(Pd[0]), {10, 10}, 2, 0);
    dim(T2PatternMirror(Pd[0]), T2PatternMirror(Pd[Nd + 2]), right(T2PatternMirror(Pd[0]), T2PatternMirror(Pd[Nd + 2])), 2, 0);
    dim(T2PatternMirror(Pd[Nd + 2]), T2PatternMirror(Pd[2 * Nd + 4]), right(T2PatternMirror(Pd[Nd + 2]), T2PatternMirror(Pd[2 * Nd + 4])), 2, 0);
    dim(T2PatternMirror(Pd[2 * Nd + 4]), T2PatternMirror(Pd[2 * Nd + 3]), right(T2PatternMirror(Pd[2 * Nd + 4]), T2PatternMirror(Pd[2 * Nd + 3])), 2, 0);
    const double r = std::hypot(Pd[1 + f].x - Pd[1].x, Pd[1 + f].y - Pd[1].y);
    auto dir = [](dt::MathPoint from, dt::MathPoint to) { return dt::AngleOf(from.x, from.y, to.x, to.y); };
    dt::ArcByAngle(Pd[1].x, Pd[1].y, r, dir(Pd[1], T2PatternMirror(Pd[1 + f])), 265, 1, dt::kStyleThin);
    DrawRadialDim(Pd[1], r, 260, sigma, HostValueDim());
    const dt::MathPoint c = T2PatternMirror(Pd[Nd + 3]);
    // The second curve gets its arc only if the point one stride past its start exists.
    if (Nd + 3 + f < Pd.size()) {
      dt::ArcByAngle(c.x, c.y, r, dir(c, T2PatternMirror(Pd[Nd + 3 + f])), 265, 1, dt::kStyleThin);
      DrawRadialDim(c, r, 260, sigma, HostValueDim());
    }
    dim({0, 0}, {0, Pd[0].y}, {10, 0}, 1, 0);
    // Dimensions the lines from each curve to its own corner. With Sn 3, f 17 and Nd 51, the first
    // curve uses points 1, 18, 35 and 52, the second 54, 71, 88 and 105, so both ends of each
    // curve are included.
    for (std::size_t m = 0; m <= static_cast<std::size_t>(b.Sn); ++m) {
      if (1 + m * f <= Nd + 1) dim(T2PatternMirror(Pd[1 + m * f]), T2PatternMirror(Pd[0]), {0, 0}, 1, text);
      if (Nd + 3 + m * f <= 2 * Nd + 3) dim(T2PatternMirror(Pd[Nd + 3 + m * f]), T2PatternMirror(Pd[Nd + 2]), {0, 0}, 1, text);
    }
  }
  // The frame takes the joint and the axis from the contour's own points, so they match the drawn
  // outline even when the dimensioned pattern has another step count.
  DrawFrame(dimensioned, {0, Pd[0].y}, P[1], P[2 * N + 3], P[2 * N + 4], b.S, b.curveDims != 0, sigma, 20);
}

}  // namespace rizizi
