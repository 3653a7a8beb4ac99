#pragma once

#include <string>
#include <vector>

#include "roda/geometry/plan_point.h"

namespace roda {

// Straight-line geometry with the library's tolerance (0.0005); comparisons are strict.
bool LineCoefficients(const PlanPoint& p1, const PlanPoint& p2, double& a, double& b, double& c);
int LineIntersection(const PlanPoint& p1, const PlanPoint& p2, const PlanPoint& q1, const PlanPoint& q2,
                     PlanPoint& out);
// c between a and b (either order), each end taken within the tolerance.
bool Between(double a, double b, double c);
bool InBox(const PlanPoint& p, const PlanPoint& q, const PlanPoint& r);
int SegmentIntersection(const PlanPoint& p1, const PlanPoint& p2, const PlanPoint& q1, const PlanPoint& q2,
                        PlanPoint& out);
// Lines through p and q in the directions a1 and a2 (radians).
int RayIntersection(const PlanPoint& p, double a1, const PlanPoint& q, double a2, PlanPoint& out);
bool PolygonsCross(const std::vector<PlanPoint>& p, const std::vector<PlanPoint>& q);

// Removes white space at both ends; true when something is left.
bool IsNotEmptyTrimmed(std::string& text);

}  // namespace roda
