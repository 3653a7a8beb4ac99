/*
 * Computes where a route may touch an object and which directions it may take, from ten reference
 * points of the object's turned frame. ConnectionPoint chooses by mode between the centre, the
 * crossing of a ray with the outline, and a stepped point on the crossed side. The functions keep
 * no state.
 */
#include "dadezuvo/grouplines/route_geometry.h"

#include <algorithm>
#include <cmath>

namespace dadezuvo {

namespace {
constexpr double kRoutePi = 3.14159265358979323846;
constexpr double kRouteEps = 1e-12;

PointRec RouteAt(const PointRec& a, const PointRec& b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
}  // namespace

RefPoints RefPointsOfFrame(double x, double y, double angleDeg, double width, double height) {
  const double c = std::cos(angleDeg * kRoutePi / 180.0), s = std::sin(angleDeg * kRoutePi / 180.0);
  const auto at = [&](double u, double v) { return PointRec{x + u * c - v * s, y + u * s + v * c}; };
  const double w = width, h = height;
  return {at(0, 0), at(w / 2, 0), at(w, 0), at(w, h / 2), at(w, h), at(w / 2, h), at(0, h), at(0, h / 2), at(0, 0),
          at(w / 2, h / 2)};
}

double SnapAngle(double value, double step) {
  double result = 0;
  if (step < 0.01) {
    result = std::trunc(value);
  } else {
    // With a step of 45, 67.5 gives 90 and -67.5 gives -90; 359 gives 360, which the check below
    // turns into 0.
    result = step * std::round(value / step);  // std::round takes halves away from zero
  }
  if (std::fabs(result - 360.0) < kRouteEps || std::fabs(result + 360.0) < kRouteEps) result = 0;
  return result + 0.0;  // no negative zero
}

double DirectionDeg(const PointRec& a, const PointRec& b) { return std::atan2(b.y - a.y, b.x - a.x) * 180.0 / kRoutePi; }
double Dist(const PointRec& a, const PointRec& b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::optional<CSideCrossing> CrossOutline(const RefPoints& p, const PointRec& toward) {
  const PointRec& o = p[9];
  const double dx = toward.x - o.x, dy = toward.y - o.y;
  for (int side = 0; side < 4; ++side) {
    const PointRec& a = p[side * 2];
    const PointRec& b = p[side * 2 + 2];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double den = dx * ey - dy * ex;
    // A side parallel to the ray is passed over; when `toward` is the centre itself, this skips
    // all four sides and there is no crossing.
    if (std::fabs(den) < kRouteEps) continue;
    const double t = ((a.x - o.x) * ey - (a.y - o.y) * ex) / den;  // along the ray
    const double u = ((a.x - o.x) * dy - (a.y - o.y) * dx) / den;  // along the side
    // A crossing behind the centre is refused. For a 10 by 4 frame at the origin and `toward` (20,
    // 2), side 1 gives t = 1/3 and u = 0.5, so the hit is (10, 2).
    if (t <= 0 || u < -1e-9 || u > 1 + 1e-9) continue;
    const PointRec hit{o.x + dx * t, o.y + dy * t};
    if (Dist(hit, toward) < 0.01) continue;
    return CSideCrossing{hit, side};
  }
  return std::nullopt;
}

double SideStep(double sideLength, double viewScale) {
  const double step = viewScale > 0 ? 1.0 / viewScale : 1.0;
  // The limit of an eighth of the side leaves room for four steps on either half, however small
  // the view scale.
  return std::min(step, sideLength / 2.0 / 4.0);
}

PointRec SideStepPoint(const PointRec& a, const PointRec& b, const PointRec& toward, double viewScale) {
  const double length = Dist(a, b);
  if (length < kRouteEps) return a;
  const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
  const double half = length / 2.0;
  const double s = SideStep(length, viewScale);
  // A side of 9 at view scale 1 has step 1 and n = 4, so the stops run from 0.5 to 8.5. A
  // projection at 6.2 lies 5.7 from E1, rounds to 6 steps and lands on 6.5, two steps from the
  // middle.
  const int n = static_cast<int>(half / s);
  const PointRec mid = RouteAt(a, b, 0.5);
  const PointRec e1{mid.x - ux * n * s, mid.y - uy * n * s};
  const PointRec e2{mid.x + ux * n * s, mid.y + uy * n * s};
  const double along = (toward.x - a.x) * ux + (toward.y - a.y) * uy;
  const PointRec projection{a.x + ux * along, a.y + uy * along};
  const double d1 = Dist(projection, e1), d2 = Dist(projection, e2);
  if (d1 > length || d2 > length) return d1 <= d2 ? e1 : e2;
  // Counted from E1 towards E2: a projection just before E1 gives E1.
  const double fromE1 = (projection.x - e1.x) * ux + (projection.y - e1.y) * uy;
  const long steps = std::clamp<long>(std::lround(fromE1 / s), 0, 2L * n);
  return {e1.x + ux * s * steps, e1.y + uy * s * steps};
}

std::optional<PointRec> ConnectionPoint(int mode, const RefPoints& p, const PointRec& toward, double viewScale,
                                        const std::optional<PointRec>& hostPoint, int* side) {
  switch (mode) {
    case connmode::kCentre:
      return p[9];
    case connmode::kOutline:
    case connmode::kSideSteps: {
      const auto crossing = CrossOutline(p, toward);
      if (!crossing) return std::nullopt;
      if (side) *side = crossing->side;
      if (mode == connmode::kOutline) return crossing->point;
      return SideStepPoint(p[crossing->side * 2], p[crossing->side * 2 + 2], toward, viewScale);
    }
    case connmode::kHost:
      return hostPoint ? *hostPoint : p[9];
    default:
      // An unknown mode connects at the target itself. `side` is written only after a crossing was
      // found, so callers must preset it.
      return toward;
  }
}

}  // namespace dadezuvo
