/*
 * Reads a view's origin, scale and turn once, then converts points between view and sheet by plain
 * arithmetic. ToSheet turns, scales and shifts; FromSheet undoes this in reverse order.
 */
#include "girdex/base/view_scope.h"

#include <cmath>
#include <numbers>

#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/records.h"

namespace girdex {

ViewPlace ViewPlace::Of(dt::reference view) {
  ViewPlace p;
  dt::ViewRecord r{};
  // No view, an unreadable one or number 0 yields the default place, under which both conversions
  // leave a point unchanged.
  if (view == 0 || !dt::GetViewParam(view, r) || r.number == 0) return p;
  if (std::isfinite(r.x) && std::isfinite(r.y)) {
    p.x = r.x;
    p.y = r.y;
  }
  // Only a finite scale above zero is taken, since FromSheet divides by it.
  if (std::isfinite(r.scale) && r.scale > 0) p.scale = r.scale;
  if (std::isfinite(r.angle)) p.angle = r.angle;
  return p;
}

void ViewPlace::ToSheet(double u, double v, double& sx, double& sy) const {
  const double a = angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  // With origin (100, 50), scale 0.5 and angle 90, the point (10, 0) lands on (100, 55); FromSheet
  // takes it back to (10, 0).
  sx = x + scale * (u * c - v * s);
  sy = y + scale * (u * s + v * c);
}

void ViewPlace::FromSheet(double sx, double sy, double& u, double& v) const {
  const double a = angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  const double dx = (sx - x) / scale, dy = (sy - y) / scale;
  u = dx * c + dy * s;
  v = -dx * s + dy * c;
}

}  // namespace girdex
