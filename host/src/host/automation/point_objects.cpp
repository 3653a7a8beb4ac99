#include "host/automation/point_objects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/api_model.h"
#include "host/curve_objects.h"
#include "host/pick_index.h"
#include "host/pick_views.h"
#include "host/render/view_map.h"
#include "host/automation/document_calls.h"
#include "hostapi/draw.h"
#include "hostapi/group_contour.h"
#include "hostapi/object_extent.h"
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
  // Of the hatches covering the point, the latest drawn; only those whose extent holds it can. The
  // point lies on the sheet: each view's hatches are looked at where it lies in that view, the current
  // view's first.
  for (const PickView& views : PickViews(*doc)) {
    const Pt p = views.carry.Point({x, y});
    const Object* found = nullptr;
    for (const ObjectRef ref : PickIndex::For(*doc).TopMeeting(p.x, p.y, p.x, p.y)) {
      const ObjectPlace at = dt::api::Docs().Locate(ref);
      const Object* o = at.object;
      if (!o || at.document != doc || at.group) continue;
      const auto* hatch = std::get_if<HatchData>(&o->data);
      if (!hatch || o->owner || !views.Holds(o->view) || hatch->boundary.empty()) continue;
      if (found && doc->objects.OrderOf(*o) < doc->objects.OrderOf(*found)) continue;
      if (Inside(PolygonOf(*hatch), p.x, p.y)) found = o;
    }
    if (found) return found->ref.value();
  }
  return dt::FindObjectNear(x, y, tolerance);
}

namespace {

// One object of the pieces, so that the caller turns, measures and deletes the boundary as a whole.
dt::reference BoundaryOf(dt::reference pieces) {
  dt::Macro(0);
  for (const dt::reference piece : dt::GroupObjects(pieces)) dt::CopyObj(piece, 0, 0, 0, 0, 0);
  const dt::reference boundary = dt::EndObj();
  dt::DeleteGroup(pieces);
  return boundary;
}

}  // namespace

dt::reference BoundaryAroundPoint(dt::reference document, double x, double y) {
  const ActiveFor active(document);
  if (!active) return 0;
  const Document* doc = dt::api::Docs().Active();
  if (!doc) return 0;
  auto& docs = dt::api::Docs();
  const Pt inner = dt::api::Current().Apply({x, y});
  // The point lies in the current view: only the curves drawn at its numbers there bound it (those of
  // views placed as it is), never another view's at the same numbers elsewhere on the sheet.
  const render::ViewMap here = render::ViewMapFor(*doc, doc->currentView);
  const auto inView = [&](const Object& o) {
    const render::ViewMap m = render::ViewMapFor(*doc, o.view);
    return m.origin == here.origin && m.scale == here.scale && m.angle == here.angle;
  };
  // First the curves near the point, in a square that grows: a contour lying well inside the square
  // is bounded by the curves that meet it (those past it cut only each other out there), so it is the
  // contour all the drawing's curves give. The curves are taken from a square twice as wide, so that
  // a smooth curve bulging past the points it is filed by still comes. Else, every curve.
  const PickIndex& index = PickIndex::For(*doc);
  for (double half = index.CellSize();; half *= 2) {
    bool all = false;
    const std::vector<ObjectRef> near = index.Near(inner.x, inner.y, 2 * half, &all);
    if (all) break;
    // In the drawing's order, as the whole drawing gives them.
    std::vector<std::pair<std::size_t, const Object*>> ordered;
    for (const ObjectRef ref : near) {
      const ObjectPlace at = docs.Locate(ref);
      if (at.object && at.document == doc && !at.group && inView(*at.object))
        ordered.emplace_back(doc->objects.OrderOf(*at.object), at.object);
    }
    std::sort(ordered.begin(), ordered.end());
    std::vector<const Object*> curves;
    curves.reserve(ordered.size());
    for (const auto& [order, o] : ordered) curves.push_back(o);
    const dt::reference pieces = ContourPiecesAround(curves, {inner});
    if (!pieces) continue;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const double margin = half / 8;
    if (dt::GetObjGabaritRect(pieces, x0, y0, x1, y1) && x0 > inner.x - half + margin &&
        y0 > inner.y - half + margin && x1 < inner.x + half - margin && y1 < inner.y + half - margin)
      return BoundaryOf(pieces);
    dt::DeleteGroup(pieces);
  }
  std::vector<ObjectRef> roots;
  for (const auto& o : doc->objects) {
    if (!o.owner && inView(o)) roots.push_back(o.ref);
  }
  const std::vector<Object*> parts = docs.WithParts(roots);
  const dt::reference pieces = ContourPiecesAround({parts.begin(), parts.end()}, {inner});
  return pieces ? BoundaryOf(pieces) : 0;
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
