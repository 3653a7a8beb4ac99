#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "host/api_model.h"
#include "hostapi/object_picking.h"
#include "hostapi/view_params.h"
#include "host/pick_index.h"
#include "host/pick_views.h"

namespace dt {
namespace {

double DistanceToSegment(host::Pt p, host::Pt a, host::Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far a point lies from an object; infinity for objects that cannot be pointed at.
double DistanceTo(const host::Object& o, host::Pt p) {
  constexpr double none = std::numeric_limits<double>::infinity();
  if (const auto* s = std::get_if<host::SegmentData>(&o.data)) return DistanceToSegment(p, s->a, s->b);
  if (const auto* c = std::get_if<host::CircleData>(&o.data)) return std::fabs(std::hypot(p.x - c->c.x, p.y - c->c.y) - c->r);
  if (const auto* a = std::get_if<host::ArcData>(&o.data)) return std::fabs(std::hypot(p.x - a->c.x, p.y - a->c.y) - a->r);
  if (const auto* pt = std::get_if<host::PointData>(&o.data)) return std::hypot(p.x - pt->p.x, p.y - pt->p.y);
  if (const auto* l = std::get_if<host::AuxLineData>(&o.data)) {
    const double a = l->angle * M_PI / 180.0;
    return std::fabs(-(p.x - l->p.x) * std::sin(a) + (p.y - l->p.y) * std::cos(a));
  }
  if (const auto* c = std::get_if<host::CurveData>(&o.data)) {
    double best = none;
    for (std::size_t i = 1; i < c->points.size(); ++i) best = std::min(best, DistanceToSegment(p, c->points[i - 1], c->points[i]));
    if (c->closed && c->points.size() > 2) best = std::min(best, DistanceToSegment(p, c->points.back(), c->points.front()));
    return best;
  }
  if (const auto* l = std::get_if<host::LeaderData>(&o.data)) {
    double best = std::hypot(p.x - l->origin.x, p.y - l->origin.y);
    host::Pt from = l->origin;
    for (const host::Pt& q : l->points) {
      best = std::min(best, DistanceToSegment(p, from, q));
      from = q;
    }
    return best;
  }
  // A linear dimension inside a library's macro (a dimension chain's size) is pointed at along the line
  // between its measured points; a dimension on its own is not.
  if (const auto* d = std::get_if<host::DimensionData>(&o.data); d && o.owner && d->kind == host::DimKind::kLinear) {
    return DistanceToSegment(p, d->p1, d->p2);
  }
  return none;
}

}  // namespace

// The index is kept for every document now; a library's scope only counts.
void BeginPickIndex() { ++api::Docs().pickScopes; }

void EndPickIndex() {
  if (api::Docs().pickScopes > 0) --api::Docs().pickScopes;
}

namespace api {

void GeometryChanging(reference objectOrGroup) {
  auto& docs = Docs();
  if (!docs.pickIndexLive) return;
  if (const host::Group* g = docs.FindGroup(GroupRef(objectOrGroup))) {
    for (const host::ObjectRef o : g->objects) docs.GeometryChanged(o);
    return;
  }
  docs.GeometryChanged(ObjectRef(objectOrGroup));
}

}  // namespace api

namespace {

// The object of the views nearest to the point within the distance (both in those views' units): of
// equals the latest (the index) or the first (the scan); its distance in *best.
reference NearestIn(const host::Document* doc, const host::PickView& views, host::Pt p, double distance, bool indexed,
                    double* best) {
  reference found = 0;
  *best = distance;
  if (indexed && std::isfinite(distance) && distance >= 0) {
    // The index's candidates, taken as the scan would: the nearest, and of equals the latest. A far
    // reach is looked at in widening squares: whatever lies within a square's half side of the point
    // is among its candidates, so the nearest found within it is the nearest of all.
    const host::PickIndex& index = host::PickIndex::For(*doc);
    for (double reach = std::min(distance, 4 * index.CellSize());; reach = std::min(distance, 4 * reach)) {
      bool all = false;
      const std::vector<host::ObjectRef> candidates = index.Near(p.x, p.y, reach, &all);
      *best = all ? distance : reach;
      std::size_t bestOrder = 0;
      for (const host::ObjectRef ref : candidates) {
        const host::ObjectPlace at = api::Docs().Locate(ref);
        const host::Object* o = at.object;
        if (!o || at.document != doc || at.group || !views.Holds(o->view)) continue;
        const double d = DistanceTo(*o, p);
        if (!(d <= *best)) continue;
        const std::size_t order = doc->objects.OrderOf(*o);
        if (d < *best || found == 0 || order > bestOrder) {
          *best = d;
          bestOrder = order;
          found = ref.value();
        }
      }
      if (found || all || reach >= distance) break;
    }
  } else {
    for (const auto& o : doc->objects) {
      if (!views.Holds(o.view)) continue;
      const double d = DistanceTo(o, p);
      if (d <= *best) {
        *best = d;
        found = o.ref.value();
      }
    }
  }
  return found;
}

reference NearestObject(double x, double y, double distance, bool indexed) {
  const host::Document* doc = api::Docs().Active();
  if (!doc) return 0;
  // The point is picked on the sheet: each view is looked at where the point lies in it, and the
  // nearest there on the sheet wins; of equals, the current view's (it is looked at first).
  reference found = 0;
  double best = distance;
  for (const host::PickView& views : host::PickViews(*doc)) {
    double d = 0;
    const reference near = NearestIn(doc, views, views.carry.Point({x, y}), best * views.lengthIn, indexed, &d);
    if (near && (!found || d / views.lengthIn < best)) {
      found = near;
      best = d / views.lengthIn;
    }
  }
  // A part of a macro object answers for the macro it belongs to (the outermost one).
  for (const host::Object* o = found ? api::Docs().FindObject(api::ObjectRef(found)) : nullptr; o && o->owner;) {
    const host::Object* up = api::Docs().FindObject(o->owner);
    if (!up) break;
    found = up->ref.value();
    o = up;
  }
  return found;
}

}  // namespace

reference FindObjectNear(double x, double y, double distance) { return NearestObject(x, y, distance, true); }

std::vector<reference> ObjectsNear(double x, double y, double distance) {
  std::vector<reference> out;
  const host::Document* doc = api::Docs().Active();
  if (!doc || !std::isfinite(distance) || distance < 0) return out;
  std::vector<host::ObjectRef> seen;
  for (const host::ObjectRef ref : host::PickIndex::For(*doc).Near(x, y, distance)) {
    const host::ObjectPlace at = api::Docs().Locate(ref);
    if (!at.object || at.document != doc || at.group) continue;
    for (const host::Object* o = at.object; o;) {
      seen.push_back(o->ref);
      o = o->owner ? api::Docs().FindObject(o->owner) : nullptr;
    }
  }
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  out.reserve(seen.size());
  for (const host::ObjectRef r : seen) out.push_back(r.value());
  return out;
}

}  // namespace dt

namespace host {

dt::reference FindObjectNearByScan(double x, double y, double distance) {
  return dt::NearestObject(x, y, distance, false);
}

}  // namespace host

namespace dt {

double PickAperture() {
  constexpr double kPaperAperture = 2.0;
  const host::Document* doc = api::Docs().Active();
  if (!doc) return kPaperAperture;
  for (const auto& v : doc->views) {
    if (v.ref == doc->currentView && v.scale > 0) return kPaperAperture / v.scale;
  }
  return kPaperAperture;
}

reference ObjectView(reference object) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(object));
  return o ? o->view.value() : 0;
}

bool ObjectPoints(reference object, std::vector<MathPoint>& points) {
  points.clear();
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(object));
  if (!o) return false;
  if (const auto* s = std::get_if<host::SegmentData>(&o->data)) {
    points = {{s->a.x, s->a.y}, {s->b.x, s->b.y}};
  } else if (const auto* c = std::get_if<host::CurveData>(&o->data)) {
    for (const auto& p : c->points) points.push_back({p.x, p.y});
  } else if (const auto* pt = std::get_if<host::PointData>(&o->data)) {
    points = {{pt->p.x, pt->p.y}};
  } else {
    return false;
  }
  return true;
}

}  // namespace dt
