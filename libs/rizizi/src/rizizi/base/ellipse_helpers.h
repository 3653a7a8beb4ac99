#pragma once

#include <vector>

#include "hostapi/records.h"

// Ellipses with axes along the coordinate axes, for the views of the transition piece and of the tee
// of type 2: points, crossings, tangents and arcs. Angles are degrees; an arc's ends are given by the
// direction from the centre to them (as the host measures the angle of a point), not by the
// ellipse's parameter.

namespace rizizi {

struct AxisEllipse {
  dt::MathPoint c{};
  double a = 0;  // semi-axis along x
  double b = 0;  // semi-axis along y
  // The point in the direction `angle` from the centre.
  dt::MathPoint AtDirection(double angle) const;
  double DirectionOf(dt::MathPoint p) const;  // [0, 360)
  bool Valid() const { return a > 0 && b > 0; }
};

// Tangent points on the ellipse seen from an outside point: none when the point is not outside.
std::vector<dt::MathPoint> TangentPoints(const AxisEllipse& e, dt::MathPoint from);

// Crossings of the ellipse with the line through p1 and p2, ordered along the line from p1.
std::vector<dt::MathPoint> CrossLine(const AxisEllipse& e, dt::MathPoint p1, dt::MathPoint p2);

// Crossings of two ellipses (up to four), found numerically along the first one.
std::vector<dt::MathPoint> CrossEllipses(const AxisEllipse& first, const AxisEllipse& second);

// The points of an arc of the ellipse from direction a1 to a2, counter-clockwise (dir > 0) or
// clockwise, at most `step` degrees of the ellipse's parameter apart.
std::vector<dt::MathPoint> EllipseArcPoints(const AxisEllipse& e, double a1, double a2, int dir, double step = 2);

// Draws the arc as a polyline through its points (a whole ellipse when a1 and a2 are 0 and 360).
dt::reference DrawEllipseArc(const AxisEllipse& e, double a1, double a2, int dir, int style);

}  // namespace rizizi
