/*
 * Finds a direction square to a drawing element by asking the host to fill one parameter structure
 * after another until one fits the object. CurveNormalAt tries segment, ellipse, circle and arc
 * through Read, then a plan wall through IsPlanWall. The first fit sets the angle and returns its
 * kind code; when nothing fits, the angle keeps the caller's value.
 */
#include "symdoc/base/curve_normal.h"

#include <cmath>
#include <numbers>
#include <string>
#include <variant>

#include "appbase/binding/host_binding.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
// Compared with coordinate differences and distances from an axis, so it is a length in drawing
// units, not an angle.
constexpr double kAxisTolerance = 0.0001;
constexpr double kHalfPi = std::numbers::pi / 2;
constexpr double kRadiansOfDegree = std::numbers::pi / 180;
constexpr int kStatusNotFound = 39;
constexpr int kUserParamsTitle = 2, kUserParamsKind = 3;

// The host may hand a number over as a double or an integer. Any other content reads as 0, which
// is why the ellipse branch tests its axes before dividing by them.
double Real(const dt::automation::IParamStruct& s, int id) {
  const auto v = s.Property(id);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  return 0;
}

// A structure of the type filled from the object; none when the object is of another kind.
std::shared_ptr<dt::automation::IParamStruct> Read(std::int32_t object, std::int16_t type) {
  const auto& host = appbase::GetDraftonObject();
  const auto& doc = appbase::GetDocument2D();
  auto s = host->NewParamStruct(type);
  if (!s) return nullptr;
  s->Init();
  return doc->ReadParams(object, *s, -1) ? s : nullptr;
}

// Title and kind must both be present, have the expected types and match; the kind code alone
// could belong to another library's object.
bool IsPlanWall(std::int32_t object) {
  const auto& host = appbase::GetDraftonObject();
  const auto& doc = appbase::GetDocument2D();
  const auto block = host->NewParamStruct(param::kUserParams);
  if (!block) return false;
  block->Init();
  if (doc->ReadUserParams(object, *block) == 0) return false;
  const auto title = block->Property(kUserParamsTitle);
  const auto kind = block->Property(kUserParamsKind);
  const auto* t = std::get_if<std::string>(&title);
  const auto* k = std::get_if<std::int32_t>(&kind);
  return t && k && *t == kPlanLibraryTitle && *k == kPlanWallKind;
}

}  // namespace

int CurveNormalAt(Vec2* first, std::int32_t object, double x, double y, double& angle, Vec2* second) {
  const auto& host = appbase::GetDraftonObject();
  const auto& doc = appbase::GetDocument2D();
  // Must stay first: Read and IsPlanWall use the host and the document without testing them.
  if (!host || !doc || object == 0 || !doc->Exists(object)) return kNormalNone;
  if (const auto s = Read(object, param::kSegmentParams)) {
    const Vec2 a{Real(*s, 1), Real(*s, 2)}, b{Real(*s, 3), Real(*s, 4)};
    // The picked point plays no part here. Ends (0, 0) and (10, 0) give 0 + pi/2; swapping them
    // gives pi + pi/2, the same line pointing the other way. A vertical segment gives 0.
    angle = std::fabs(a.x - b.x) <= kAxisTolerance ? 0 : std::atan2(b.y - a.y, b.x - a.x) + kHalfPi;
    if (first) *first = a;
    if (second) *second = b;
    return kNormalSegment;
  }
  if (const auto s = Read(object, param::kEllipseParams)) {
    // The foot of the point on the ellipse along the line from its centre, in the ellipse's own frame.
    const double cx = Real(*s, 1), cy = Real(*s, 2), a = Real(*s, 3), b = Real(*s, 4);
    const double turn = Real(*s, 5) * kRadiansOfDegree;
    Vec2 p{x - cx, y - cy};
    RotateVector(p, -turn);
    // Tells how many times farther from the centre the point lies than the ellipse does. With a =
    // 4, b = 2 and p = (8, 0), k is 2 and the foot is (4, 0). At the centre k is 0, no direction
    // exists, and the later kinds are tried.
    const double k = a > 0 && b > 0 ? std::sqrt(p.x * p.x / (a * a) + p.y * p.y / (b * b)) : 0;
    if (k > 0) {
      const Vec2 foot{p.x / k, p.y / k};
      double t;
      if (std::fabs(foot.y) <= kAxisTolerance) {
        t = kHalfPi;
      } else if (std::fabs(foot.x) <= kAxisTolerance) {
        t = 0;
      } else {
        t = std::atan2(-foot.x * b * b, foot.y * a * a);
      }
      // t is the tangent's angle in the ellipse's frame; the quarter turn makes it the normal and
      // turn brings it back to the drawing's axes.
      angle = turn + t + kHalfPi;
      return kNormalEllipse;
    }
  }
  if (const auto s = Read(object, param::kCircleParams)) {
    angle = std::atan2(y - Real(*s, 2), x - Real(*s, 1));
    return kNormalCircle;
  }
  if (const auto s = Read(object, param::kArcParams)) {
    angle = std::atan2(y - Real(*s, 2), x - Real(*s, 1));
    return kNormalArc;
  }
  if (IsPlanWall(object)) {
    double px = 0, py = 0, degrees = 0;
    if (doc->ReadPlacement(object, px, py, degrees)) {
      angle = degrees * kRadiansOfDegree + kHalfPi;
      return kNormalWall;
    }
  }
  // Only this one result is cleared; any other stays with the host for the caller to see.
  if (host->Call15() == kStatusNotFound) host->ResetResult();
  return kNormalNone;
}

}  // namespace symdoc
