/*
 * Finds where lines, segments, circles and arcs meet. The arc functions reuse the circle and
 * segment results and then drop points whose angle falls outside the sweep, so they inherit the
 * order and the tangent handling of those results. Tolerances start as kEps times the coordinate
 * scale and are converted into whatever unit the test uses: a segment parameter, a sine or
 * degrees. Parallel or degenerate input gives an empty result.
 */
#include "geometry/intersect.h"

#include <algorithm>
#include <cmath>

#include "geometry/angles.h"
#include "geometry/distance.h"
#include "geometry/tolerance.h"

namespace geom {
namespace {

bool IsFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

std::optional<Point> FiniteOrNone(Point p) {
  if (!IsFinite(p)) return std::nullopt;
  return p;
}

// True when the direction points into the upper half-plane, or exactly along +x.
bool PointsUp(Point u) {
  // The limit is relative to the vector's length, so a nearly horizontal direction is treated as
  // horizontal and its points are ordered by x instead of by rounding noise in y.
  const double tiny = 1e-12 * Length(u);
  if (u.y > tiny) return true;
  if (u.y < -tiny) return false;
  return u.x > 0;
}

// The two points f + h*u and f - h*u in the documented order (higher first, then right).
Points2 ChordPoints(Point f, Point u, double h, bool tangent) {
  Points2 out;
  // Input holding NaN or infinity finds nothing rather than points of NaN.
  if (!IsFinite(f) || !IsFinite(u) || !std::isfinite(h)) return out;
  if (tangent) {
    out.push_back(f);
    return out;
  }
  const Point p = f + u * h;
  const Point q = f - u * h;
  // When u points down, f - u*h is the higher point, so q goes first.
  if (PointsUp(u)) {
    out.push_back(p);
    out.push_back(q);
  } else {
    out.push_back(q);
    out.push_back(p);
  }
  return out;
}

double SegmentScale(const Segment& s) { return Scale(s.a.x, s.a.y, s.b.x, s.b.y); }

Points2 KeepOnArc(const Points2& pts, const Arc& arc) {
  Points2 out;
  const double tol = ArcAngleTolerance(arc);
  for (const Point& p : pts)
    if (ArcContainsAngle(arc, DirectionAngle(arc.centre, p), tol)) out.push_back(p);
  return out;
}

}  // namespace

// Degrees by which a point may miss the arc's ends. A length error e seen from distance r spans e
// / r radians, so a small arc far from the origin gets a wider tolerance than a large one.
double ArcAngleTolerance(const Arc& arc) {
  const double scale = Scale(arc.centre.x, arc.centre.y, arc.radius);
  if (arc.radius <= 0) return kAngleEps;
  return std::max(kAngleEps, RadToDeg(kEps * scale / arc.radius));
}

std::optional<Point> IntersectLines(const Line& a, const Line& b) {
  const Point u = Direction(a);
  const Point v = Direction(b);
  const double den = Cross(u, v);
  // Both directions are unit vectors, so den is the sine of the angle between them.
  if (std::abs(den) <= kEps) return std::nullopt;
  const double t = Cross(b.p - a.p, v) / den;
  return FiniteOrNone(a.p + u * t);
}

std::optional<Point> IntersectSegments(const Segment& a, const Segment& b) {
  const Point d1 = a.b - a.a;
  const Point d2 = b.b - b.a;
  const double len1 = Length(d1);
  const double len2 = Length(d2);
  const double tol = kEps * std::max(SegmentScale(a), SegmentScale(b));
  if (len1 <= tol || len2 <= tol) return std::nullopt;
  const double den = Cross(d1, d2);
  // Dividing out both lengths makes this a test on the sine too, independent of how long the
  // segments are.
  if (std::abs(den) <= kEps * len1 * len2) return std::nullopt;
  const Point w = b.a - a.a;
  // Solves a.a + t*d1 = b.a + u*d2; crossing both sides with d2 removes u, and crossing with d1
  // removes t.
  const double t = Cross(w, d2) / den;
  const double u = Cross(w, d1) / den;
  // The length tolerance in parameter units: 0.01 on a segment of length 2 is 0.005.
  const double tt = tol / len1;
  const double tu = tol / len2;
  if (t < -tt || t > 1 + tt || u < -tu || u > 1 + tu) return std::nullopt;
  // A hit accepted slightly past an end is pulled back onto segment a.
  return FiniteOrNone(a.a + d1 * std::clamp(t, 0.0, 1.0));
}

std::optional<Segment> SegmentOverlap(const Segment& a, const Segment& b) {
  const Point d1 = a.b - a.a;
  const Point d2 = b.b - b.a;
  const double len1 = Length(d1);
  const double len2 = Length(d2);
  const double tol = kEps * std::max(SegmentScale(a), SegmentScale(b));
  if (len1 <= tol || len2 <= tol) return std::nullopt;
  if (std::abs(Cross(d1, d2)) > kEps * len1 * len2) return std::nullopt;
  const Line la = LineOf(a);
  if (DistancePointLine(b.a, la) > tol || DistancePointLine(b.b, la) > tol) return std::nullopt;
  const double t0 = SegmentParameter(b.a, a);
  const double t1 = SegmentParameter(b.b, a);
  // With b's ends at parameters 1.5 and 0.5 of a, the shared part is 0.5 to 1. Taking min and max
  // makes b's direction irrelevant, and the result runs in a's direction.
  const double lo = std::max(0.0, std::min(t0, t1));
  const double hi = std::min(1.0, std::max(t0, t1));
  // Segments that merely touch end to end share a point, not a stretch.
  if ((hi - lo) * len1 <= tol) return std::nullopt;
  return Segment{a.a + d1 * lo, a.a + d1 * hi};
}

std::optional<Point> IntersectSegmentLine(const Segment& s, const Line& line) {
  const Point d = s.b - s.a;
  const double len = Length(d);
  const double tol = kEps * Scale(SegmentScale(s), line.p.x, line.p.y);
  if (len <= tol) return std::nullopt;
  const Point v = Direction(line);
  const double den = Cross(d, v);
  if (std::abs(den) <= kEps * len) return std::nullopt;
  const double t = Cross(line.p - s.a, v) / den;
  const double tt = tol / len;
  if (t < -tt || t > 1 + tt) return std::nullopt;
  return FiniteOrNone(s.a + d * std::clamp(t, 0.0, 1.0));
}

Points2 IntersectLineCircle(const Line& line, const Circle& c) {
  if (!(c.radius > 0)) return {};
  const Point u = Direction(line);
  const Point f = FootOnLine(c.centre, line);
  const double dist = Distance(f, c.centre);
  const double tol = kEps * Scale(c.centre.x, c.centre.y, c.radius, line.p.x, line.p.y);
  // A NaN distance fails this test and the next one, and is then rejected by ChordPoints.
  if (dist > c.radius + tol) return {};
  if (std::abs(dist - c.radius) <= tol) return ChordPoints(f, u, 0, true);
  // Half the chord, from the factored form of r^2 - dist^2, which loses less precision near a
  // tangent. Radius 5 at distance 3 gives sqrt(2 * 8) = 4.
  const double h = std::sqrt((c.radius - dist) * (c.radius + dist));
  return ChordPoints(f, u, h, false);
}

Points2 IntersectSegmentCircle(const Segment& s, const Circle& c) {
  Points2 out;
  if (!(c.radius > 0)) return out;
  const Point d = s.b - s.a;
  const double len = Length(d);
  const double tol = kEps * Scale(SegmentScale(s), c.centre.x, c.centre.y, c.radius);
  if (len <= tol) return out;
  const Points2 pts = IntersectLineCircle(LineOf(s), c);
  // The line runs from a to b, so its points sorted by parameter follow the segment.
  double ts[2];
  std::size_t n = 0;
  for (const Point& p : pts) {
    const double t = SegmentParameter(p, s);
    if (t >= -tol / len && t <= 1 + tol / len) ts[n++] = std::clamp(t, 0.0, 1.0);
  }
  // ChordPoints orders by height, so the order along the segment has to be restored here.
  if (n == 2 && ts[1] < ts[0]) std::swap(ts[0], ts[1]);
  for (std::size_t i = 0; i < n; ++i) {
    const Point p = Lerp(s.a, s.b, ts[i]);
    // The clamped end keeps the segment's exact end point.
    out.push_back(ts[i] == 0 ? s.a : ts[i] == 1 ? s.b : p);
  }
  return out;
}

Points2 IntersectCircles(const Circle& a, const Circle& b) {
  if (!(a.radius > 0) || !(b.radius > 0)) return {};
  const Point dv = b.centre - a.centre;
  const double d = Length(dv);
  const double tol = kEps * Scale(a.centre.x, a.centre.y, b.centre.x, b.centre.y, a.radius, b.radius);
  // Concentric circles give nothing, even when they coincide; this also protects the division by d
  // below.
  if (d <= tol) return {};
  const double sum = a.radius + b.radius;
  const double diff = std::abs(a.radius - b.radius);
  if (d > sum + tol || d < diff - tol) return {};
  const Point e = dv / d;
  const bool tangent = std::abs(d - sum) <= tol || std::abs(d - diff) <= tol;
  // Distance from a's centre to the common chord, measured towards b. Radii 5 and 5 with centres 6
  // apart give x = 36 / 12 = 3 and h = 4. When a has radius 2, b radius 5 and d = 3, the circles
  // touch inside at -2, on the side away from b.
  const double x = (a.radius * a.radius - b.radius * b.radius + d * d) / (2 * d);
  if (tangent) {
    // Touching: the point on the centre line, on the side that a's radius reaches.
    const double along = std::abs(d - sum) <= tol ? a.radius : (a.radius >= b.radius ? a.radius : -a.radius);
    return ChordPoints(a.centre + e * along, Perp(e), 0, true);
  }
  const double h = std::sqrt(std::max(0.0, a.radius * a.radius - x * x));
  return ChordPoints(a.centre + e * x, Perp(e), h, false);
}

Points2 IntersectLineArc(const Line& line, const Arc& arc) {
  return KeepOnArc(IntersectLineCircle(line, CircleOf(arc)), arc);
}

Points2 IntersectSegmentArc(const Segment& s, const Arc& arc) {
  return KeepOnArc(IntersectSegmentCircle(s, CircleOf(arc)), arc);
}

Points2 IntersectArcCircle(const Arc& arc, const Circle& c) {
  return KeepOnArc(IntersectCircles(CircleOf(arc), c), arc);
}

Points2 IntersectArcs(const Arc& a, const Arc& b) {
  return KeepOnArc(KeepOnArc(IntersectCircles(CircleOf(a), CircleOf(b)), a), b);
}

}  // namespace geom
