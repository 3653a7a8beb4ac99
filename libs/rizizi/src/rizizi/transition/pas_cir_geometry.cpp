/*
 * Unfolds the piece by walking outward from one flat triangle. CirclePoint and CornerPoint give
 * the ends of an edge in space, Distance3 its true length, and MeetOnSide lays that length down in
 * the plane against the edge placed before it. ExtentOf and PatternArea then measure the finished
 * pattern. LayoutPasCir needs that extent, so the pattern has to be built before the sheet can be
 * laid out.
 */
#include "rizizi/transition/pas_cir_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "libkit/plane_geometry.h"
#include "rizizi/base/standard_scale.h"

namespace rizizi {
namespace {

double PasCirRad(double deg) { return deg * std::numbers::pi / 180; }

double Cross(dt::MathPoint o, dt::MathPoint a, dt::MathPoint b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

double Distance3(const Point3& a, const Point3& b) { return libkit::Distance3D(a.x, a.y, a.z, b.x, b.y, b.z); }

// A positive C lowers the side sx = 1 and lifts the side sx = -1. At 90 degrees the terms with sx
// vanish up to rounding, so both values of sx give the same point, where two fans join.
Point3 CirclePoint(const PasCirShape& s, const NeutralSizes& n, int sx, int sy, double phiDeg) {
  const double c = std::cos(PasCirRad(s.C)), sn = std::sin(PasCirRad(s.C));
  const double cp = std::cos(PasCirRad(phiDeg)), sp = std::sin(PasCirRad(phiDeg));
  return {s.X + sx * c * cp * n.Dn / 2, s.Y + sy * sp * n.Dn / 2, s.H - sx * sn * cp * n.Dn / 2};
}

Point3 CornerPoint(const NeutralSizes& n, int sx, int sy) { return {sx * n.An / 2, sy * n.Bn / 2, 0}; }

bool MeetOnSide(dt::MathPoint e, double r1, dt::MathPoint p, double r2, bool counterClockwise, dt::MathPoint& out) {
  const double dx = p.x - e.x, dy = p.y - e.y;
  const double d = std::hypot(dx, dy);
  // The negated test also turns away a NaN distance. On failure out keeps its old value.
  if (!(d > 0) || d > r1 + r2 || d < std::fabs(r1 - r2)) return false;
  // From e to the foot of the common chord; h is half that chord. With e = (0, 0), p = (6, 0) and
  // both radii 5, a = 3 and h = 4, so the left point is (3, 4).
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  // Touching circles can round to a tiny negative value, whose root would be NaN.
  const double h = std::sqrt(std::max(r1 * r1 - a * a, 0.0));
  const dt::MathPoint m{e.x + a * dx / d, e.y + a * dy / d};
  // The left of the ray from e to p lies along (-dy, dx).
  const double side = counterClockwise ? 1 : -1;
  out = {m.x - side * h * dy / d, m.y + side * h * dx / d};
  return true;
}

PasCirDevelopment BuildPasCirDevelopment(const PasCirShape& s, const NeutralSizes& n) {
  PasCirDevelopment d;
  const int N = std::max(s.N, 1);
  const double step = 90.0 / N;
  // The arc length, not the chord, so N steps add up to a quarter of the circumference: Dn = 620
  // and N = 4 give about 121.7 each.
  const double arc = std::numbers::pi * n.Dn / (4 * N);
  const double cc = std::cos(PasCirRad(s.C)), sc = std::sin(PasCirRad(s.C));
  // Height of the first triangle above the side x = -A/2. Y only slides the apex along that side,
  // so it enters through top instead; the pattern's x runs against the piece's y.
  const double l0 = std::hypot(n.An / 2 + s.X - cc * n.Dn / 2, s.H + sc * n.Dn / 2);
  const dt::MathPoint top{-s.Y, l0};
  d.triangles[0] = {{n.Bn / 2, 0}, top, {-n.Bn / 2, 0}, true};
  // Half-side to the seam on the side x = +A/2.
  const Point3 middle{n.An / 2, 0, 0};
  const double seam = Distance3(middle, CirclePoint(s, n, 1, 1, 0));

  for (const int sy : {1, -1}) {
    const bool ccw = sy > 0;
    auto& fanA = d.fans[sy > 0 ? 0 : 2];
    auto& fanB = d.fans[sy > 0 ? 1 : 3];
    dt::MathPoint E = sy > 0 ? dt::MathPoint{-n.Bn / 2, 0} : dt::MathPoint{n.Bn / 2, 0};
    dt::MathPoint P = top;
    // The fan from the corner at x = -A/2, the circle running from its x side to its y side.
    Point3 K = CornerPoint(n, -1, sy);
    d.pivots[sy > 0 ? 0 : 2] = E;
    fanA.push_back(P);
    double phi = step;
    for (int i = 0; i < N; ++i, phi += step) {
      dt::MathPoint next{};
      // If the circles do not meet, P is stored again, so a fan still gets N + 1 points.
      if (MeetOnSide(E, Distance3(CirclePoint(s, n, -1, sy, phi), K), P, arc, ccw, next)) P = next;
      fanA.push_back(P);
    }
    // The loop ends one step past 90 degrees; the flat triangle needs the quarter's end itself.
    phi -= step;
    // The flat triangle on the side y = sy B/2.
    TriPoint& side = d.triangles[sy > 0 ? 1 : 3];
    const Point3 K2 = CornerPoint(n, 1, sy);
    dt::MathPoint corner{};
    if (MeetOnSide(E, n.An, P, Distance3(CirclePoint(s, n, 1, sy, phi), K2), ccw, corner)) {
      // The swap keeps all triangles turning the same way, with p1 on the circle. DrawDevelopment
      // relies on this to put dimensions outside the pattern.
      side = ccw ? TriPoint{E, P, corner, true} : TriPoint{corner, P, E, true};
      E = corner;
    }
    // The fan from the corner at x = +A/2, back from the y side to the x side.
    d.pivots[sy > 0 ? 1 : 3] = E;
    fanB.push_back(P);
    phi -= step;
    for (int i = 0; i < N; ++i, phi -= step) {
      dt::MathPoint next{};
      // Repeated subtraction may end just below zero, hence the clamp.
      if (MeetOnSide(E, Distance3(CirclePoint(s, n, 1, sy, std::max(phi, 0.0)), K2), P, arc, ccw, next)) P = next;
      fanB.push_back(P);
    }
    // Half of the side x = +A/2, up to the seam.
    TriPoint& half = d.triangles[sy > 0 ? 2 : 4];
    dt::MathPoint end{};
    if (MeetOnSide(E, n.Bn / 2, P, seam, ccw, end)) half = ccw ? TriPoint{E, P, end, true} : TriPoint{end, P, E, true};
  }
  return d;
}

PatternExtent ExtentOf(const PasCirDevelopment& d) {
  PatternExtent e;
  bool first = true;
  auto take = [&](dt::MathPoint q) {
    if (first) {
      e.minX = e.maxX = e.minY = e.maxY = q;
      first = false;
      return;
    }
    if (q.x < e.minX.x) e.minX = q;
    if (q.x > e.maxX.x) e.maxX = q;
    if (q.y < e.minY.y) e.minY = q;
    if (q.y > e.maxY.y) e.maxY = q;
  };
  for (const auto& fan : d.fans) {
    for (const auto& q : fan) take(q);
  }
  for (const auto& t : d.triangles) {
    if (!t.made) continue;
    take(t.p0);
    take(t.p1);
    take(t.p2);
  }
  return e;
}

double PatternArea(const PasCirDevelopment& d) {
  double area = 0;
  for (const auto& t : d.triangles) {
    if (t.made) area += std::fabs(Cross(t.p0, t.p1, t.p2)) / 2;
  }
  // Each fan spreads from the rectangle's corner it was unfolded about.
  const auto& corners = d.pivots;
  for (std::size_t k = 0; k < 4; ++k) {
    const auto& fan = d.fans[k];
    double twice = 0;
    std::vector<dt::MathPoint> ring{corners[k]};
    ring.insert(ring.end(), fan.begin(), fan.end());
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const auto& a = ring[i];
      const auto& b = ring[(i + 1) % ring.size()];
      twice += a.x * b.y - b.x * a.y;
    }
    // Left and right fans turn opposite ways, so the sign is dropped per fan; signed sums would
    // cancel.
    area += std::fabs(twice) / 2;
  }
  return area;
}

double FrontWidth(const PasCirShape& s) {
  const double r = s.D / 2, ax = std::fabs(s.X);
  // With A = D = 620, X = 0 gives 310 + 310 = 620 and X = 100 gives 410 + 310 = 720. The tilt is
  // ignored, so the full radius is reserved.
  return s.A / 2 > ax + r ? s.A : ax + r + std::max(s.A / 2, r);
}

double SideWidth(const PasCirShape& s) {
  const double r = s.D / 2, ay = std::fabs(s.Y);
  return s.B / 2 > ay + r ? s.B : ay + r + std::max(s.B / 2, r);
}

PasCirLayout LayoutPasCir(double W, double Hs, const PasCirShape& s, const PatternExtent& e) {
  PasCirLayout l;
  if (W < 0.0001) {
    l.fits = true;
    return l;
  }
  const double w1 = FrontWidth(s), w2 = SideWidth(s);
  const double Wt = w1 + w2 + e.Width();
  const double front = std::fabs(s.Y) + s.B;
  // The top view hangs below the base line and the pattern may dip below it too; the deeper one
  // counts.
  const double Ht = std::max(front, std::fabs(e.minY.y)) + e.maxY.y;
  const ScaleFit fit = FitStandardScale(W, Hs, Wt, Ht, 110, 110);
  if (!fit.fits) return l;
  const double scale = fit.scale;
  l.fits = true;
  l.scale = scale;
  l.x0 = fit.gapX / 2 + 40;
  // The 30 is the gap GetViewParams leaves between the main view's base line and the top view.
  l.y0 = std::max(std::fabs(e.minY.y) * scale, front * scale + 30) + fit.gapY / 2 + 50;
  return l;
}

}  // namespace rizizi
