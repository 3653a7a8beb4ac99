/*
 * Draws the views from the parameters and the stored development, in the piece's own units, with
 * the scale that GetViewParams left behind. The main and top views work straight from p, while the
 * development view only reads the unfolded points and does not rebuild them. Dimension offsets are
 * given in sheet millimetres, but points are not, so a sheet distance added to a point is divided
 * by s first. DrawDevelopment also sets the mass that the title block prints.
 */
#include <algorithm>
#include <cmath>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/base/development_view_helpers.h"
#include "rizizi/base/ellipse_helpers.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "rizizi/transition/pas_cir_rect.h"
#include "rizizi/base/polyline_crossings.h"

// The three views of the transition piece: the front and side projections, the top view and the
// development with its dimensions. A length n/s is n millimetres on the sheet.

namespace rizizi {
namespace {

void Line(dt::MathPoint a, dt::MathPoint b, int style) { dt::LineSeg(a.x, a.y, b.x, b.y, style); }

// An aligned dimension of a triangle's side, 10 to the right of its direction.
void DimTriangleEdge(dt::MathPoint a, dt::MathPoint b, double s) {
  // For a side running along +x the angle is 0 and the offset is (0, -10), that is, below it.
  const double angle = dt::AngleOf(a.x, a.y, b.x, b.y);
  DrawLinearDim(2, a, b, 10 * dt::SinD(angle), -10 * dt::CosD(angle), 0, s, HostValueDim());
}

// The generatrices of a fan from its corner, staggered outwards from a reference point.
void DimGeneratrices(dt::MathPoint corner, dt::MathPoint reference, const std::vector<dt::MathPoint>& fan,
                     bool lastToFirst, double s) {
  const std::size_t n = fan.size();
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = lastToFirst ? n - 1 - k : k;
    const dt::MathPoint q = fan[i];
    const double angle = dt::AngleOf(corner.x, corner.y, q.x, q.y);
    const double d = dt::DistancePntLine(reference.x, reference.y, corner.x, corner.y, angle);
    // Clears the previous dimension line by 10 on the sheet: a distance of 40 at s = 0.1 gives 4 +
    // 10 = 14.
    const double offset = d * s + 10;
    const dt::MathPoint v{offset * dt::CosD(angle - 90), offset * dt::SinD(angle - 90)};
    DrawLinearDim(2, corner, q, v.x, v.y, 0, s, HostValueDim());
    // The offset goes back to model units, and the line just placed becomes the one the next has
    // to clear. Without this the dimensions would lie over each other.
    reference = {corner.x + v.x / s, corner.y + v.y / s};
    // The first and last generatrices are edges of the neighbouring flat triangles, which are
    // drawn in the main style.
    if (i != 0 && i != n - 1) Line(corner, q, dt::kStyleThin);
  }
}

// The aligned dimension from the pattern's top to a point of fan 2. Its line runs square to its
// extension lines, on the right of the pattern (the side the offset along x points to), 20 beyond the
// farthest point of the pattern on that side: clear of the pattern and within the room the layout keeps.
void DimTopToFan(const PasCirDevelopment& d, dt::MathPoint top, dt::MathPoint q, double s) {
  const double length = std::hypot(q.x - top.x, q.y - top.y);
  if (length < 0.01) return;
  // Unit normal to the measured line. For q at (-300, -400) from top it is (0.8, -0.6), already
  // pointing right; otherwise it is flipped.
  dt::MathPoint n{-(q.y - top.y) / length, (q.x - top.x) / length};
  if (n.x < 0) n = {-n.x, -n.y};
  double reach = 0;
  auto take = [&](dt::MathPoint p) { reach = std::max(reach, (p.x - top.x) * n.x + (p.y - top.y) * n.y); };
  for (const auto& fan : d.fans) std::for_each(fan.begin(), fan.end(), take);
  for (const TriPoint& t : d.triangles) {
    // A triangle that was not made still holds zero points, which would count as part of the
    // pattern.
    if (!t.made) continue;
    take(t.p0);
    take(t.p1);
    take(t.p2);
  }
  const double offset = reach * s + 20;
  DrawLinearDim(2, top, q, n.x * offset, n.y * offset, 0, s, HostValueDim());
}

}  // namespace

void CPassCirRect::DrawMainView() {
  const double A = p.A, B = p.B, D = p.D, H = p.H, C = p.C, X = p.X, Y = p.Y, S = p.S;
  const double s = DivisibleScale(scale), c = 1 / s;
  // Half the opening's extent across and up in the front projection. The signs match CirclePoint:
  // the right end is at H - f, the left end at H + f.
  const double e = dt::CosD(C) * D / 2, f = dt::SinD(C) * D / 2;
  // Front projection.
  dt::LineSeg(-A / 2, 0, A / 2, 0, dt::kStyleMain);
  dt::LineSeg(-A / 2, 0, X - e, H + f, dt::kStyleMain);
  dt::LineSeg(A / 2, 0, X + e, H - f, dt::kStyleMain);
  dt::LineSeg(X + e, H - f, X - e, H + f, dt::kStyleMain);
  dt::LineSeg(-A / 2, 0, X, H, dt::kStyleThin);
  dt::LineSeg(A / 2, 0, X, H, dt::kStyleThin);
  DrawLinearDim(0, {-A / 2, 0}, {X, H}, 0, -10, 0, s, HostValueDim());
  DrawLinearDim(0, {-A / 2, 0}, {A / 2, 0}, 0, -20, 0, s, HostValueDim());
  DrawLinearDim(1, {-A / 2, 0}, {X, H}, -10, 0, 0, s, HostValueDim());
  // On a tilted opening a horizontal dimension would show the shortened projection rather than the
  // diameter.
  if (C == 0) DrawLinearDim(0, {X + e, H - f}, {X - e, H + f}, 0, 10, 0, s, HostValueDim());

  // Side projection, beside the front one.
  const double r = D / 2;
  // Reach of the front projection to the right of its origin; w2 is the reach of the side
  // projection to the left of its own. With A = B = D = 620, X = 100, Y = 0 and s = 0.1 the shift
  // is 410 + 310 + 100 = 820, which leaves 10 on the sheet between them.
  const double w1 = A / 2 > std::fabs(X) + r ? A / 2 : X > 0 ? std::fabs(X) + r : std::max(A / 2, r);
  const double w2 = B / 2 > std::fabs(Y) + r ? B / 2 : Y >= 0 ? std::max(B / 2, r) : std::fabs(Y) + r;
  dt::Mtr(w1 + w2 + 10 / s, 0, 0, 1);
  dt::LineSeg(-B / 2, 0, B / 2, 0, dt::kStyleMain);
  // A second shift, on top of the first, moves the origin to the circle's centre. The base corners
  // L and R are therefore written relative to it.
  dt::Mtr(Y, H, 0, 1);
  const dt::MathPoint L{-Y - B / 2, -H}, R{-Y + B / 2, -H};
  if (C == 0) {
    dt::LineSeg(-r, 0, r, 0, dt::kStyleMain);
    Line(L, {-r, 0}, dt::kStyleMain);
    Line(R, {r, 0}, dt::kStyleMain);
    Line(L, {0, 0}, dt::kStyleThin);
    Line(R, {0, 0}, dt::kStyleThin);
  } else {
    // Seen along x, the tilted circle is an ellipse with half-axes D/2 and |sin C| * D/2; the sign
    // of C only decides which edges are drawn.
    const double af = std::fabs(f);
    const AxisEllipse opening{{0, 0}, r, af};
    const dt::reference whole = dt::Ellipse(0, 0, r, af, 0, dt::kStyleMain);
    const auto fromL = TangentPoints(opening, L), fromR = TangentPoints(opening, R);
    // These ends stay in use when a base corner has no tangent to the ellipse; no outline is drawn
    // from that corner then.
    dt::MathPoint left{-r, 0}, right{r, 0};
    if (!fromL.empty()) {
      left = *std::min_element(fromL.begin(), fromL.end(), [](auto& a, auto& b) { return a.x < b.x; });
      Line(L, left, dt::kStyleMain);
    }
    if (!fromR.empty()) {
      right = *std::max_element(fromR.begin(), fromR.end(), [](auto& a, auto& b) { return a.x < b.x; });
      Line(R, right, dt::kStyleMain);
    }
    if (C > 0) {
      // For a positive tilt only the arc between the two tangent points remains, so the full
      // ellipse drawn above is removed first.
      dt::DeleteObj(whole);
      DrawEllipseArc(opening, opening.DirectionOf(left), opening.DirectionOf(right), -1, dt::kStyleMain);
    } else {
      const AxisEllipse inner{{0, 0}, r - S, af - S};
      dt::Ellipse(0, 0, r - S, af - S, 0, dt::kStyleMain);
      const dt::MathPoint topInner{0, af - S};
      for (const dt::MathPoint towards : {dt::MathPoint{-Y - B / 2 + S, -H}, dt::MathPoint{-Y + B / 2 - S, -H}}) {
        const auto crossings = CrossLine(inner, topInner, towards);
        // The line starts on the inner ellipse, so one of two crossings is its own start. With any
        // other count there is no second end to draw to.
        if (crossings.size() == 2) Line(topInner, crossings[1], dt::kStyleMain);
      }
    }
    Line(L, {0, af}, dt::kStyleThin);
    Line(R, {0, af}, dt::kStyleThin);
    dt::LineSeg(-r - 2 * c, 0, r + 2 * c, 0, dt::kStyleAxis);
    dt::LineSeg(0, -af - 2 * c, 0, af + 2 * c, dt::kStyleAxis);
  }
  // Ends only the inner shift: the two dimensions below are in the side projection's coordinates,
  // where the circle's centre is (Y, H). The last call ends the outer shift.
  dt::DeleteMtr();
  DrawLinearDim(0, {-B / 2, 0}, {Y, H}, 0, -10, 0, s, HostValueDim());
  DrawLinearDim(0, {-B / 2, 0}, {B / 2, 0}, 0, -20, 0, s, HostValueDim());
  dt::DeleteMtr();
}

void CPassCirRect::DrawTopView() {
  const double A = p.A, B = p.B, D = p.D, C = p.C, X = p.X, Y = p.Y, S = p.S;
  const double s = DivisibleScale(scale), c = 1 / s;
  const double cosC = dt::CosD(C);
  dt::LineSeg(A / 2 + 2 * c, 0, -A / 2 - 2 * c, 0, dt::kStyleAxis);
  dt::LineSeg(0, B / 2 + 2 * c, 0, -B / 2 - 2 * c, dt::kStyleAxis);
  // The tilt shortens only the half-axis along x, and the absolute value keeps it positive when
  // cos C is negative. The view's y runs against the piece's, hence -Y.
  for (const double rho : {D / 2, D / 2 - S}) dt::Ellipse(X, -Y, rho * std::fabs(cosC), rho, 0, dt::kStyleMain);
  dt::LineSeg(X + cosC * D / 2 + 2 * c, -Y, X - cosC * D / 2 - 2 * c, -Y, dt::kStyleAxis);
  dt::LineSeg(X, -Y + D / 2 + 2 * c, X, -Y - D / 2 - 2 * c, dt::kStyleAxis);
  dt::LineSeg(-A / 2, -B / 2, A / 2, -B / 2, dt::kStyleMain);
  dt::LineSeg(A / 2, -B / 2, A / 2, B / 2, dt::kStyleMain);
  dt::LineSeg(A / 2, B / 2, -A / 2, B / 2, dt::kStyleMain);
  dt::LineSeg(-A / 2, B / 2, -A / 2, -B / 2, dt::kStyleMain);
  // The four points where the quarters of the circle meet. The thin lines from each to the two
  // nearest corners are the edges of the flat triangles; the fans between them stay unlined here.
  const dt::MathPoint e1{X + cosC * D / 2, -Y}, e2{X - cosC * D / 2, -Y}, e3{X, -Y + D / 2}, e4{X, -Y - D / 2};
  Line(e1, {A / 2, B / 2}, dt::kStyleThin);
  Line(e1, {A / 2, -B / 2}, dt::kStyleThin);
  Line(e2, {-A / 2, B / 2}, dt::kStyleThin);
  Line(e2, {-A / 2, -B / 2}, dt::kStyleThin);
  Line(e3, {-A / 2, B / 2}, dt::kStyleThin);
  Line(e3, {A / 2, B / 2}, dt::kStyleThin);
  Line(e4, {-A / 2, -B / 2}, dt::kStyleThin);
  Line(e4, {A / 2, -B / 2}, dt::kStyleThin);
}

void CPassCirRect::DrawDevelopment() {
  const double s = DivisibleScale(scale);
  const PasCirDevelopment& d = development;
  const auto& T = d.triangles;
  auto sides = [](const TriPoint& t) {
    if (!t.made) return;
    Line(t.p0, t.p1, dt::kStyleMain);
    Line(t.p2, t.p1, dt::kStyleMain);
    Line(t.p0, t.p2, dt::kStyleMain);
  };
  sides(T[0]);
  for (std::size_t k = 0; k < 4; ++k) {
    DrawPolylineOf(d.fans[k], false, dt::kStyleMain);
    sides(T[k + 1]);
  }
  if (sheet) {
    const double density = block.material.density;
    // With lengths in millimetres and density in g/cm3 the factor 1e-6 gives kilograms: 1000000 *
    // 5 * 7.85 * 1e-6 = 39.25.
    mass = density == 0 ? 0 : PatternArea(d) * p.S * density * 1e-6;
  }
  const PatternExtent e = ExtentOf(d);
  DrawLinearDim(0, e.minX, e.maxX, 0, -(e.minX.y - e.minY.y) * s - 20, 0, s, HostValueDim());
  DrawLinearDim(1, e.maxY, e.minY, -(e.maxY.x - e.minX.x) * s - 20, 0, 0, s, HostValueDim());
  // A fan has N + 1 points, so index 3 exists only from N = 3 upwards.
  if (d.fans[1].size() > 3) DimTopToFan(d, e.maxY, d.fans[1][3], s);
  if (T[2].made) {
    // The order of the ends matters: DimTriangleEdge offsets to the right of the direction, and
    // these orders put that side outside the pattern.
    DimTriangleEdge(T[2].p1, T[2].p2, s);
    DimTriangleEdge(T[2].p2, T[2].p0, s);
  }
  for (const std::size_t k : {1u, 0u, 3u, 4u}) {
    if (T[k].made) DimTriangleEdge(T[k].p2, T[k].p0, s);
  }
  if (T[4].made) DimTriangleEdge(T[4].p0, T[4].p1, s);
  if (p.curveDims) {
    // Each fan is walked clockwise about its corner, the way the offsets grow: backwards for the
    // two left fans, forwards for the two right ones. The reference is the fan's last point in
    // that order, so even the first dimension clears the whole fan.
    DimGeneratrices(d.pivots[1], T[1].p1, d.fans[1], true, s);
    DimGeneratrices(d.pivots[0], T[0].p1, d.fans[0], true, s);
    DimGeneratrices(d.pivots[2], T[3].p1, d.fans[2], false, s);
    DimGeneratrices(d.pivots[3], T[4].p1, d.fans[3], false, s);
  }
  PlaceViewSymbol(0, e.maxY.y + 10 / s, 64);
  if (T[2].made) {
    const dt::MathPoint P1 = T[2].p1;
    const double a1 = dt::AngleOf(P1.x, P1.y, T[2].p2.x, T[2].p2.y);
    const double a2 = dt::AngleOf(P1.x, P1.y, T[2].p0.x, T[2].p0.y);
    // Halves the angle at P1 between its two edges, so the leader points into the triangle: edges
    // at 200 and 260 degrees give 230.
    const double m = a1 + (a2 - a1) / 2;
    DrawThicknessLeader(P1.x + dt::CosD(m) * 20 / s, P1.y - dt::SinD(m) * 10 / s, P1.x + dt::CosD(m) * 10 / s,
                        P1.y + dt::SinD(m) * 10 / s, -1, p.S);
  }
}

}  // namespace rizizi
