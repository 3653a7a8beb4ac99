#include "host/automation/point_objects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/api_model.h"
#include "host/automation/document_calls.h"
#include "hostapi/draw.h"
#include "hostapi/group_contour.h"
#include "hostapi/object_moves.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"

namespace host {

namespace api = dt::api;
namespace {

constexpr int kArcSteps = 32;

void AddArc(std::vector<Pt>& polygon, const ArcData& arc) {
  double sweep = arc.dir >= 0 ? arc.a2 - arc.a1 : arc.a1 - arc.a2;
  while (sweep <= 0) sweep += 360;
  for (int i = 0; i <= kArcSteps; ++i) {
    const double a = (arc.a1 + arc.dir * sweep * i / kArcSteps) * std::numbers::pi / 180;
    polygon.push_back({arc.c.x + arc.r * std::cos(a), arc.c.y + arc.r * std::sin(a)});
  }
}

// The hatch's boundary as one polygon, its pieces in the order it keeps them.
std::vector<Pt> PolygonOf(const HatchData& hatch) {
  std::vector<Pt> polygon;
  for (const BoundaryPiece& piece : hatch.boundary) {
    switch (piece.kind) {
      case BoundaryPiece::kSegment:
        polygon.push_back(piece.segment.a);
        polygon.push_back(piece.segment.b);
        break;
      case BoundaryPiece::kArc: AddArc(polygon, piece.arc); break;
      case BoundaryPiece::kCircle: AddArc(polygon, ArcData{piece.circle.c, piece.circle.r, 0, 360, 1}); break;
    }
  }
  return polygon;
}

bool Inside(const std::vector<Pt>& polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Pt& a = polygon[i];
    const Pt& b = polygon[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

dt::reference ObjectAtPoint(dt::reference document, double x, double y, double tolerance) {
  const ActiveFor active(document);
  if (!active) return 0;
  // A hatch covering the point lies at no distance from it: nearer than any curve beside the point,
  // as near as one through it (which answers first).
  constexpr double kOnThePoint = 1e-9;
  if (const dt::reference on = dt::FindObjectNear(x, y, std::min(tolerance, kOnThePoint))) return on;
  const Document* doc = dt::api::Docs().Active();
  if (!doc) return 0;
  dt::reference found = 0;
  for (const auto& o : doc->objects) {
    const auto* hatch = std::get_if<HatchData>(&o.data);
    if (!hatch || o.owner || o.view != doc->currentView || hatch->boundary.empty()) continue;
    if (Inside(PolygonOf(*hatch), x, y)) found = o.ref.value();
  }
  if (found) return found;
  return dt::FindObjectNear(x, y, tolerance);
}

dt::reference BoundaryAroundPoint(dt::reference document, double x, double y) {
  const ActiveFor active(document);
  if (!active) return 0;
  const dt::reference everything = dt::NewGroup(1);
  dt::EndGroup();
  const Document* doc = dt::api::Docs().Active();
  if (!doc || everything == 0) return 0;
  std::vector<dt::reference> roots;
  for (const auto& o : doc->objects) {
    if (!o.owner) roots.push_back(o.ref.value());
  }
  for (const dt::reference root : roots) dt::AddObjGroup(everything, root);
  const dt::MathPoint point{x, y};
  const dt::reference pieces = dt::ContoursAroundPointsInGroup(everything, &point, 1);
  dt::ClearGroup(everything);
  if (!pieces) return 0;
  // One object, so that the caller turns, measures and deletes the boundary as a whole.
  dt::Macro(0);
  for (const dt::reference piece : dt::GroupObjects(pieces)) dt::CopyObj(piece, 0, 0, 0, 0, 0);
  const dt::reference boundary = dt::EndObj();
  dt::DeleteGroup(pieces);
  return boundary;
}

}  // namespace host

namespace host {

dt::reference FillContour(dt::reference document, std::int32_t rgb, dt::reference contour) {
  const ActiveFor active(document);
  if (!active || rgb < 0) return 0;
  auto& docs = dt::api::Docs();
  if (!docs.FindObject(dt::api::ObjectRef(contour))) return 0;
  HatchData fill;
  fill.fill = rgb;
  for (const Object* o : docs.WithParts({dt::api::ObjectRef(contour)})) {
    BoundaryPiece b;
    if (const auto* s = std::get_if<SegmentData>(&o->data)) {
      b.segment = *s;
    } else if (const auto* a = std::get_if<ArcData>(&o->data)) {
      b.kind = BoundaryPiece::kArc;
      b.arc = *a;
    } else if (const auto* c = std::get_if<CircleData>(&o->data)) {
      b.kind = BoundaryPiece::kCircle;
      b.circle = *c;
    } else {
      continue;
    }
    fill.boundary.push_back(b);
  }
  if (fill.boundary.empty()) return 0;
  Object o;
  o.type = dt::HATCH_OBJ;
  o.style = 2;
  o.data = std::move(fill);
  return docs.Add(std::move(o)).value();
}

bool HatchMeasures(dt::reference object, double& area, double& x, double& y) {
  const Object* o = dt::api::Docs().FindObject(dt::api::ObjectRef(object));
  const auto* hatch = o ? std::get_if<HatchData>(&o->data) : nullptr;
  if (!hatch || hatch->boundary.empty()) return false;
  const std::vector<Pt> polygon = PolygonOf(*hatch);
  double twice = 0, cx = 0, cy = 0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const double cross = polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    twice += cross;
    cx += (polygon[j].x + polygon[i].x) * cross;
    cy += (polygon[j].y + polygon[i].y) * cross;
  }
  area = std::fabs(twice) / 2;
  if (twice != 0) {
    x = cx / (3 * twice);
    y = cy / (3 * twice);
  } else {
    x = polygon.front().x;
    y = polygon.front().y;
  }
  // A concave outline may have its centroid outside: then the middle of the first edge moved inward.
  if (!Inside(polygon, x, y) && polygon.size() > 1) {
    x = (polygon[0].x + polygon[1].x) / 2;
    y = (polygon[0].y + polygon[1].y) / 2;
  }
  return true;
}

}  // namespace host
