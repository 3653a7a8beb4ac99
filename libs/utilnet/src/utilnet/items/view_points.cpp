/*
 * Maps a plane point between views by way of the sheet: one view's frame takes it out, the other's
 * brings it in. A view without a readable frame gets the identity.
 */
#include "utilnet/items/view_points.h"

#include <cmath>
#include <numbers>

#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/records.h"

namespace utilnet {

namespace {

struct ViewFrame {
  coord origin;
  double scale = 1;
  double angle = 0;  // radians
};

ViewFrame FrameOf(dt::reference view) {
  ViewFrame f;
  dt::ViewRecord record{};
  // A scale of zero or less also keeps the identity, so the division by b.scale in PointInView
  // stays defined.
  if (view != 0 && dt::GetViewParam(view, record) && record.scale > 0) {
    f.origin = {record.x, record.y};
    f.scale = record.scale;
    f.angle = record.angle * std::numbers::pi / 180;
  }
  return f;
}

}  // namespace

coord PointInView(const coord& p, dt::reference from, dt::reference to) {
  if (from == to) return p;
  const ViewFrame a = FrameOf(from), b = FrameOf(to);
  const double ca = std::cos(a.angle), sa = std::sin(a.angle);
  const coord sheet{a.origin.x + a.scale * (p.x * ca - p.y * sa), a.origin.y + a.scale * (p.x * sa + p.y * ca)};
  const double cb = std::cos(b.angle), sb = std::sin(b.angle);
  const coord d = sheet - b.origin;
  // With origin (10, 0), scale 2 and no turn, sheet point (14, 6) gives (2, 3).
  return {(d.x * cb + d.y * sb) / b.scale, (-d.x * sb + d.y * cb) / b.scale};
}

coord PointInViewOf(dt::reference object, const coord& p) {
  return PointInView(p, dt::CurrentView(), dt::ObjectView(object));
}

}  // namespace utilnet
