/*
 * Reads the direction of a line-like object so that a layout can be set along it. LineObjectAngle
 * checks the document and the host, lets LineOf read the object's parameters or, for a macro,
 * those of its parts, and folds the angle found through LineDirection. LineOf answers the raw
 * angle and the distance from the cursor; the distance decides only between the parts of a macro.
 */
#include "distribu/process/line_angle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "appbase/binding/host_binding.h"
#include "appbase/host/param_values.h"
#include "hostapi/automation_params.h"
#include "libkit/plane_geometry.h"
#include "distribu/layout/object_walks.h"
#include "distribu/process/cursor_com.h"

namespace distribu {
namespace {

namespace param = dt::automation::param;

// Kept just short of 180, so that a direction a rounding error below the half turn folds to about
// 0, like 180 itself.
constexpr double kHalfTurn = 179.99999;

// The angle of a segment, an infinite line or a rectangle and how far it lies from (x, y); false for
// another kind.
bool LineOf(dt::reference object, double x, double y, double& angle, double& distance) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const int kind = document->ObjectType(object);
  if (kind == dt::LINESEG_OBJ) {
    const auto segment = host->NewParamStruct(param::kSegmentParams);
    if (!segment || !document->ReadParams(object, *segment, -1)) return false;
    const double x1 = appbase::RealOf(segment->Property(1)), y1 = appbase::RealOf(segment->Property(2));
    const double x2 = appbase::RealOf(segment->Property(3)), y2 = appbase::RealOf(segment->Property(4));
    const appbase::MathDriver& math = appbase::GetMath2D();
    // The atan2 fallback gives -180 to 180 degrees; LineDirection later turns the negative values.
    angle = math ? math->LineAngle(x1, y1, x2, y2) : std::atan2(y2 - y1, x2 - x1) * 180.0 / M_PI;
    distance = libkit::DistanceToSegment(x, y, x1, y1, x2, y2);
    return true;
  }
  if (kind == dt::RECTANGLE_OBJ) {
    const auto rectangle = host->NewParamStruct(param::kRectangle);
    if (!rectangle || !document->ReadParams(object, *rectangle, -1)) return false;
    const double cx = appbase::RealOf(rectangle->Property(1)), cy = appbase::RealOf(rectangle->Property(2));
    angle = appbase::RealOf(rectangle->Property(3));
    const double h = appbase::RealOf(rectangle->Property(4)), w = appbase::RealOf(rectangle->Property(5));
    const double a = angle * M_PI / 180.0, c = std::cos(a), sn = std::sin(a);
    // Corners in the rectangle's own frame, in order round it, w along its angle and h across.
    // With w 200, h 100 and angle 90 the second corner lies at (cx, cy + 200) and the third at (cx
    // - 100, cy + 200).
    const double ux[] = {0, w, w, 0}, vy[] = {0, 0, h, h};
    distance = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      const double side = libkit::DistanceToSegment(x, y, cx + ux[i] * c - vy[i] * sn, cy + ux[i] * sn + vy[i] * c,
                                                    cx + ux[j] * c - vy[j] * sn, cy + ux[j] * sn + vy[j] * c);
      distance = std::min(distance, side);
    }
    return true;
  }
  if (kind == dt::AUXLINE_OBJ) {
    const auto line = host->NewParamStruct(param::kAuxLineParams);
    if (!line || !document->ReadParams(object, *line, -1)) return false;
    const double px = appbase::RealOf(line->Property(2)), py = appbase::RealOf(line->Property(3));
    angle = appbase::RealOf(line->Property(4));
    const double a = angle * M_PI / 180.0;
    // The offset from (px, py) is projected on the line's normal: for a line through (0, 0) at
    // angle 0, the point (5, 3) is 3 away.
    distance = std::fabs(-(x - px) * std::sin(a) + (y - py) * std::cos(a));
    return true;
  }
  return false;
}

}  // namespace

// For instance -30 becomes 330 and then 150, and 450 becomes 90.
double LineDirection(double angle) {
  if (std::fabs(angle) > 360.0) angle = std::fmod(angle, 360.0);
  if (angle < 0) angle += 360.0;
  return angle > kHalfTurn ? angle - 180.0 : angle;
}

bool LineObjectAngle(dt::reference object, double x, double y, double& angle) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document || !appbase::GetDraftonObject() || object == 0) return false;
  double found = 0, distance = 0;
  if (document->ObjectType(object) == dt::MACRO_OBJ) {
    // The host keeps a macro's parts in the document's frame: the nearest line part answers.
    double nearest = kPickRadius;
    bool any = false;
    for (const dt::reference part : ObjectsOfKind(document, object, 0)) {
      double a = 0, d = 0;
      // Starting from the pick radius drops parts farther off; at equal distances the later part
      // wins.
      if (LineOf(part, x, y, a, d) && d <= nearest) {
        nearest = d;
        found = a;
        any = true;
      }
    }
    if (!any) return false;
  } else if (!LineOf(object, x, y, found, distance)) {
    return false;
  }
  // The caller's angle is written only on success.
  angle = LineDirection(found);
  return true;
}

}  // namespace distribu
