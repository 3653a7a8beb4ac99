/*
 * Keeps at most one registration for macro object notices, with a nonzero cookie_ marking it as
 * live, and converts a notice's sheet coordinates into those of the object's own view.
 */
#include "libkit/macro_sink.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/records.h"

namespace libkit {
namespace {

// Within this of a whole quarter turn a view's axes lie along the sheet's.
constexpr double kAxesAlong = 1e-9;

}  // namespace

bool MacroSink::Advise() {
  if (cookie_ != 0) return true;
  dt::NotifyAdviseRecord record{};
  record.sinkKind = dt::kNotifyObject2D;
  record.objectType = dt::MACRO_OBJ;
  cookie_ = dt::AdviseNotify(record, static_cast<dt::IObject2DNotify*>(this));
  return cookie_ != 0;
}

void MacroSink::Unadvise() {
  if (cookie_ == 0) return;
  dt::UnadviseNotify(cookie_);
  cookie_ = 0;
}

dt::Object2DNotifyResult NoticeInViewOf(dt::reference object, const dt::Object2DNotifyResult& onSheet) {
  dt::ViewRecord view{};
  const dt::reference ref = dt::ObjectView(object);
  if (ref == 0 || !dt::GetViewParam(ref, view) || !(view.scale > 0)) return onSheet;
  if (view.x == 0 && view.y == 0 && view.scale == 1 && view.angle == 0) return onSheet;
  const double turn = -view.angle * std::numbers::pi / 180;
  const double c = std::cos(turn), s = std::sin(turn);
  // Undoes the view's scale and then its angle; a displacement needs no more, while a point first
  // loses the view's origin. With the view at (100, 50), scale 2 and angle 90, sheet point (100,
  // 70) becomes (0, 20), (0, 10), then (10, 0).
  const auto vector = [&](double& x, double& y) {
    const double vx = x / view.scale, vy = y / view.scale;
    x = vx * c - vy * s, y = vx * s + vy * c;
  };
  const auto point = [&](double& x, double& y) {
    x -= view.x, y -= view.y;
    vector(x, y);
  };
  dt::Object2DNotifyResult local = onSheet;
  switch (onSheet.type) {
    case dt::kObjectMoved: vector(local.x0, local.y0); break;
    case dt::kObjectRotated: point(local.x1, local.y1); break;
    case dt::kObjectScaled:
      point(local.x1, local.y1);
      // At 90 or 270 degrees the view's x axis lies along the sheet's y, so the two factors trade
      // places; other angles keep their order.
      if (std::fabs(s) > 1 - kAxesAlong) std::swap(local.pairX, local.pairY);
      break;
    case dt::kObjectMirrored:
      point(local.x1, local.y1);
      point(local.x0, local.y0);
      break;
    default: break;
  }
  return local;
}

}  // namespace libkit
