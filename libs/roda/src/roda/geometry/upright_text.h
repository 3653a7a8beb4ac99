#pragma once

#include "roda/geometry/plan_point.h"

namespace roda {

// A text of the element's frame that reads upright in the document, centred on a point: where it
// starts and its angle (degrees), both in the frame. The frame is turned by its placement angle
// (degrees) and may be mirrored; a mirrored frame takes its local y the other way, so the text turns
// with the placement there instead of against it.
struct UprightText {
  PlanPoint start;
  double angle = 0;
};
UprightText UprightTextAt(const PlanPoint& centre, double width, double height, double frameAngle, bool mirrored);

}  // namespace roda
