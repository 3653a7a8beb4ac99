/*
 * Builds paths of straight and arc pieces and answers questions about them: length, division, line
 * hits, area, centroid and point location. Measures along the path walk the pieces in order and
 * add up their lengths, so consecutive pieces are expected to join end to start. Area and centroid
 * share one set of line integrals, while point location combines a boundary distance test with
 * counting ray crossings. These last three treat an open path as closed by a straight segment from
 * its end to its start.
 */
#include "geometry/path.h"

#include <algorithm>
#include <cmath>

#include "geometry/angles.h"
#include "geometry/distance.h"
#include "geometry/intersect.h"
#include "geometry/tolerance.h"

namespace geom {
namespace {

// Merges several lambdas into one callable, so that std::visit picks the overload matching the
// piece's type.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

double PathScale(const Path& path) {
  const Box b = BoundsOf(path);
  return b.empty() ? 1.0 : Scale(b.min.x, b.min.y, b.max.x, b.max.y);
}

// Line integrals over a piece (coordinates relative to an origin o) for Green's theorem:
// area = 1/2 sum(xdy - ydx), first moments from x^2 dy and y^2 dx.
struct Integrals {
  double xdy = 0, ydx = 0, x2dy = 0, y2dx = 0;
};

// Exact for a straight edge, since x and y vary linearly along it. The edge from (1, 0) to (1, 2)
// gives xdy = 1 * 2 = 2 and ydx = 0.
Integrals Integrate(Point a, Point b) {
  Integrals r;
  r.xdy = (a.x + b.x) / 2 * (b.y - a.y);
  r.ydx = (a.y + b.y) / 2 * (b.x - a.x);
  r.x2dy = (b.y - a.y) * (a.x * a.x + a.x * b.x + b.x * b.x) / 3;
  r.y2dx = (b.x - a.x) * (a.y * a.y + a.y * b.y + b.y * b.y) / 3;
  return r;
}

// Integrates with x = cx + r cos t and y = cy + r sin t. A unit circle centred on the origin, run
// counter-clockwise, gives xdy = pi and ydx = -pi, hence area pi.
Integrals Integrate(const Arc& arc, Point o) {
  const double cx = arc.centre.x - o.x;
  const double cy = arc.centre.y - o.y;
  const double r = arc.radius;
  // The sign carries the direction of travel, so a clockwise arc contributes negative area.
  const double sweepDeg = Sweep(arc) * (arc.direction >= 0 ? 1 : -1);
  // The angle itself enters the formulas just as the difference t1 - t0, so it can start from
  // zero; the sines and cosines hold the real position.
  const double t0 = 0;
  const double t1 = DegToRad(sweepDeg);
  // Sines and cosines of the ends from the degree functions keep axis points exact.
  const double s0 = SinD(arc.start), c0 = CosD(arc.start);
  const double s1 = SinD(arc.start + sweepDeg), c1 = CosD(arc.start + sweepDeg);
  const double s20 = 2 * s0 * c0, s21 = 2 * s1 * c1;
  Integrals q;
  q.xdy = cx * r * (s1 - s0) + r * r * ((t1 - t0) / 2 + (s21 - s20) / 4);
  q.ydx = cy * r * (c1 - c0) - r * r * ((t1 - t0) / 2 - (s21 - s20) / 4);
  q.x2dy = cx * cx * r * (s1 - s0) + 2 * cx * r * r * ((t1 - t0) / 2 + (s21 - s20) / 4) +
           r * r * r * ((s1 - s1 * s1 * s1 / 3) - (s0 - s0 * s0 * s0 / 3));
  q.y2dx = cy * cy * r * (c1 - c0) - 2 * cy * r * r * ((t1 - t0) / 2 - (s21 - s20) / 4) +
           r * r * r * ((c1 - c1 * c1 * c1 / 3) - (c0 - c0 * c0 * c0 / 3));
  return q;
}

Integrals IntegrateClosed(const Path& path, Point o) {
  Integrals sum;
  auto add = [&](const Integrals& i) {
    sum.xdy += i.xdy;
    sum.ydx += i.ydx;
    sum.x2dy += i.x2dy;
    sum.y2dx += i.y2dx;
  };
  for (const Piece& p : path) {
    if (const auto* s = std::get_if<Segment>(&p))
      add(Integrate(s->a - o, s->b - o));
    else
      add(Integrate(std::get<Arc>(p), o));
  }
  if (!path.empty()) {
    const Point end = EndOf(path.back());
    const Point start = StartOf(path.front());
    // Green's theorem needs a closed loop, so a gap between end and start is bridged by a straight
    // edge.
    if (end != start) add(Integrate(end - o, start - o));
  }
  return sum;
}

// Crossings of the ray from q towards +x with a piece whose y runs monotonically from ya to yb;
// half-open in y so that a vertex on the ray counts once.
bool Crosses(double ya, double yb, double xAtRay, Point q) {
  if ((ya > q.y) == (yb > q.y)) return false;
  return xAtRay > q.x;
}

int RayCrossings(Point q, const Piece& piece) {
  if (const auto* s = std::get_if<Segment>(&piece)) {
    // An end exactly at the ray's height counts as below it. Two edges meeting there therefore
    // agree on the vertex, and a horizontal edge gives no crossing.
    if ((s->a.y > q.y) == (s->b.y > q.y)) return 0;
    // The test above leaves only ends of different height, so the divisor is not zero.
    const double x = s->a.x + (q.y - s->a.y) * (s->b.x - s->a.x) / (s->b.y - s->a.y);
    return x > q.x ? 1 : 0;
  }
  const Arc& arc = std::get<Arc>(piece);
  // Cut the arc where it turns in y (90 and 270 degrees) so each part is monotone.
  double cuts[4] = {0, 1, 1, 1};
  int n = 1;
  for (double deg : {90.0, 270.0}) {
    // A fraction of 1 or more means the turning point lies beyond the arc's end, and 0 means the
    // arc starts there; neither needs a cut.
    const double f = ArcFractionOf(arc, deg);
    if (f > 0 && f < 1) cuts[n++] = f;
  }
  // An arc from 200 degrees sweeping 300 counter-clockwise reaches 270 at 70/300 and 90 at
  // 250/300, the reverse of the order in which the loop finds them.
  if (n == 3 && cuts[2] < cuts[1]) std::swap(cuts[1], cuts[2]);  // at most two inner cuts
  cuts[n++] = 1;
  const double sign = arc.direction >= 0 ? 1 : -1;
  const double sweep = Sweep(arc);
  int count = 0;
  for (int i = 0; i + 1 < n; ++i) {
    const double da = arc.start + sign * sweep * cuts[i];
    const double db = arc.start + sign * sweep * cuts[i + 1];
    const double ya = arc.centre.y + arc.radius * SinD(da);
    const double yb = arc.centre.y + arc.radius * SinD(db);
    if ((ya > q.y) == (yb > q.y)) continue;
    const double dy = q.y - arc.centre.y;
    const double half = std::sqrt(std::max(0.0, arc.radius * arc.radius - dy * dy));
    // Between cuts the arc stays on one side of its centre in x, so the cosine at the middle angle
    // tells which of the two circle points at this height belongs to the part.
    const double mid = arc.start + sign * sweep * (cuts[i] + cuts[i + 1]) / 2;
    const double x = arc.centre.x + (CosD(mid) >= 0 ? half : -half);
    if (Crosses(ya, yb, x, q)) ++count;
  }
  return count;
}

}  // namespace

Point StartOf(const Piece& p) {
  return std::visit(Overloaded{[](const Segment& s) { return s.a; }, [](const Arc& a) { return StartPoint(a); }}, p);
}

Point EndOf(const Piece& p) {
  return std::visit(Overloaded{[](const Segment& s) { return s.b; }, [](const Arc& a) { return EndPoint(a); }}, p);
}

double LengthOf(const Piece& p) {
  return std::visit(
      Overloaded{[](const Segment& s) { return Distance(s.a, s.b); }, [](const Arc& a) { return ArcLength(a); }}, p);
}

Piece Reversed(const Piece& p) {
  return std::visit(Overloaded{[](const Segment& s) -> Piece { return Segment{s.b, s.a}; },
                               [](const Arc& a) -> Piece { return Reversed(a); }},
                    p);
}

Box BoundsOf(const Piece& p) {
  return std::visit([](const auto& v) { return BoundsOf(v); }, p);
}

double DistanceToPiece(Point q, const Piece& p) {
  if (const auto* s = std::get_if<Segment>(&p)) return DistancePointSegment(q, *s);
  const Arc& a = std::get<Arc>(p);
  const double d = Distance(q, a.centre);
  // Within the sweep the nearest point lies on the ray from the centre through q. At the centre
  // itself there is no direction, but the whole arc is one radius away. Outside the sweep the
  // nearer end decides.
  if (d == 0 || ArcContainsAngle(a, DirectionAngle(a.centre, q), 0)) return std::abs(d - a.radius);
  return std::min(Distance(q, StartPoint(a)), Distance(q, EndPoint(a)));
}

Path PathFromBulges(std::span<const BulgeVertex> v, bool closed) {
  Path out;
  const std::size_t n = v.size();
  if (n < 2) return out;
  // In a closed path the last vertex's bulge shapes the piece back to the first vertex; in an open
  // path it is ignored.
  const std::size_t pieces = closed ? n : n - 1;
  for (std::size_t i = 0; i < pieces; ++i) {
    const Point a = v[i].p;
    const Point b = v[(i + 1) % n].p;
    const double chord = Distance(a, b);
    // Coinciding neighbours make no piece, so a closed outline may repeat its first point at the
    // end.
    if (chord <= kEps * Scale(a.x, a.y, b.x, b.y)) continue;
    const double bulge = v[i].bulge;
    // The centre formula divides by the bulge, so tiny and non-finite values become straight
    // segments.
    if (std::abs(bulge) <= 1e-12 || !std::isfinite(bulge)) {
      out.push_back(Segment{a, b});
      continue;
    }
    // Centre off the chord's middle by (chord / 2) (1 - b^2) / (2 b) to the left.
    const Point u = (b - a) / chord;
    // A negative bulge moves the centre to the right. For chord 2 and bulge 0.5 the offset is 1 *
    // 0.75 / 1 = 0.75 and the radius is 2 * 1.25 / 2 = 1.25; bulge 1 puts the centre on the chord
    // and gives a half circle.
    const Point centre = Midpoint(a, b) + Perp(u) * (chord / 2 * (1 - bulge * bulge) / (2 * bulge));
    Arc arc;
    arc.centre = centre;
    arc.radius = chord * (1 + bulge * bulge) / (4 * std::abs(bulge));
    arc.start = DirectionAngle(centre, a);
    arc.end = DirectionAngle(centre, b);
    arc.direction = bulge > 0 ? 1 : -1;
    out.push_back(arc);
  }
  return out;
}

Path PathFromPoints(std::span<const Point> points, bool closed) {
  std::vector<BulgeVertex> v;
  for (const Point& p : points) v.push_back({p, 0});
  return PathFromBulges(v, closed);
}

Path Reversed(const Path& path) {
  Path out;
  // Both the order and the pieces themselves are turned round; otherwise neighbours would no
  // longer join.
  for (auto it = path.rbegin(); it != path.rend(); ++it) out.push_back(Reversed(*it));
  return out;
}

double PathLength(const Path& path) {
  double len = 0;
  for (const Piece& p : path) len += LengthOf(p);
  return len;
}

Point PointAtLength(const Path& path, double s) {
  if (path.empty()) return {};
  if (s <= 0) return StartOf(path.front());
  for (const Piece& p : path) {
    const double len = LengthOf(p);
    // With pieces of length 4 and 6 and s = 7, the first piece leaves s = 3 and the second is
    // taken at fraction 0.5.
    if (s <= len) {
      const double f = len > 0 ? s / len : 0;
      if (const auto* seg = std::get_if<Segment>(&p)) return Lerp(seg->a, seg->b, f);
      return PointAtFraction(std::get<Arc>(p), f);
    }
    s -= len;
  }
  // Reached when s exceeds the total length, also by mere rounding.
  return EndOf(path.back());
}

std::vector<Point> DividePath(const Path& path, int parts) {
  std::vector<Point> out;
  if (parts < 1 || path.empty()) return out;
  const double len = PathLength(path);
  // Gives parts + 1 points; the last is read from the path's end so that rounding in the summed
  // length cannot move it.
  for (int i = 0; i <= parts; ++i)
    out.push_back(i == parts ? EndOf(path.back()) : PointAtLength(path, len * i / parts));
  return out;
}

std::vector<CurveHit> IntersectLine(const Path& path, const Line& line) {
  std::vector<CurveHit> hits;
  double before = 0;
  for (const Piece& p : path) {
    if (const auto* s = std::get_if<Segment>(&p)) {
      // A segment lying along the line counts as parallel and adds no hit.
      if (auto x = IntersectSegmentLine(*s, line)) hits.push_back({*x, before + Distance(s->a, *x)});
    } else {
      const Arc& a = std::get<Arc>(p);
      const double len = ArcLength(a);
      for (const Point& x : IntersectLineArc(line, a)) {
        double f = ArcFractionOf(a, DirectionAngle(a.centre, x));
        if (f > 1) f = 0;  // just before the start within tolerance
        hits.push_back({x, before + f * len});
      }
    }
    before += LengthOf(p);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const CurveHit& a, const CurveHit& b) { return a.along < b.along; });
  // A hit at a joint is reported by both neighbouring pieces. After sorting these are adjacent,
  // and the pair is merged when the points lie within this distance.
  const double tol = kEps * PathScale(path) * 10;
  std::vector<CurveHit> out;
  for (const CurveHit& h : hits)
    if (out.empty() || Distance(out.back().point, h.point) > tol) out.push_back(h);
  // A closed path meets the line at its start and again at its end.
  if (out.size() > 1 && Distance(out.front().point, out.back().point) <= tol &&
      Distance(StartOf(path.front()), EndOf(path.back())) <= tol)
    out.pop_back();
  return out;
}

Box BoundsOf(const Path& path) {
  Box b;
  for (const Piece& p : path) b.Merge(BoundsOf(p));
  return b;
}

double SignedArea(const Path& path) {
  if (path.empty()) return 0;
  // Taking the path's own start as origin keeps the products small for figures far from the
  // origin. Counter-clockwise paths come out positive.
  const Integrals i = IntegrateClosed(path, StartOf(path.front()));
  return (i.xdy - i.ydx) / 2;
}

double Area(const Path& path) { return std::abs(SignedArea(path)); }

std::optional<Point> Centroid(const Path& path) {
  if (path.empty()) return std::nullopt;
  const Point o = StartOf(path.front());
  const Integrals i = IntegrateClosed(path, o);
  const double area = (i.xdy - i.ydx) / 2;
  // Measured against the figure's own size: the integrals are taken relative to its first point.
  const Box box = BoundsOf(path);
  // The extent is at least 1, so for small figures the area limit stays at kEps instead of
  // shrinking with them.
  const double extent = std::max({1.0, box.width(), box.height()});
  if (std::abs(area) <= kEps * extent * extent) return std::nullopt;
  // The y integral has the opposite sign to the x one, hence the minus. The counter-clockwise unit
  // square from (0, 0) has x2dy = 1 and y2dx = -1, giving (0.5, 0.5). For a clockwise path moments
  // and area both change sign, so the result is the same.
  return Point{o.x + i.x2dy / 2 / area, o.y - i.y2dx / 2 / area};
}

Location Locate(Point q, const Path& path, double tol) {
  if (path.empty()) return Location::kOutside;
  if (tol <= 0) tol = kEps * Scale(PathScale(path), q.x, q.y) * 10;
  // The boundary comes first, because next to an edge rounding could tip the crossing count either
  // way.
  for (const Piece& p : path)
    if (DistanceToPiece(q, p) <= tol) return Location::kOnBoundary;
  int crossings = 0;
  for (const Piece& p : path) crossings += RayCrossings(q, p);
  const Point end = EndOf(path.back());
  const Point start = StartOf(path.front());
  if (end != start) {
    const Piece closing = Segment{end, start};
    if (DistanceToPiece(q, closing) <= tol) return Location::kOnBoundary;
    crossings += RayCrossings(q, closing);
  }
  // Even-odd rule: a region the path winds round twice counts as outside.
  return crossings % 2 ? Location::kInside : Location::kOutside;
}

}  // namespace geom
