/*
 * Draws the main view, the top view and the development of the skew frustum in model units, each
 * about its own origin. The main and top views work from the outer dimensions and derive the inner
 * wall from the slope of the generatrix, while the development takes its contours from Pattern().
 * Hidden edges are settled by geometry: segments are cut where they cross an outline, and circles
 * are split at tangent points and crossings. DrawDevelopment also sets the mass, from the area of
 * the closed outline, before it adds dimensions.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/base/curve_dimensions.h"
#include "rizizi/base/dimension_helpers.h"
#include "hostapi/curve_queries.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "rizizi/skew_cone/skew_axis.h"
#include "ui/application.h"

// The three views of the conical branch pipe of type 3. Offsets of dimension lines are sheet
// millimetres; lengths meant to look the same on paper are divided by the view scale.

namespace rizizi {
namespace {

using Pt = dt::MathPoint;
using Quad = std::array<Pt, 4>;

Pt Add(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt Lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Strictly inside a convex quadrilateral, whichever way it runs.
bool Inside(const Quad& q, Pt p) {
  // The point must lie on the same side of all four edges. A point on the line of an edge counts
  // as outside, so a segment running along the outline is drawn solid.
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const Pt a = q[i], b = q[(i + 1) % 4];
    const double c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (std::fabs(c) < 1e-12) return false;
    const int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

// A segment drawn in pieces: dashed where it lies inside the outline, solid outside it.
void DrawAgainst(Pt a, Pt b, const Quad& outline) {
  std::vector<double> cuts{0, 1};
  for (int i = 0; i < 4; ++i) {
    const Pt c = outline[i], d = outline[(i + 1) % 4];
    const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (std::fabs(den) < 1e-12) continue;
    // t is the position of the crossing along a-b and u along the outline edge. Only crossings
    // strictly between a and b cut the segment, while u has a small tolerance so that a crossing
    // at a corner is not lost.
    const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
    const double u = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
    if (t > 1e-9 && t < 1 - 1e-9 && u >= -1e-9 && u <= 1 + 1e-9) cuts.push_back(t);
  }
  std::sort(cuts.begin(), cuts.end());
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    // A crossing at a corner can be found on two edges; the empty piece between the equal cuts is
    // dropped.
    if (cuts[i] - cuts[i - 1] < 1e-9) continue;
    const Pt from = Lerp(a, b, cuts[i - 1]), to = Lerp(a, b, cuts[i]);
    // No outline edge is crossed between neighbouring cuts, so the midpoint speaks for the whole
    // piece. Cuts 0, 0.2, 0.7 and 1 through the outline give a solid, a dashed and a solid piece.
    const int style = Inside(outline, Lerp(a, b, (cuts[i - 1] + cuts[i]) / 2)) ? dt::kStyleHidden : dt::kStyleMain;
    dt::LineSeg(from.x, from.y, to.x, to.y, style);
  }
}

DimOptions SkewAxisMeasured(bool diameter = false) {
  DimOptions o;
  o.measured = true;
  o.suffix = true;
  o.diameterSign = diameter;
  return o;
}

dt::reference SkewAxisPolyline(const std::vector<Pt>& points, int style) {
  // Returns 0 when the polyline cannot be started; callers test the reference before using it.
  if (!dt::Polyline(0, style)) return 0;
  for (const auto& q : points) dt::Point(q.x, q.y, style);
  return dt::EndObj();
}

// A circle about a centre whose radius follows the plan angle, as a polyline of 37 points from angle
// `from` to `to`.
template <typename Radius>
dt::reference RoundPolyline(Pt centre, Radius radius, double from, double to, int style) {
  std::vector<Pt> points;
  for (int i = 0; i <= 36; ++i) {
    // A full turn gives steps of 10 degrees, with the last point repeating the first to close the
    // curve.
    const double a = from + (to - from) * i / 36;
    points.push_back({centre.x + radius(a) * dt::CosD(a), centre.y + radius(a) * dt::SinD(a)});
  }
  return SkewAxisPolyline(points, style);
}

struct Extremes {
  double lowY, highY, lowX;  // lowest and highest y; x of the lowest point
};
Extremes ExtremesOf(const std::vector<Pt>& c) {
  // The contour must not be empty. Of several equally low points the first one gives lowX.
  Extremes e{c.front().y, c.front().y, c.front().x};
  for (const auto& q : c) {
    if (q.y < e.lowY) {
      e.lowY = q.y;
      e.lowX = q.x;
    }
    e.highY = std::max(e.highY, q.y);
  }
  return e;
}

// Dimensions of one contour at steps along x: the heights of the stations from the baseline, the first
// step and the chain. True when the steps do not end at the contour's end.
bool DimDevelopmentByStepX(int n, double h, const std::vector<Pt>& contour, double yLow, double yHigh, bool below,
                           double s, dt::reference polyline) {
  // n steps make n + 1 stations. A station whose vertical misses the contour is left out, so the
  // crossings may number fewer than n + 1.
  const double x0 = contour.front().x;
  DimOptions host;
  std::vector<Pt> crossings;
  for (int i = 0; i <= n; ++i) {
    // The last station is pulled back so that it still meets a contour ending there.
    const double x = x0 + i * h - (i == n ? 0.0001 : 0.0);
    std::vector<Pt> found;
    dt::IntersectCurvLin(polyline, x, yLow - 10, 90, found);
    if (found.empty()) continue;
    const Pt c = found.front();
    const Pt base{x, below ? yLow : yHigh};
    if (std::fabs(base.y - c.y) > 0.1) DrawLinearDim(1, base, {x, c.y}, 0, 0, 0, s, host);
    crossings.push_back({x, c.y});
  }
  if (crossings.size() >= 2) {
    const double y0 = crossings.front().y;
    // The offset includes the drop from the first crossing to the lowest point, so the line clears
    // the whole contour by 10 mm; the chain goes 10 mm further down.
    DrawLinearDim(0, crossings[0], crossings[1], 0, (yLow - y0) * s - 10, 0, s, host);
    DimOptions chain;
    chain.measured = true;
    chain.prefix = true;
    chain.count = n;
    chain.step = h;
    DrawLinearDim(0, crossings.front(), crossings.back(), 0, (yLow - y0) * s - 20, 0, s, chain);
  }
  // Compares the steps with the contour's width: 5 steps of 468.902 cover 2344.51, and a width off
  // by more than 0.0001 reports a mismatch.
  return std::fabs(h * n - (contour.back().x - x0)) > 0.0001;
}

}  // namespace

void CCutConSkewAxis::DrawMainView() {
  const SkewAxisCone cone = Cone();
  const double s = scale > 0 ? scale : 1;
  const double D = p.D, d = p.d, H = p.H, X = p.X, S = p.S;
  const double thetaL = SkewGeneratrixSlope(cone, 180), thetaR = SkewGeneratrixSlope(cone, 0);
  const Pt OLb{-D / 2, 0}, OLt{X - d / 2, H}, ORt{X + d / 2, H}, ORb{D / 2, 0};
  dt::LineSeg(OLb.x, OLb.y, OLt.x, OLt.y, dt::kStyleMain);
  dt::LineSeg(ORt.x, ORt.y, ORb.x, ORb.y, dt::kStyleMain);
  // Vectors of length S square to each side, pointing into the cone. With S 5 and slopes of -23.2
  // and 8.13 degrees they are about (4.60, -1.97) and (-4.95, 0.71), so the inner edge starts
  // below the base line on the left and above it on the right.
  const Pt inL{S * dt::CosD(thetaL), S * dt::SinD(thetaL)}, inR{-S * dt::CosD(thetaR), S * dt::SinD(thetaR)};
  const Pt ILb = Add(OLb, inL), ILt = Add(OLt, inL), IRb = Add(ORb, inR), IRt = Add(ORt, inR);
  if (!p.wallShown) {
    dt::LineSeg(ORt.x, ORt.y, OLt.x, OLt.y, dt::kStyleMain);
    dt::LineSeg(ORb.x, ORb.y, OLb.x, OLb.y, dt::kStyleMain);
  } else {
    // Both quads list their corners in order around the outline, as Inside and DrawAgainst take
    // neighbouring entries for edges.
    const Quad outer{OLb, ORb, ORt, OLt};
    const Quad inner{ILb, IRb, IRt, ILt};
    const std::array<std::array<Pt, 2>, 8> wall{
        {{ILb, ILt}, {IRb, IRt}, {ILt, IRt}, {ILb, IRb}, {OLb, ILb}, {OLt, ILt}, {ORb, IRb}, {ORt, IRt}}};
    if (p.section) {
      // A section shows the cut wall: the inner outline whole, the outer edges hidden behind it.
      for (const auto& w : wall) dt::LineSeg(w[0].x, w[0].y, w[1].x, w[1].y, dt::kStyleMain);
      DrawAgainst(ORt, OLt, inner);
      DrawAgainst(ORb, OLb, inner);
    } else {
      // Without a section the outside is in front: its edges are solid, and the wall lines are
      // dashed where they fall within it.
      dt::LineSeg(ORt.x, ORt.y, OLt.x, OLt.y, dt::kStyleMain);
      dt::LineSeg(ORb.x, ORb.y, OLb.x, OLb.y, dt::kStyleMain);
      for (const auto& w : wall) DrawAgainst(w[0], w[1], outer);
    }
  }
  dt::LineSeg(0, 0, X, H, dt::kStyleAxis);
  if (p.wallShown && p.section) {
    auto along = [](Pt from, Pt to, double length) {
      const double l = std::hypot(to.x - from.x, to.y - from.y);
      return l > 0 ? Pt{(to.x - from.x) / l * length, (to.y - from.y) / l * length} : Pt{0, 0};
    };
    // A hatch point must lie inside the cut wall. The middle of the wall's end edge is on the
    // boundary, so it is moved by S along the wall, down from the top on the right and up from the
    // base on the left.
    const Pt right = Add(Lerp(ORt, IRt, 0.5), along(ORt, ORb, S));
    const Pt left = Add(Lerp(OLb, ILb, 0.5), along(OLb, OLt, S));
    HatchAtPoint(right.x, right.y);
    HatchAtPoint(left.x, left.y);
  }
  // How far the inner corners lie above or below the outer ones, in sheet millimetres. Added to
  // the offsets below, a negative wL moves the base dimensions further down, clear of the inner
  // edge.
  const double wL = p.wallShown ? S * dt::SinD(thetaL) * s : 0;
  const double wR = p.wallShown ? S * dt::SinD(thetaR) * s : 0;
  const double cL = p.wallShown ? S * dt::CosD(thetaL) * s : 0;
  DrawLinearDim(1, OLb, OLt, -10, 0, 0, s, SkewAxisMeasured());
  if (p.wallShown) DrawLinearDim(1, ILb, IRt, -(20 + cL), 0, 0, s, SkewAxisMeasured());
  // A centred top has no offset worth a dimension.
  if (std::fabs(X) >= 0.01) DrawLinearDim(0, {0, 0}, {X, H}, 0, wL - 10, 0, s, SkewAxisMeasured());
  DrawLinearDim(0, OLt, ORt, 0, wR + 10, 0, s, SkewAxisMeasured(true));
  DrawLinearDim(0, OLb, ORb, 0, wL - 20, 0, s, SkewAxisMeasured(true));
}

void CCutConSkewAxis::DrawTopView() {
  const SkewAxisCone cone = Cone();
  const double s = scale > 0 ? scale : 1;
  const double R = p.D / 2.0, r = p.d / 2.0, X = p.X, S = p.S, B = p.B;
  const int main = dt::kStyleMain, hidden = dt::kStyleHidden;

  Pt tangentTop[2]{}, tangentBase[2]{};
  int tangents = 0;
  // Unless the top circle reaches past the base on the +x side, no tangents are sought and the
  // base circle is drawn whole and solid.
  if (r + X > R) {
    tangents = dt::OuterTangentsCirCir(X, 0, r, 0, 0, R, tangentTop, tangentBase);
    for (int i = 0; i < tangents; ++i) {
      dt::LineSeg(tangentTop[i].x, tangentTop[i].y, tangentBase[i].x, tangentBase[i].y, main);
    }
  }
  if (tangents > 0) {
    // For R 410, r 310 and X 200 the tangent points lie at 60 degrees, since cos a = (410 - 310) /
    // 200. The base is then solid from 60 to 300 degrees, and the rest lies under the overhanging
    // side.
    const double a = dt::Atan2D(std::fabs(tangentBase[0].y), tangentBase[0].x);
    dt::ArcByAngle(0, 0, R, a, 360 - a, 1, main);  // the far side
    Pt cross[2]{};
    // Crossings are sought only without a wall. In the same example the circles cross at x = 280,
    // so c is about 46.9 degrees: the base is solid from -46.9 to 46.9 and dashed from there to 60
    // on both sides.
    const int met = p.wallShown ? 0 : dt::IntersectCirCir(0, 0, R, X, 0, r, cross);
    if (met == 2) {
      // Seen through the top opening between the crossings of the two circles.
      const double c = dt::Atan2D(std::fabs(cross[0].y), cross[0].x);
      dt::ArcByAngle(0, 0, R, -a, -c, 1, hidden);
      dt::ArcByAngle(0, 0, R, -c, c, 1, main);
      dt::ArcByAngle(0, 0, R, c, a, 1, hidden);
    } else {
      dt::ArcByAngle(0, 0, R, -a, a, 1, hidden);
    }
  } else {
    dt::Circle(0, 0, R, main);
  }
  dt::Circle(X, 0, r, main);

  dt::reference topInner = 0;
  if (p.wallShown) {
    // The wall's thickness measured horizontally in the radial plane. It changes with the slope
    // around the cone, so the inner curves are not true circles and are drawn as polylines.
    auto slopeCos = [&](double a) { return S * dt::CosD(SkewGeneratrixSlope(cone, a)); };
    topInner = RoundPolyline(
        {X, 0}, [&](double a) { return r - slopeCos(a); }, 0, 360, main);
    auto baseRadius = [&](double a) { return R - slopeCos(a); };
    const dt::reference baseInner = RoundPolyline({0, 0}, baseRadius, 0, 360, hidden);
    std::vector<Pt> crossings;
    if (topInner && baseInner && dt::IntersectCurvCurv(baseInner, topInner, crossings) == 2) {
      // The part seen through the top opening is drawn solid over the hidden one.
      double alpha = dt::Atan2D(crossings.front().y, crossings.front().x);
      // Either of the two crossings may come first; folding the angle into 0 to 180 gives the same
      // half angle for both, for example 313 becomes 47. The curves are symmetric about the x
      // axis, as the slope depends on the cosine of the angle.
      alpha = std::fabs(alpha > 180 ? alpha - 360 : alpha);
      // The whole dashed curve goes first, otherwise it would remain under the solid part.
      dt::DeleteObj(baseInner);
      RoundPolyline({0, 0}, baseRadius, alpha, 360 - alpha, hidden);
      RoundPolyline({0, 0}, baseRadius, -alpha, alpha, main);
    }
  }

  // The seam lies at plan angle B on both circles, so its four corners use the wall thickness at
  // that angle.
  const double cB = S * dt::CosD(SkewGeneratrixSlope(cone, B));
  const Pt outerTop{X + r * dt::CosD(B), r * dt::SinD(B)}, outerBase{R * dt::CosD(B), R * dt::SinD(B)};
  const Pt innerTop{X + (r - cB) * dt::CosD(B), (r - cB) * dt::SinD(B)};
  const Pt innerBase{(R - cB) * dt::CosD(B), (R - cB) * dt::SinD(B)};
  if (p.wallShown) {
    dt::LineSeg(innerTop.x, innerTop.y, outerTop.x, outerTop.y, main);
    dt::LineSeg(outerBase.x, outerBase.y, innerBase.x, innerBase.y, hidden);
    // Right of the tangent points the side overhangs, so its outer seam edge is covered from
    // above. At B = 0 with the numbers above, the seam's top is at x = 510 and the tangent point
    // at 355, which makes it dashed.
    const bool behind = tangents > 0 && outerTop.x >= tangentTop[0].x;
    dt::LineSeg(outerTop.x, outerTop.y, outerBase.x, outerBase.y, behind ? hidden : main);
    const bool seen = tangents > 0 && outerTop.x >= tangentTop[0].x && outerTop.x >= tangentBase[0].x;
    bool drawn = false;
    if (seen && topInner) {
      const dt::reference seam = dt::LineSeg(innerTop.x, innerTop.y, innerBase.x, innerBase.y, main);
      std::vector<Pt> met;
      // The seam starts on the inner top curve, so one meeting may be just that end. Only with a
      // further one is the line redrawn in two parts, solid within the opening and dashed beyond
      // it.
      if (seam && dt::IntersectCurvCurv(seam, topInner, met) > 1) {
        dt::DeleteObj(seam);
        const Pt at = met[1];
        dt::LineSeg(innerTop.x, innerTop.y, at.x, at.y, main);
        dt::LineSeg(at.x, at.y, innerBase.x, innerBase.y, hidden);
      }
      drawn = seam != 0;
    }
    // Covers both a seam out of sight and a seam line that could not be created.
    if (!drawn) dt::LineSeg(innerTop.x, innerTop.y, innerBase.x, innerBase.y, hidden);
  } else {
    Pt met[2]{};
    const int n = dt::IntersectCirLin(X, 0, r, outerTop.x, outerTop.y,
                                      dt::AngleOf(outerTop.x, outerTop.y, outerBase.x, outerBase.y), met);
    // The seam runs on over the opening when the line meets the top circle again between its ends.
    const Pt* other = nullptr;
    for (int i = 0; i < n; ++i) {
      const double along =
          (met[i].x - outerTop.x) * (outerBase.x - outerTop.x) + (met[i].y - outerTop.y) * (outerBase.y - outerTop.y);
      const double length2 = std::pow(outerBase.x - outerTop.x, 2) + std::pow(outerBase.y - outerTop.y, 2);
      // The line always starts on the top circle, and the lower limit drops that crossing. At B =
      // 0 the seam runs from x = 510 to 410 and the other crossing is at -110, beyond the base
      // end, so the seam stays whole and solid.
      if (along > 1e-9 * length2 && along < length2) other = &met[i];
    }
    if (other) {
      dt::LineSeg(outerTop.x, outerTop.y, other->x, other->y, main);
      dt::LineSeg(other->x, other->y, outerBase.x, outerBase.y, hidden);
    } else {
      dt::LineSeg(outerTop.x, outerTop.y, outerBase.x, outerBase.y, main);
    }
  }
  // A seam on the x axis needs no angle: a dimension of 0 degrees says nothing.
  DimOptions host;
  if (B != 0 && B != 360) DrawAngularDim({X, 0}, (R + 10) * s, {X + R * s, 0}, outerTop, 1, 0, B, s, host);
  // The axes extend 2 mm past the circles on paper: at scale 0.1, 2 / s is 20 model units.
  dt::LineSeg(-R - 2 / s, 0, X + r + 2 / s, 0, dt::kStyleAxis);
  dt::LineSeg(0, -(R + 2 / s), 0, R + 2 / s, dt::kStyleAxis);
  dt::LineSeg(X, -(r + 2 / s), X, r + 2 / s, dt::kStyleAxis);
}

void CCutConSkewAxis::DrawDevelopment() {
  const SkewAxisPattern pattern = Pattern();
  if (!pattern.built) return;
  const double s = scale > 0 ? scale : 1;
  const std::vector<Pt>& top = pattern.top;
  const std::vector<Pt>& bottom = pattern.bottom;
  const Pt upperPlus = top.back(), lowerPlus = bottom.back();
  const Pt upperMinus = top.front(), lowerMinus = bottom.front();

  // The area needs a closed outline, so both contours and both seam edges go into one group.
  const dt::reference group = dt::NewGroup(0);
  const dt::reference topLine = SkewAxisPolyline(top, dt::kStyleMain);
  const dt::reference bottomLine = SkewAxisPolyline(bottom, dt::kStyleMain);
  const dt::reference seamMinus = dt::LineSeg(upperMinus.x, upperMinus.y, lowerMinus.x, lowerMinus.y, dt::kStyleMain);
  const dt::reference seamPlus = dt::LineSeg(upperPlus.x, upperPlus.y, lowerPlus.x, lowerPlus.y, dt::kStyleMain);
  dt::EndGroup();
  // The mass keeps its earlier value when there is no sheet, density or group.
  if (sheet && block.material.density != 0 && group) {
    ui::Screen().SetCursor(ui::crHourGlass);
    // With millimetres and a density in g/cm3, the factor 1e-6 gives kilograms: 1,000,000 mm3 at
    // 7.85 make 7.85 kg.
    mass = p.S * dt::GroupArea(group) * block.material.density * 1e-6;
    ui::Screen().SetCursor(ui::crDefault);
  }
  if (group) dt::ClearGroup(group);
  // The seam edges only closed the outline for the area; the view's own come last.
  dt::DeleteObj(seamMinus);
  dt::DeleteObj(seamPlus);

  const double angleMinus = dt::AngleOf(lowerMinus.x, lowerMinus.y, upperMinus.x, upperMinus.y);
  const double anglePlus = dt::AngleOf(lowerPlus.x, lowerPlus.y, upperPlus.x, upperPlus.y);
  Pt apex{};
  // The opening angle is measured where the extended seam edges meet; parallel edges have no such
  // point and get no dimension.
  if (dt::IntersectLinLin(upperMinus.x, upperMinus.y, angleMinus, upperPlus.x, upperPlus.y, anglePlus, apex)) {
    const double a1 = dt::AngleOf(apex.x, apex.y, upperMinus.x, upperMinus.y);
    const double a2 = dt::AngleOf(apex.x, apex.y, upperPlus.x, upperPlus.y);
    // The arc is kept 25 mm short of the seam's top end when the curves carry dimensions, and 10
    // mm otherwise.
    const double radius = std::hypot(upperPlus.x - apex.x, upperPlus.y - apex.y) * s - (p.curveDims ? 25 : 10);
    DimOptions opening;
    opening.suffix = true;
    DrawAngularDim(apex, radius, upperMinus, upperPlus, 1, a1, a2, s, opening);
  }

  const Extremes et = ExtremesOf(top), eb = ExtremesOf(bottom);
  bool bottomMismatch = false;
  if (p.curveDims) {
    if (p.below) {
      dt::LineSeg(top.front().x, et.lowY, top.back().x, et.lowY, dt::kStyleThin);
      dt::LineSeg(bottom.front().x, eb.lowY, eb.lowX, eb.lowY, dt::kStyleThin);
    } else {
      // The baseline above a contour runs at the height of its higher seam end.
      const double topLevel = std::max(top.front().y, top.back().y);
      const double bottomLevel = std::max(bottom.front().y, bottom.back().y);
      dt::LineSeg(top.front().x, topLevel, top.back().x, topLevel, dt::kStyleThin);
      dt::LineSeg(bottom.front().x, bottomLevel, bottom.back().x, bottomLevel, dt::kStyleThin);
    }
    if (p.alongX) {
      DimDevelopmentByStepX(p.topCount, p.topStep, top, et.lowY, et.highY, p.below != 0, s, topLine);
      // Only the bottom result is kept; it decides further down whether the full bottom width
      // needs its own dimension. Along the curve it stays false.
      bottomMismatch =
          DimDevelopmentByStepX(p.bottomCount, p.bottomStep, bottom, eb.lowY, eb.highY, p.below != 0, s, bottomLine);
    } else {
      for (int which = 0; which < 2; ++which) {
        const std::vector<Pt>& c = which == 0 ? top : bottom;
        const Extremes& e = which == 0 ? et : eb;
        const double level = p.below ? e.lowY : std::max(c.front().y, c.back().y);
        const double dy = p.below ? 0 : -(c.front().y - e.lowY);
        // The dimensioning works on a copy in a group of its own, so the copy can be deleted
        // afterwards without touching the contour of the view.
        const dt::reference temporary = dt::NewGroup(1);
        const dt::reference copy = SkewAxisPolyline(c, dt::kStyleMain);
        dt::EndGroup();
        const int count = which == 0 ? p.topCount : p.bottomCount;
        const double step = which == 0 ? p.topStep : p.bottomStep;
        DimCurvePoints(copy, c.front().x, level, 0, dy, step, count, true, true, s, true);
        if (temporary) dt::DeleteGroup(temporary);
      }
    }
  }
  // Only a seam in the plane of both centres gives mirrored halves, since the lengths for +B and
  // -B then agree. The line x = 0 is then a true axis of the pattern.
  if (p.B == 0 || p.B == 180) {
    std::vector<Pt> found;
    dt::IntersectCurvLin(topLine, 0, 0, 90, found);
    for (const auto& q : found) {
      // The line also passes through the origin, where the bottom contour lies, so the first
      // crossing above it is taken as the top end.
      if (q.y > 0) {
        dt::LineSeg(0, 0, q.x, q.y, dt::kStyleAxis);
        break;
      }
    }
  }
  DimOptions host;
  const Pt lowest{eb.lowX, eb.lowY};
  // Offsets counted from the seam ends, so that both dimensions stand right of the pattern.
  DrawLinearDim(1, upperPlus, lowest, (lowerPlus.x - upperPlus.x) * s + 20, 0, 2, s, host);
  // When the steps stop short of the seam end or pass it, their chain does not show the full
  // bottom width, so it is added 30 mm below the lowest point.
  if (p.curveDims && p.alongX && bottomMismatch) {
    DrawLinearDim(0, lowerPlus, lowerMinus, 0, (eb.lowY - lowerPlus.y) * s - 30, 0, s, host);
  }
  const double gap = p.curveDims ? 30 : 20;
  DrawLinearDim(0, upperPlus, upperMinus, 0, gap, 0, s, host);
  DrawLinearDim(1, lowerMinus, upperMinus, 0, 0, 0, s, host);
  // The height difference between the two upper seam ends is added so that this line stands level
  // with the top width dimension.
  DrawLinearDim(0, upperMinus, lowerMinus, 0, (upperPlus.y - upperMinus.y) * s + gap, 0, s, host);
  DrawLinearDim(1, lowerPlus, upperPlus, 10, 0, 0, s, host);
  DrawLinearDim(1, lowerPlus, lowest, 10, 0, 0, s, host);
  dt::LineSeg(upperMinus.x, upperMinus.y, lowerMinus.x, lowerMinus.y, dt::kStyleMain);
  dt::LineSeg(upperPlus.x, upperPlus.y, lowerPlus.x, lowerPlus.y, dt::kStyleMain);
  PlaceViewSymbol(0, upperPlus.y + 40 / s, 64);
  // The leader starts 5 mm above the level of the plus half's upper seam end and ends 5 mm below
  // it on paper, at that end's x mirrored to the left.
  DrawThicknessLeader(-upperPlus.x - 2.5 / s, upperPlus.y + 5 / s, -upperPlus.x, upperPlus.y - 5 / s, -1, p.S);
}

}  // namespace rizizi
