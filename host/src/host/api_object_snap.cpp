#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "host/api_model.h"
#include "hostapi/object_snap.h"
#include "host/pick_views.h"

namespace dt {
namespace {

constexpr double kSnapReach = 1.0;  // mm

host::Pt NearestOnSegment(host::Pt p, host::Pt a, host::Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return {a.x + t * dx, a.y + t * dy};
}

// Whether the direction (degrees) lies on the arc swept from a1 in direction dir to a2.
bool OnArc(double angle, const host::ArcData& arc) {
  const auto norm = [](double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
  };
  const double from = arc.dir >= 0 ? norm(arc.a1) : norm(arc.a2), to = arc.dir >= 0 ? norm(arc.a2) : norm(arc.a1);
  const double at = norm(angle);
  return from <= to ? at >= from && at <= to : at >= from || at <= to;
}

std::optional<host::Pt> NearestOnCircle(host::Pt p, host::Pt c, double r, const host::ArcData* arc) {
  const double dx = p.x - c.x, dy = p.y - c.y, d = std::hypot(dx, dy);
  if (d == 0 || r <= 0) return std::nullopt;
  const host::Pt onCircle{c.x + dx / d * r, c.y + dy / d * r};
  if (!arc || OnArc(std::atan2(dy, dx) * 180 / std::numbers::pi, *arc)) return onCircle;
  // Off the swept part: the nearer end.
  const auto end = [&](double a) {
    return host::Pt{c.x + r * std::cos(a * std::numbers::pi / 180), c.y + r * std::sin(a * std::numbers::pi / 180)};
  };
  const host::Pt e1 = end(arc->a1), e2 = end(arc->a2);
  return std::hypot(p.x - e1.x, p.y - e1.y) <= std::hypot(p.x - e2.x, p.y - e2.y) ? e1 : e2;
}

}  // namespace

bool SnapToObject(double& x, double& y) {
  const host::Document* doc = api::Docs().Active();
  if (!doc) return false;
  // The point is picked on the sheet: a line of another view snaps where it stands there, the nearest
  // on the sheet winning (of equals the current view's).
  double best = kSnapReach;
  std::optional<host::Pt> found;
  const std::vector<host::PickView> pickViews = host::PickViews(*doc);
  for (const host::PickView& views : pickViews) {
    const bool current = &views == &pickViews.front();
    const host::Pt p = views.carry.Point({x, y});
    const host::ViewCarry back{views.carry.to, views.carry.from, views.carry.same};
    const auto consider = [&](std::optional<host::Pt> q) {
      if (!q) return;
      const double d = std::hypot(q->x - p.x, q->y - p.y) / views.lengthIn;
      // In the current view the latest of equals, as ever; another view's only when nearer.
      if (current ? d <= best : d < best) best = d, found = current ? *q : back.Point(*q);
    };
    for (const auto& o : doc->objects) {
      if (!views.Holds(o.view)) continue;
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) consider(NearestOnSegment(p, s->a, s->b));
      if (const auto* a = std::get_if<host::ArcData>(&o.data)) consider(NearestOnCircle(p, a->c, a->r, a));
      if (const auto* c = std::get_if<host::CircleData>(&o.data)) consider(NearestOnCircle(p, c->c, c->r, nullptr));
    }
  }
  if (!found) return false;
  x = found->x, y = found->y;
  return true;
}

}  // namespace dt
