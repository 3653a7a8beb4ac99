/*
 * Wraps the host's plane mathematics for the rest of the library, and shows a formatted warning
 * through the same host binding. The geometry calls pass through Bound first, which binds the
 * mathematics object on first need. The crossing functions have the host fill a fresh point array,
 * which TakePoints copies into the caller's two points. If the host objects or the array cannot be
 * had, the result is zero crossings or the origin.
 */
#include "roda/geometry/host_geometry.h"

#include "roda/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"

namespace roda {
namespace {

namespace param = dt::automation::param;

// The points the host put into the array: the first into p, the second into q.
int TakePoints(const dt::automation::IValueArray& points, PlanPoint& p, PlanPoint& q) {
  auto& host = appbase::GetDraftonObject();
  // One parameter struct serves both reads; without it the loop is skipped and p and q keep the
  // caller's values.
  const auto point = host ? host->NewParamStruct(param::kPoint) : nullptr;
  // The count returned is the host's own, so it can exceed two although no more than two points
  // are copied.
  const int n = points.Count();
  for (int i = 0; point && i < n && i < 2; ++i) {
    // A point that cannot be read leaves its p or q as the caller passed it.
    if (!points.Read(i, *point)) continue;
    const auto x = point->Property(1), y = point->Property(2);
    PlanPoint& into = i == 0 ? p : q;
    into.Set(std::get_if<double>(&x) ? std::get<double>(x) : 0.0, std::get_if<double>(&y) ? std::get<double>(y) : 0.0);
  }
  return n;
}

bool Bound() { return appbase::GetDraftonObject() && (appbase::GetMath2D() || appbase::BindMath2D()); }

}  // namespace

PlanPoint PointOnLine(const PlanPoint& p, const PlanPoint& a, const PlanPoint& b) {
  PlanPoint foot;
  // A foot really at the origin looks the same as a failure to the caller, as both give (0, 0).
  if (!Bound() || !appbase::GetMath2D()->PointOnLine(p.x, p.y, a.x, a.y, b.x, b.y, foot.x, foot.y)) return {};
  return foot;
}

int ArcArcIntersections(const PlanPoint& c1, double r1, double from1, double to1, int dir1, const PlanPoint& c2,
                        double r2, double from2, double to2, int dir2, PlanPoint& p, PlanPoint& q) {
  if (!Bound()) return 0;
  const auto points = appbase::GetDraftonObject()->NewArray(dt::automation::kPointArray);
  if (!points) return 0;
  // Directions are narrowed to 16 bits for the host; centres and radii pass unchanged.
  appbase::GetMath2D()->ArcArcCrossings(c1.x, c1.y, r1, from1 * kRadian, to1 * kRadian, static_cast<std::int16_t>(dir1),
                                        c2.x, c2.y, r2, from2 * kRadian, to2 * kRadian,
                                        static_cast<std::int16_t>(dir2), *points);
  return TakePoints(*points, p, q);
}

int LineArcIntersections(const PlanPoint& p1, const PlanPoint& p2, const PlanPoint& c, double r, double from,
                         double to, int dir, PlanPoint& p, PlanPoint& q) {
  if (!Bound()) return 0;
  const auto points = appbase::GetDraftonObject()->NewArray(dt::automation::kPointArray);
  if (!points) return 0;
  appbase::GetMath2D()->LineArcCrossings(p1.x, p1.y, p2.x, p2.y, c.x, c.y, r, from * kRadian, to * kRadian,
                                         static_cast<std::int16_t>(dir), *points);
  return TakePoints(*points, p, q);
}

void MessageWithArgument(int stringId, const std::string& argument) {
  std::string text = LibText(stringId);
  // The first "%1" alone is replaced; a text without it is shown as it is.
  if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, argument);
  appbase::ShowWarning(text);
}

}  // namespace roda
