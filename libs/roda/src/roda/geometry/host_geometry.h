#pragma once

#include <string>

#include "roda/geometry/plan_point.h"

namespace roda {

// Plane services of the host's mathematics object; angles in radians here, degrees at the host.
// The foot of the perpendicular from p on the line through a and b; (0, 0) when the host gives none.
PlanPoint PointOnLine(const PlanPoint& p, const PlanPoint& a, const PlanPoint& b);
// The crossings of two arcs, and of a segment and an arc: their number; the first in p, the second
// in q.
int ArcArcIntersections(const PlanPoint& c1, double r1, double from1, double to1, int dir1, const PlanPoint& c2,
                        double r2, double from2, double to2, int dir2, PlanPoint& p, PlanPoint& q);
int LineArcIntersections(const PlanPoint& p1, const PlanPoint& p2, const PlanPoint& c, double r, double from,
                         double to, int dir, PlanPoint& p, PlanPoint& q);

// The string-table text with "%1" replaced by the argument, in an OK box.
void MessageWithArgument(int stringId, const std::string& argument);

}  // namespace roda
