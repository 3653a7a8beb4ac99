#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "api_model.h"
#include "hostapi/object_picking.h"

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

// The box of what DistanceTo measures; false for an object measured everywhere (an auxiliary line)
// or nowhere.
bool PickBox(const host::Object& o, double& x0, double& y0, double& x1, double& y1, bool& everywhere) {
  everywhere = false;
  x0 = y0 = std::numeric_limits<double>::infinity();
  x1 = y1 = -x0;
  const auto add = [&](host::Pt p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  };
  if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
    add(s->a), add(s->b);
  } else if (const auto* c = std::get_if<host::CircleData>(&o.data)) {
    add({c->c.x - c->r, c->c.y - c->r}), add({c->c.x + c->r, c->c.y + c->r});
  } else if (const auto* a = std::get_if<host::ArcData>(&o.data)) {
    add({a->c.x - a->r, a->c.y - a->r}), add({a->c.x + a->r, a->c.y + a->r});  // the whole circle is measured
  } else if (const auto* pt = std::get_if<host::PointData>(&o.data)) {
    add(pt->p);
  } else if (std::get_if<host::AuxLineData>(&o.data)) {
    everywhere = true;
  } else if (const auto* k = std::get_if<host::CurveData>(&o.data)) {
    for (const host::Pt& p : k->points) add(p);
  } else if (const auto* l = std::get_if<host::LeaderData>(&o.data)) {
    add(l->origin);
    for (const host::Pt& p : l->points) add(p);
  } else if (const auto* d = std::get_if<host::DimensionData>(&o.data); d && o.owner && d->kind == host::DimKind::kLinear) {
    add(d->p1), add(d->p2);
  }
  return !everywhere && x0 <= x1 && std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
}

// A uniform grid over the boxes of one document's objects.
class PickGrid {
 public:
  bool ValidFor(const host::Document& doc) const {
    return built_ && doc_ == doc.ref && changes_ == api::Docs().geometryChanges;
  }
  void Build(const host::Document& doc) {
    cells_.clear();
    everywhere_.clear();
    doc_ = doc.ref;
    changes_ = api::Docs().geometryChanges;
    api::Docs().addedWhilePicking.clear();
    // A cell of about the objects' mean size: few cells per object, few objects per cell.
    double sum = 0;
    std::size_t n = 0;
    for (const auto& o : doc.objects) {
      double x0, y0, x1, y1;
      bool all;
      if (PickBox(o, x0, y0, x1, y1, all)) sum += std::max(x1 - x0, y1 - y0), ++n;
    }
    cell_ = n > 0 && sum > 0 ? std::max(sum / static_cast<double>(n), 1e-3) : 1.0;
    for (const auto& o : doc.objects) Insert(o);
    built_ = true;
  }
  // Takes in the objects added to the document since the grid was made or last synced.
  void Sync(const host::Document& doc) {
    auto& added = api::Docs().addedWhilePicking;
    for (const host::ObjectRef r : added)
      if (const host::ObjectPlace at = api::Docs().Locate(r); at.object && at.document == &doc && !at.group)
        Insert(*at.object);
    added.clear();
  }
  template <typename Visit>
  void Near(double x, double y, double r, Visit visit) const {
    const long long ix0 = Cell(x - r), ix1 = Cell(x + r), iy0 = Cell(y - r), iy1 = Cell(y + r);
    std::vector<host::ObjectRef> seen;
    for (long long ix = ix0; ix <= ix1; ++ix) {
      for (long long iy = iy0; iy <= iy1; ++iy) {
        const auto it = cells_.find(Key(ix, iy));
        if (it == cells_.end()) continue;
        seen.insert(seen.end(), it->second.begin(), it->second.end());
      }
    }
    seen.insert(seen.end(), everywhere_.begin(), everywhere_.end());
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    for (const host::ObjectRef ref : seen) visit(ref);
  }
  void Forget() { built_ = false; }

 private:
  static constexpr long long kPickMaxCells = 4096;  // an object larger is looked at everywhere
  long long Cell(double v) const { return static_cast<long long>(std::floor(v / cell_)); }
  static std::uint64_t Key(long long ix, long long iy) {
    return (static_cast<std::uint64_t>(ix) << 32) ^ (static_cast<std::uint64_t>(iy) & 0xFFFFFFFFu);
  }
  void Insert(const host::Object& o) {
    double x0, y0, x1, y1;
    bool all;
    if (!PickBox(o, x0, y0, x1, y1, all)) {
      if (all) everywhere_.push_back(o.ref);
      return;
    }
    const long long ix0 = Cell(x0), ix1 = Cell(x1), iy0 = Cell(y0), iy1 = Cell(y1);
    if ((ix1 - ix0 + 1) * (iy1 - iy0 + 1) > kPickMaxCells) {
      everywhere_.push_back(o.ref);
      return;
    }
    for (long long ix = ix0; ix <= ix1; ++ix)
      for (long long iy = iy0; iy <= iy1; ++iy) cells_[Key(ix, iy)].push_back(o.ref);
  }

  bool built_ = false;
  host::DocumentRef doc_;
  std::uint64_t changes_ = 0;
  double cell_ = 1;
  std::unordered_map<std::uint64_t, std::vector<host::ObjectRef>> cells_;
  std::vector<host::ObjectRef> everywhere_;
};

PickGrid& ThePickGrid() {
  static PickGrid grid;
  return grid;
}

}  // namespace

void BeginPickIndex() {
  if (api::Docs().pickScopes++ == 0) {
    api::Docs().addedWhilePicking.clear();
    ThePickGrid().Forget();
  }
}

void EndPickIndex() {
  if (api::Docs().pickScopes == 0) return;
  if (--api::Docs().pickScopes == 0) {
    api::Docs().addedWhilePicking.clear();
    ThePickGrid().Forget();
  }
}

reference FindObjectNear(double x, double y, double distance) {
  const host::Document* doc = api::Docs().Active();
  if (!doc) return 0;
  // Objects of active views (state 0) lying on the current view's placement can be pointed at too.
  const host::View* current = nullptr;
  for (const auto& v : doc->views) {
    if (v.ref == doc->currentView) current = &v;
  }
  std::vector<host::ViewRef> views{doc->currentView};
  for (const auto& v : doc->views) {
    if (current && v.ref != doc->currentView && v.state == 0 && v.x == current->x && v.y == current->y &&
        v.scale == current->scale && v.angle == current->angle)
      views.push_back(v.ref);
  }
  reference found = 0;
  double best = distance;
  if (api::Docs().pickScopes > 0 && std::isfinite(distance) && distance >= 0) {
    // The index's candidates, taken as the scan would: the nearest, and of equals the latest.
    PickGrid& grid = ThePickGrid();
    if (!grid.ValidFor(*doc)) grid.Build(*doc);
    else grid.Sync(*doc);
    std::size_t bestOrder = 0;
    grid.Near(x, y, distance, [&](host::ObjectRef ref) {
      const host::ObjectPlace at = api::Docs().Locate(ref);
      const host::Object* o = at.object;
      if (!o || at.document != doc || at.group) return;
      if (std::find(views.begin(), views.end(), o->view) == views.end()) return;
      const double d = DistanceTo(*o, {x, y});
      if (!(d <= best)) return;
      const std::size_t order = doc->objects.OrderOf(*o);
      if (d < best || found == 0 || order > bestOrder) {
        best = d;
        bestOrder = order;
        found = ref.value();
      }
    });
  } else {
    for (const auto& o : doc->objects) {
      if (std::find(views.begin(), views.end(), o.view) == views.end()) continue;
      const double d = DistanceTo(o, {x, y});
      if (d <= best) {
        best = d;
        found = o.ref.value();
      }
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
