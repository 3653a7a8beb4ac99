#pragma once

#include <utility>
#include <vector>

namespace host {

// Crossing points of the mathematics object's curve calls: circles by centre and radius, segments by
// their ends. A tangent gives one point.
std::vector<std::pair<double, double>> CircleCircleCrossings(double x1, double y1, double r1, double x2, double y2,
                                                             double r2);
std::vector<std::pair<double, double>> SegmentCircleCrossings(double x1, double y1, double x2, double y2, double xc,
                                                              double yc, double r);
// Whether the point (on the circle) lies on the arc from `from` to `to` (degrees) run in `dir`.
bool OnArc(double xc, double yc, double from, double to, int dir, double x, double y);

}  // namespace host
