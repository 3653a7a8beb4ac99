/*
 * Draws the cut cone as a front view, a plan and a flat pattern, in model coordinates. The first
 * two views have the base centre at the origin; the pattern has the apex there and opens downwards
 * about the negative y axis. Model lengths are multiplied by s before they enter a dimension
 * offset, and paper lengths are divided by s before they enter a coordinate. DrawDevelopment also
 * sets the mass, which it takes from the area of the contour it has just drawn.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/base/curve_dimensions.h"
#include "rizizi/skew_cone/cut_conic_skew.h"
#include "rizizi/base/dimension_helpers.h"
#include "hostapi/centre_marks.h"
#include "hostapi/curve_queries.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "rizizi/base/parray.h"
#include "ui/application.h"

// The three views of the conical branch pipe of type 2. Offsets of dimension lines are sheet
// millimetres; lengths meant to look the same on paper are divided by the view scale.

namespace rizizi {
namespace {

// One point of the developed cut edge (doubles are precise enough for sheet sizes).
struct PointInvolute {
  double x, y;
};

DimOptions SkewCutMeasured(bool diameter = false) {
  DimOptions o;
  o.measured = true;
  o.suffix = true;
  o.diameterSign = diameter;
  return o;
}

// Bezier opens a host object, the points go into it and EndObj closes it, so nothing else may be
// drawn in between. Returns 0 when the object cannot be opened.
dt::reference Curve(const std::vector<dt::MathPoint>& points, bool closed) {
  if (!dt::Bezier(closed ? 1 : 0, dt::kStyleMain)) return 0;
  for (const auto& q : points) dt::Point(q.x, q.y, dt::kStyleMain);
  return dt::EndObj();
}

}  // namespace

void CCutConicSkew::DrawMainView() {
  const SkewCutCone cone = Cone();
  const SkewOuterCone o = OuterCone(cone);
  const SkewMainPoints m = MainViewPoints(cone);
  // A scale of 0 or less is taken as 1, because s is a divisor below.
  const double s = scale > 0 ? scale : 1;
  const double R = o.R, S = p.S;
  // The wall is laid off at right angles to the generatrix, inwards and down. With S = 5 and alpha
  // = 26.565 the inner line lies 4.47 nearer the axis and 2.24 lower, so the wall's base edge dips
  // below y = 0.
  const double sx = S * dt::CosD(p.alpha), sy = S * dt::SinD(p.alpha);
  const dt::MathPoint PL = m.PL, PR = m.PR;
  const dt::MathPoint QL{PL.x + sx, PL.y - sy}, QR{PR.x - sx, PR.y - sy};
  const int main = dt::kStyleMain, hidden = dt::kStyleHidden;

  dt::LineSeg(-R, 0, R, 0, p.section ? hidden : main);
  dt::LineSeg(R, 0, PR.x, PR.y, main);
  dt::LineSeg(-R, 0, PL.x, PL.y, main);
  if (!p.wallShown) {
    dt::LineSeg(PR.x, PR.y, PL.x, PL.y, main);
  } else {
    // A section swaps the styles: the inner wall lines become visible, while the outer base line
    // at y = 0 was drawn hidden above.
    const int u = p.section ? main : hidden;
    dt::LineSeg(QL.x, QL.y, -(R - sx), -sy, u);
    dt::LineSeg(QR.x, QR.y, R - sx, -sy, u);
    dt::LineSeg(PR.x, PR.y, QR.x, QR.y, main);
    dt::LineSeg(PL.x, PL.y, QL.x, QL.y, u);
    dt::LineSeg(-R, 0, -(R - sx), -sy, main);
    dt::LineSeg(R, 0, R - sx, -sy, main);
    dt::LineSeg(-(R - sx), -sy, R - sx, -sy, main);
    const BreakSegment outer{PR.x, PR.y, PL.x, PL.y, dt::kStyleMain};
    const BreakSegment inner{QL.x, QL.y, QR.x, QR.y, dt::kStyleMain};
    DrawWallCutLines(outer, inner, p.section, u);
  }
  dt::LineSeg(0, p.wallShown ? -2 / s - sy : -2 / s, 0, m.axisCut + 2 / s, dt::kStyleAxis);

  DrawLinearDim(1, {-R, 0}, PL, -10, 0, 1, s, SkewCutMeasured());
  DrawLinearDim(1, {R, 0}, PR, 10, 0, 1, s, SkewCutMeasured());
  if (p.wallShown) {
    // The wall reaches sy below the base line; sy * s turns that into sheet millimetres, so the
    // dimension line clears it by 12 at any scale.
    DrawLinearDim(0, {-R, 0}, {R, 0}, 0, -12 - sy * s, 1, s, SkewCutMeasured(true));
    DrawLinearDim(1, {R - sx, -sy}, PR, sx * s + 20, 0, 1, s, SkewCutMeasured());
  } else {
    DrawLinearDim(0, {-R, 0}, {R, 0}, 0, -10, 1, s, SkewCutMeasured(true));
  }
  if (p.wallShown && p.section) {
    // Inside each wall band just above the base line, which runs through the bands: a point on a
    // line bounds no area.
    auto pick = [&](dt::MathPoint outer, dt::MathPoint inner, dt::MathPoint cut) {
      // The point starts in the middle of the wall's base edge and moves one thickness along the
      // generatrix. For R = 400, S = 5 and alpha = 26.565 the right one is about (395.5, 3.4),
      // just above y = 0.
      const double l = std::hypot(cut.x - outer.x, cut.y - outer.y);
      const dt::MathPoint mid{(outer.x + inner.x) / 2, (outer.y + inner.y) / 2};
      HatchAtPoint(mid.x + (cut.x - outer.x) / l * S, mid.y + (cut.y - outer.y) / l * S);
    };
    pick({R, 0}, {R - sx, -sy}, PR);
    pick({-R, 0}, {-(R - sx), -sy}, PL);
  }
}

void CCutConicSkew::DrawTopView() {
  const SkewCutCone cone = Cone();
  const double R = p.D / 2.0, s = scale > 0 ? scale : 1;
  const double sx = p.S * dt::CosD(p.alpha);
  const dt::reference circle = dt::Circle(0, 0, R, dt::kStyleMain);
  if (p.wallShown) dt::Circle(0, 0, R - sx, dt::kStyleHidden);
  if (circle) MarkCentre(circle);
  // The plan of the cut: an ellipse through its points, closed on itself.
  const dt::reference plan = Curve(CutPlan(cone, p.N), true);
  if (p.wallShown && plan) dt::OffsetCurve(plan, sx, 0, dt::kStyleMain);

  const dt::MathPoint seamEnd{R * dt::CosD(p.B), R * dt::SinD(p.B)};
  // A trial line from the centre to the base circle that finds where the seam meets the cut. Once
  // P is known it is replaced by the part between base and cut: with B = 180 and R = 400, from
  // (-400, 0) to P.
  const dt::reference seam = dt::LineSeg(0, 0, seamEnd.x, seamEnd.y, dt::kStyleMain);
  std::vector<dt::MathPoint> met;
  if (!seam || !plan || dt::IntersectCurvCurv(seam, plan, met) == 0) return;
  const dt::MathPoint P = met.front();
  if (p.wallShown) {
    double along = 0;
    if (dt::CurveTangentAngle(plan, P.x, P.y, along)) {
      // Across the wall of the cut edge: the curve's inner side (it runs counter-clockwise).
      const double inward = along + 90;
      dt::LineSeg(P.x, P.y, P.x + sx * dt::CosD(inward), P.y + sx * dt::SinD(inward), dt::kStyleMain);
    }
  }
  dt::DeleteObj(seam);
  dt::LineSeg(seamEnd.x, seamEnd.y, P.x, P.y, dt::kStyleMain);
  DimOptions host;
  // At 0 and 360 both legs lie on the positive x axis, which leaves no angle to dimension.
  if (p.B != 0 && p.B != 360) DrawAngularDim({0, 0}, 1.2 * R * s, seamEnd, {R, 0}, 1, 0, p.B, s, host);
}

void CCutConicSkew::DrawDevelopment() {
  const SkewNeutralCone n = Neutral();
  const double s = scale > 0 ? scale : 1;
  const double theta = n.theta, Ln = n.L;
  const int N = p.N == 0 ? 1 : p.N;

  PArray<PointInvolute> edge(true, 100, 100);
  for (const auto& q : CutEdge()) edge.Add(new PointInvolute{q.x, q.y});
  std::vector<dt::MathPoint> points;
  for (const PointInvolute* q : edge) points.push_back({q->x, q->y});
  // Index N / 2 picks the middle of the edge, 6 for N = 12, so CutEdge has to return more than N /
  // 2 points. The distance later ends the axis line.
  const double rhoMid =
      std::hypot(points[static_cast<std::size_t>(N / 2)].x, points[static_cast<std::size_t>(N / 2)].y);
  const double rhoSeam = SkewCutDistance(n.l1, p.alpha, p.C, 180 - p.B);

  const dt::reference group = dt::NewGroup(0);
  const dt::reference cut = Curve(points, false);
  const double a1 = 270 - theta;
  // Brings the end angle back into one turn: theta = 100 gives an arc from 170 to 10.
  double a2 = 270 + theta;
  if (a2 > 360) a2 -= 360;
  dt::ArcByAngle(0, 0, Ln, a1, a2, 1, dt::kStyleMain);
  const double sinT = dt::SinD(theta), cosT = dt::CosD(theta);
  dt::LineSeg(-Ln * sinT, -Ln * cosT, points.front().x, points.front().y, dt::kStyleMain);
  dt::LineSeg(Ln * sinT, -Ln * cosT, points.back().x, points.back().y, dt::kStyleMain);
  dt::EndGroup();
  // The area needs the closed contour, so this waits until the cut edge, the base arc and both
  // seam edges are in the group. With S = 5, an area of 1000000 and a density of 7.85 the mass is
  // 39.25.
  if (sheet && block.material.density != 0 && group) {
    ui::Screen().SetCursor(ui::crHourGlass);
    mass = p.S * dt::GroupArea(group) * block.material.density * 0.000001;
    ui::Screen().SetCursor(ui::crDefault);
  }
  if (group) dt::ClearGroup(group);

  const double Xb = Ln * sinT, Yb = Ln * cosT, Xs = rhoSeam * sinT, Ys = rhoSeam * cosT;
  DimOptions host;
  // The offset counts from the chord ends, so (Ln - Yb) * s first reaches the lowest point of the
  // arc. With curve dimensions on, the line stands 30 beyond it, because the base chain takes 10
  // and 20.
  DrawLinearDim(0, {-Xb, -Yb}, {Xb, -Yb}, 0, -(Ln - Yb) * s - (p.curveDims ? 30 : 10), 0, s, host);
  DrawLinearDim(0, {-Xs, -Ys}, {Xs, -Ys}, 0, -Ys * s + 30, 0, s, host);
  DimOptions radius;
  radius.hostValue = false;
  radius.suffix = true;
  DrawRadialDim({0, 0}, Ln, 270 - theta / 3, s, radius);
  // Both heights are measured from the lowest arc point at x = 0. Xb * s carries their lines out
  // to the base corner, and 20 and 10 keep the two apart.
  DrawLinearDim(1, {0, -Ln}, {-Xs, -Ys}, Xb * s + 20, 0, 0, s, host);
  DrawLinearDim(1, {0, -Ln}, {p.below ? Xb : -Xb, -Yb}, Xb * s + 10, 0, 0, s, host);

  if (p.curveDims) {
    const int count = p.topCount;
    const double t = p.topStep;
    if (p.alongX) {
      double minY = 0, Y0 = 0, Y1 = 0;
      dt::MathPoint last{0, 0};
      for (int i = 0; i <= count; ++i) {
        const double x = i * t - Xs;
        std::vector<dt::MathPoint> found;
        dt::IntersectCurvLin(cut, x, 0, 270, found);
        // The vertical line can also meet the curve outside the pattern; only hits between the
        // apex level and the bottom of the arc count, with a small tolerance for rounding.
        std::erase_if(found, [&](const dt::MathPoint& q) { return q.y > 1e-9 || q.y < -Ln - 1e-9; });
        const dt::MathPoint q = found.empty() ? dt::MathPoint{0, 0} : found.front();
        if (i == 0) Y0 = q.y;
        if (i == 1) Y1 = q.y;
        if (found.empty()) continue;
        last = q;
        minY = std::min(minY, q.y);
        // A point level with the seam ends would give a dimension of no length, so it is left out.
        if (std::fabs(q.y + Ys) > 0.1) DrawLinearDim(1, q, {q.x, -Ys}, 0, 0, 0, s, host);
      }
      DrawLinearDim(0, {-Xs, Y0}, {t - Xs, Y1}, 0, (minY - Y0) * s - 10, 0, s, host);
      DimOptions total;
      total.measured = true;
      total.prefix = true;
      total.count = count;
      total.step = t;
      // When the steps fill the seam chord, the total runs from seam to seam. Otherwise it ends at
      // the last point found: 5 steps of 30 on a chord of 161 stop at 150.
      if (std::fabs(count * t - 2 * Xs) > 0.0001 && last.x != 0 && last.y != 0) {
        DrawLinearDim(0, {-Xs, Y0}, last, 0, (minY - Y0) * s - 20, 0, s, total);
      } else {
        DrawLinearDim(0, {-Xs, -Ys}, {Xs, -Ys}, 0, (minY - Y0) * s - 20, 0, s, total);
      }
    } else {
      double minY = 1000000;
      for (std::size_t i = 0; i + 1 < points.size(); ++i) minY = std::min(minY, points[i].y);
      // The copy serves only as the path to measure along. Its group is closed before
      // DimCurvePoints draws, so deleting the group takes away the copy and leaves the dimensions.
      const dt::reference temporary = dt::NewGroup(1);
      const dt::reference copy = Curve(points, false);
      dt::EndGroup();
      DimCurvePoints(copy, points.front().x, points.front().y, 0, -(points.front().y - minY), t, count, true, true, s,
                     true);
      if (temporary) dt::DeleteGroup(temporary);
    }
    // The chain along the base arc.
    const int nb = p.bottomCount;
    // e is the height of the arc above its lowest point at the seams. Ln = 900 and theta = 60 give
    // 450, so dimensions above the contour start from y = -450, the level of the base corners.
    const double tb = p.bottomStep, e = (1 - cosT) * Ln;
    for (int j = 1; j <= nb; ++j) {
      const double x = j * tb;
      // Beyond the radius there is no arc point and the root would be of a negative number, so the
      // chain ends.
      if (Ln * Ln - x * x < 0) break;
      const dt::MathPoint onArc{x, -std::sqrt(Ln * Ln - x * x)};
      if (j == 1) DrawLinearDim(0, {0, -Ln}, onArc, 0, -10, 0, s, host);
      if (j < nb) {
        DrawLinearDim(1, {x, p.below ? -Ln : -Ln + e}, onArc, 0, 0, 0, s, host);
      } else {
        DimOptions total;
        total.measured = true;
        total.prefix = true;
        total.count = nb;
        total.step = tb;
        DrawLinearDim(0, {0, -Ln}, onArc, 0, -20, 0, s, total);
      }
    }
  }
  // The axis overshoots the base arc and the middle of the cut edge by 2 sheet millimetres each.
  dt::LineSeg(0, -Ln - 2 / s, 0, 2 / s - rhoMid, dt::kStyleAxis);
  PlaceViewSymbol(0, -Ys + 40 / s, 64);
  DrawThicknessLeader(-Xs - 2.5 / s, -Ys + 5 / s, -Xs, -Ys - 5 / s, -1, p.S);
}

}  // namespace rizizi
