/*
 * Turns the objects of a group into closed contours around given points, or into the boundary of a
 * hatch. Both group entry points gather the group's stored and pending members and expand them
 * with WithParts. The contour path converts them to boundary curves, traces one contour per point
 * and adds the pieces as new objects in a new group. The hatch path copies the shapes into a
 * single hatch object instead.
 */
#include <cstring>

#include "host/api_model.h"
#include "host/curve_objects.h"
#include "geometry/contour.h"
#include "hostapi/group_contour.h"
#include "hostapi/objects.h"

namespace dt {
namespace {

host::Object PieceObject(const geom::Piece& piece) {
  host::Object o;
  o.style = 1;
  if (const auto* s = std::get_if<geom::Segment>(&piece)) {
    o.type = LINESEG_OBJ;
    o.data = host::SegmentData{{s->a.x, s->a.y}, {s->b.x, s->b.y}};
  } else {
    const auto& a = std::get<geom::Arc>(piece);
    // Equal start and end angles mean a full turn, so an arc from 0 to 0 becomes a circle and not
    // an arc of no length.
    if (a.start == a.end) {
      o.type = CIRCLE_OBJ;
      o.data = host::CircleData{{a.centre.x, a.centre.y}, a.radius};
    } else {
      o.type = ARC_OBJ;
      o.data = host::ArcData{{a.centre.x, a.centre.y}, a.radius, a.start, a.end, a.direction};
    }
  }
  return o;
}

}  // namespace

reference ContoursAroundPointsInGroup(reference group, const MathPoint* points, int count) {
  auto& docs = api::Docs();
  const host::Group* g = docs.FindGroup(api::GroupRef(group));
  if (!g) return 0;
  std::vector<host::ObjectRef> roots = g->objects;
  for (const auto& o : g->pending) roots.push_back(o.ref);
  std::vector<host::Pt> inner;
  // The points go through the current transform to meet objects that are already placed by it. A
  // null array gives no points, and the result is then 0.
  for (int i = 0; points != nullptr && i < count; ++i) inner.push_back(api::Current().Apply({points[i].x, points[i].y}));
  const std::vector<host::Object*> parts = docs.WithParts(roots);
  return host::ContourPiecesAround({parts.begin(), parts.end()}, inner);
}

reference HatchFromRecord(const void* record, int size) {
  // A longer record is accepted, and only its leading part is read. The copy avoids relying on the
  // caller's pointer being aligned.
  if (record == nullptr || size < kHatchRecordSize) return 0;
  HatchRecord r;
  std::memcpy(&r, record, sizeof r);
  if (!(r.step > 0)) return 0;
  auto& docs = api::Docs();
  const host::Group* g = docs.FindGroup(api::GroupRef(static_cast<reference>(r.boundary)));
  if (!g) return 0;
  std::vector<host::ObjectRef> roots = g->objects;
  for (const auto& o : g->pending) roots.push_back(o.ref);
  host::HatchData hatch;
  hatch.style = r.style;
  hatch.angle = r.angle;
  hatch.step = r.step;
  for (const host::Object* o : docs.WithParts(roots)) {
    host::BoundaryPiece b;
    if (const auto* s = std::get_if<host::SegmentData>(&o->data)) {
      b.kind = host::BoundaryPiece::kSegment;
      b.segment = *s;
    } else if (const auto* a = std::get_if<host::ArcData>(&o->data)) {
      b.kind = host::BoundaryPiece::kArc;
      b.arc = *a;
    } else if (const auto* c = std::get_if<host::CircleData>(&o->data)) {
      b.kind = host::BoundaryPiece::kCircle;
      b.circle = *c;
    } else {
      // Other kinds of object do not bound the hatch; if none of the members do, no hatch is made.
      continue;
    }
    hatch.boundary.push_back(b);
  }
  if (hatch.boundary.empty()) return 0;
  host::Object o;
  o.type = HATCH_OBJ;
  o.style = 2;
  o.data = std::move(hatch);
  return docs.Add(std::move(o)).value();
}

}  // namespace dt

namespace host {

dt::reference ContourPiecesAround(const std::vector<const Object*>& objects, const std::vector<Pt>& points) {
  std::vector<geom::BoundaryCurve> curves;
  for (const Object* o : objects) {
    if (o->type == dt::HATCH_OBJ) continue;
    if (auto c = AsBoundaryCurve(*o)) curves.push_back(std::move(*c));
  }
  std::vector<geom::Path> contours;
  for (const Pt& inner : points) {
    geom::Path contour = geom::ContourAroundPoint(curves, ToGeom(inner));
    // A point with no contour around it is skipped without failing the others.
    if (!contour.empty()) contours.push_back(std::move(contour));
  }
  if (contours.empty()) return 0;
  // The curves are already where the transform put them: the contours are added as they are.
  auto& docs = dt::api::Docs();
  // The group is opened only once there is something to put in it, and the pieces must be added
  // before EndGroup to belong to the returned handle.
  const dt::reference out = dt::NewGroup(1);
  for (const geom::Path& contour : contours)
    for (const geom::Piece& piece : contour) docs.Add(dt::PieceObject(piece));
  dt::EndGroup();
  return out;
}

}  // namespace host
