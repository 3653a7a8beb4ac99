/*
 * Measures and divides curves, cuts them with a line, sums up the area a group encloses and
 * hatches the region around a point. The queries on a single curve take one of two ways: a smooth
 * curve is rebuilt as a spline through its points, anything else is read as a path of segments and
 * arcs. GroupArea and HatchByPoint gather pieces or boundary curves from many objects and let the
 * geometry code find the closed outline.
 */
#include <cmath>

#include "host/curve_objects.h"
#include "geometry/spline.h"
#include "host/api_model.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace dt {
namespace {

const host::Object* FindCurve(reference curve) { return api::Docs().FindObject(api::ObjectRef(curve)); }

host::BoundaryPiece ToBoundary(const geom::Piece& piece) {
  host::BoundaryPiece b;
  if (const auto* s = std::get_if<geom::Segment>(&piece)) {
    b.kind = host::BoundaryPiece::kSegment;
    b.segment = {{s->a.x, s->a.y}, {s->b.x, s->b.y}};
  } else {
    const auto& a = std::get<geom::Arc>(piece);
    // Equal start and end angles mean a full circle here, not an empty arc; GroupArea reads them
    // the same way.
    if (a.start == a.end) {
      b.kind = host::BoundaryPiece::kCircle;
      b.circle = {{a.centre.x, a.centre.y}, a.radius};
    } else {
      b.kind = host::BoundaryPiece::kArc;
      b.arc = {{a.centre.x, a.centre.y}, a.radius, a.start, a.end, a.direction};
    }
  }
  return b;
}

}  // namespace

int IntersectCurvLin(reference curve, double x, double y, double angle, std::vector<MathPoint>& points) {
  points.clear();
  const host::Object* o = FindCurve(curve);
  if (!o) return 0;
  const geom::Line line{{x, y}, angle};
  std::vector<geom::Point> found;
  if (const auto* c = std::get_if<host::CurveData>(&o->data); c && c->smooth) {
    std::vector<geom::Point> pts;
    for (const auto& p : c->points) pts.push_back(host::ToGeom(p));
    auto spline = geom::Spline::Through(pts, c->closed);
    if (!spline) return 0;
    for (const auto& hit : spline->IntersectLine(line)) found.push_back(hit.point);
  } else if (auto path = host::AsPath(*o)) {
    for (const auto& hit : geom::IntersectLine(*path, line)) found.push_back(hit.point);
  } else {
    return 0;
  }
  // Ordered along the line's direction: by the distance along it from the line's given point.
  const geom::Point u{std::cos(angle * M_PI / 180), std::sin(angle * M_PI / 180)};
  // Distances are signed, so hits behind the given point come first: on a line from the origin at
  // angle 0, a hit at x = -3 precedes one at x = 5.
  std::stable_sort(found.begin(), found.end(), [&](geom::Point a, geom::Point b) {
    return geom::Dot(a - line.p, u) < geom::Dot(b - line.p, u);
  });
  for (const auto& p : found) points.push_back({p.x, p.y});
  return static_cast<int>(points.size());
}

double CurveLength(reference curve) {
  const host::Object* o = FindCurve(curve);
  if (!o) return 0;
  if (const auto* c = std::get_if<host::CurveData>(&o->data); c && c->smooth) {
    std::vector<geom::Point> pts;
    for (const auto& p : c->points) pts.push_back(host::ToGeom(p));
    auto spline = geom::Spline::Through(pts, c->closed);
    // A spline that cannot be built gives 0, the same result as an unknown curve.
    return spline ? spline->Length() : 0;
  }
  auto path = host::AsPath(*o);
  return path ? geom::PathLength(*path) : 0;
}

bool CurvePoints(reference curve, int n, std::vector<MathPoint>& points) {
  points.clear();
  const host::Object* o = FindCurve(curve);
  if (!o || n < 1) return false;
  std::vector<geom::Point> found;
  if (const auto* c = std::get_if<host::CurveData>(&o->data); c && c->smooth) {
    std::vector<geom::Point> pts;
    for (const auto& p : c->points) pts.push_back(host::ToGeom(p));
    auto spline = geom::Spline::Through(pts, c->closed);
    if (!spline) return false;
    found = spline->Divide(n);
  } else if (auto path = host::AsPath(*o)) {
    found = geom::DividePath(*path, n);
  }
  for (const auto& p : found) points.push_back({p.x, p.y});
  // An object that is neither a smooth curve nor a path leaves the list empty and so ends in
  // false.
  return !points.empty();
}

double GroupArea(reference group) {
  std::vector<geom::Piece> pieces;
  for (reference r : GroupObjects(group)) {
    const host::Object* o = api::Docs().FindObject(api::ObjectRef(r));
    if (!o) continue;
    auto path = host::AsPath(*o);
    // Members without a path are passed over and do not make the whole area fail.
    if (!path) continue;
    pieces.insert(pieces.end(), path->begin(), path->end());
  }
  // A lone circle closes on itself.
  if (pieces.size() == 1) {
    // Such a circle is settled before the chaining below: radius 3 gives about 28.27.
    if (const auto* a = std::get_if<geom::Arc>(&pieces.front()); a && a->start == a->end) {
      return M_PI * a->radius * a->radius;
    }
  }
  auto closed = host::ChainClosed(std::move(pieces));
  // Pieces that do not join into a closed outline have the area 0.
  return closed ? geom::Area(*closed) : 0;
}

reference HatchByPoint(double x, double y, double angle, double step) {
  host::Document* doc = api::Docs().Active();
  if (!doc || !(step > 0)) return 0;
  std::vector<geom::BoundaryCurve> curves;
  for (const auto& o : doc->objects) {
    // Only the current view can bound the region, and existing hatches are left out so that they
    // do not act as its edges.
    if (o.view != doc->currentView || o.type == HATCH_OBJ) continue;
    if (auto c = host::AsBoundaryCurve(o)) curves.push_back(std::move(*c));
  }
  // The point comes in the current local system while the objects are searched in view
  // coordinates, so it is converted first.
  const host::Pt inner = api::Current().Apply({x, y});
  const auto region = geom::RegionAroundPoint(curves, host::ToGeom(inner));
  if (!region || region->outer.empty()) return 0;
  host::HatchData hatch;
  hatch.angle = angle;
  hatch.step = step;
  // Outer outline and holes go into one flat list, the outer pieces first, with nothing marking
  // where a hole begins.
  for (const auto& piece : region->outer) hatch.boundary.push_back(ToBoundary(piece));
  for (const auto& hole : region->holes) {
    for (const auto& piece : hole) hatch.boundary.push_back(ToBoundary(piece));
  }
  host::Object o;
  o.type = HATCH_OBJ;
  o.style = 2;
  o.data = std::move(hatch);
  return api::Docs().Add(std::move(o)).value();
}

}  // namespace dt
