/*
 * Answers questions about stored curves: where two of them meet, which way one runs near a point,
 * and what its parallel at a distance is; it also finds the outer tangents of two circles.
 * Intersections and tangent angles work piece by piece on the path of segments and arcs that
 * PathOf gives. OffsetCurve reduces the object to a row of points instead and draws the shifted
 * row as a new polyline.
 */
#include <algorithm>
#include <cmath>

#include "host/curve_objects.h"
#include "geometry/intersect.h"
#include "geometry/spline.h"
#include "geometry/tangent.h"
#include "host/api_model.h"
#include "hostapi/curve_queries.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace dt {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Smooth curves are followed this closely where they are offset.
constexpr double kOffsetTolerance = 0.01;

// The result is empty both for an unknown reference and for an object that has no path, so callers
// need one test for the two.
std::optional<geom::Path> PathOf(reference curve) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(curve));
  return o ? host::AsPath(*o) : std::nullopt;
}

template <std::size_t N>
void Collect(const geom::Solutions<geom::Point, N>& found, std::vector<geom::Point>& out) {
  for (const auto& p : found) out.push_back(p);
}

// What is not a segment is read as an arc, so a third kind of piece would make std::get throw
// here.
std::vector<geom::Point> Meet(const geom::Piece& a, const geom::Piece& b) {
  std::vector<geom::Point> out;
  const auto* sa = std::get_if<geom::Segment>(&a);
  const auto* sb = std::get_if<geom::Segment>(&b);
  if (sa && sb) {
    if (auto p = geom::IntersectSegments(*sa, *sb)) out.push_back(*p);
  } else if (sa) {
    Collect(geom::IntersectSegmentArc(*sa, std::get<geom::Arc>(b)), out);
  } else if (sb) {
    Collect(geom::IntersectSegmentArc(*sb, std::get<geom::Arc>(a)), out);
  } else {
    Collect(geom::IntersectArcs(std::get<geom::Arc>(a), std::get<geom::Arc>(b)), out);
  }
  return out;
}

// Length along a piece from its start to a point on it.
double AlongPiece(const geom::Piece& piece, geom::Point q) {
  if (const auto* s = std::get_if<geom::Segment>(&piece)) return geom::Distance(s->a, q);
  const auto& arc = std::get<geom::Arc>(piece);
  // The turn from the arc's start to q is measured in the arc's own direction and brought into
  // 0..360. With start 90 and direction -1, a point at 30 degrees gives (30 - 90) * -1 = 60, which
  // at radius 10 is a length of about 10.47.
  double turn = (std::atan2(q.y - arc.centre.y, q.x - arc.centre.x) * 180 / kPi - arc.start) * arc.direction;
  while (turn < 0) turn += 360;
  while (turn >= 360) turn -= 360;
  return turn * kPi / 180 * arc.radius;
}

geom::Point TangentOf(const geom::Piece& piece, geom::Point q) {
  if (const auto* s = std::get_if<geom::Segment>(&piece)) return geom::Normalized(s->b - s->a);
  const auto& arc = std::get<geom::Arc>(piece);
  const geom::Point radial = geom::Normalized(q - arc.centre);
  // The radius turned by a right angle is the tangent; the sign makes it follow the direction in
  // which the arc is run through.
  return arc.direction > 0 ? geom::Perp(radial) : -geom::Perp(radial);
}

// The local point that the current system puts at a point of the view.
geom::Point ToLocal(geom::Point view) {
  const host::Pt p = api::Current().Unapply({view.x, view.y});
  return {p.x, p.y};
}

}  // namespace

int IntersectCurvCurv(reference first, reference second, std::vector<MathPoint>& points) {
  points.clear();
  const auto a = PathOf(first);
  const auto b = PathOf(second);
  if (!a || !b) return 0;
  struct Hit {
    geom::Point p;
    double along;
  };
  std::vector<Hit> hits;
  // Length of the first curve up to the current piece, which puts the hits of all its pieces on
  // one scale for sorting.
  double start = 0;
  std::vector<geom::Box> boxes;
  for (const auto& pb : *b) boxes.push_back(geom::BoundsOf(pb));
  for (const auto& pa : *a) {
    const geom::Box boxA = geom::BoundsOf(pa);
    for (std::size_t j = 0; j < b->size(); ++j) {
      // The boxes of the second curve are made once beforehand, and pairs whose boxes lie apart
      // never reach the exact intersection.
      if (!boxA.Overlaps(boxes[j], 1e-9)) continue;
      for (const geom::Point p : Meet(pa, (*b)[j])) hits.push_back({p, start + AlongPiece(pa, p)});
    }
    start += geom::LengthOf(pa);
  }
  // Sorting has to come before repeats are dropped, because a hit is compared only with the last
  // point kept.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.along < y.along; });
  for (const Hit& h : hits) {
    // A crossing at the joint of two pieces is found once for each. The tolerance grows with the
    // coordinates: at 5000 it is 0.000005, near the origin 0.000000001.
    const double size = std::max({1.0, std::fabs(h.p.x), std::fabs(h.p.y)});
    const bool repeated =
        !points.empty() && std::hypot(points.back().x - h.p.x, points.back().y - h.p.y) <= 1e-9 * size;
    if (!repeated) points.push_back({h.p.x, h.p.y});
  }
  return static_cast<int>(points.size());
}

bool CurveTangentAngle(reference curve, double x, double y, double& angle) {
  const auto path = PathOf(curve);
  if (!path || path->empty()) return false;
  const geom::Point q{x, y};
  std::size_t best = 0;
  double bestDistance = geom::DistanceToPiece(q, path->front());
  for (std::size_t i = 1; i < path->size(); ++i) {
    const double d = geom::DistanceToPiece(q, (*path)[i]);
    // The strict comparison keeps the earlier piece on a tie, so at a corner the angle is that of
    // the piece that comes first in the path.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  const geom::Point t = TangentOf((*path)[best], q);
  angle = std::atan2(t.y, t.x) * 180 / kPi;
  if (angle < 0) angle += 360;
  return true;
}

reference OffsetCurve(reference curve, double distance, int side, int style) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(curve));
  // Written as a negation so that a distance that is not a number is refused along with zero and
  // negative ones.
  if (!o || !(distance > 0)) return 0;
  std::vector<geom::Point> pts;
  bool closed = false;
  if (const auto* c = std::get_if<host::CurveData>(&o->data)) {
    closed = c->closed;
    if (c->smooth) {
      std::vector<geom::Point> through;
      for (const auto& p : c->points) through.push_back(host::ToGeom(p));
      auto spline = geom::Spline::Through(through, closed);
      if (!spline) return 0;
      pts = spline->Flatten(kOffsetTolerance);
    } else {
      for (const auto& p : c->points) pts.push_back(host::ToGeom(p));
    }
  } else if (const auto* s = std::get_if<host::SegmentData>(&o->data)) {
    pts = {host::ToGeom(s->a), host::ToGeom(s->b)};
  } else if (auto path = host::AsPath(*o)) {
    // Arcs and circles: their pieces flattened finely enough for the tolerance.
    for (const auto& piece : *path) {
      const auto& arc = std::get<geom::Arc>(piece);
      const double sweep = geom::Sweep(arc);
      // One chord for every two degrees and at least eight: a sweep of 90 gives 45 chords, a sweep
      // of 10 gives 8.
      const int n = std::max(8, static_cast<int>(std::ceil(sweep / 2)));
      for (int i = 0; i <= n; ++i) {
        pts.push_back(geom::PointAtAngle(arc.centre, arc.radius, arc.start + arc.direction * sweep * i / n));
      }
    }
    closed = std::holds_alternative<host::CircleData>(o->data);
  }
  // A closed curve repeating its first point at the end is closed by the polyline itself.
  if (closed && pts.size() > 1 && geom::Distance(pts.front(), pts.back()) < 1e-9) pts.pop_back();
  if (pts.size() < 2) return 0;
  // Side 0 shifts towards the side geom::Perp turns to, any other value to the opposite one.
  const double sign = side == 0 ? 1 : -1;
  const std::size_t n = pts.size();
  // Edge i runs from point i to the next; the modulo gives a closed curve its edge from the last
  // point back to the first.
  auto edgeNormal = [&](std::size_t i) { return geom::Perp(geom::Normalized(pts[(i + 1) % n] - pts[i])); };
  // The polyline is opened only after the input has passed its checks, since the points must fall
  // between this call and EndObj.
  if (!Polyline(closed ? 1 : 0, style)) return 0;
  for (std::size_t i = 0; i < n; ++i) {
    // An end of an open curve has a single edge, whose normal then serves as both neighbours, so
    // the end is shifted squarely.
    const bool hasPrev = closed || i > 0;
    const bool hasNext = closed || i + 1 < n;
    const geom::Point before = hasPrev ? edgeNormal((i + n - 1) % n) : edgeNormal(i);
    const geom::Point after = hasNext ? edgeNormal(i) : before;
    geom::Point normal = geom::Normalized(before + after);
    // Where the curve turns straight back the two normals cancel out, and the normal of the
    // following edge is used.
    if (geom::Length(normal) == 0) normal = after;
    // The corner keeps the distance to both neighbouring edges (mitre), bounded at sharp turns.
    const double reach = distance / std::max(geom::Dot(normal, after), 0.25);
    const geom::Point p = ToLocal(pts[i] + normal * (sign * reach));
    Point(p.x, p.y, style);
  }
  return EndObj();
}

int OuterTangentsCirCir(double x1, double y1, double r1, double x2, double y2, double r2, MathPoint onFirst[2],
                        MathPoint onSecond[2]) {
  const double d = std::hypot(x2 - x1, y2 - y1);
  const double gap = std::fabs(r1 - r2);
  const double tol = 1e-9 * std::max({1.0, d, r1, r2});
  // Two outer tangents exist while neither circle lies inside the other, one where they touch from
  // within, none otherwise. For radii 5 and 3 the gap is 2: centres 10 apart give two, 2 apart
  // give one, 1 apart give none.
  const int outer = d > gap + tol ? 2 : std::fabs(d - gap) <= tol && d > 0 ? 1 : 0;
  if (outer == 0) return 0;
  const auto found = geom::CommonTangents({{x1, y1}, r1}, {{x2, y2}, r2});
  // At most two are copied, which is the room the caller's arrays have; the outer tangents are
  // taken from the front of the list.
  const int n = std::min<int>(outer, static_cast<int>(found.size()));
  for (int i = 0; i < n; ++i) {
    onFirst[i] = {found[i].onFirst.x, found[i].onFirst.y};
    onSecond[i] = {found[i].onSecond.x, found[i].onSecond.y};
  }
  return n;
}

}  // namespace dt
