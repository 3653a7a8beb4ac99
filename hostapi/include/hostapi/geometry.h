#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/records.h"

// Geometry helpers of the host; they draw nothing. Angles in degrees. Where a call finds several
// solutions, the order is given beside it.

namespace dt {

DT_API double SinD(double angle);
DT_API double CosD(double angle);
DT_API double TanD(double angle);
DT_API double AtanD(double value);
DT_API double Atan2D(double y, double x);
DT_API double AngleOf(double x1, double y1, double x2, double y2);  // direction in [0, 360)
DT_API double DistancePntPnt(double x1, double y1, double x2, double y2);
DT_API double DistancePntLine(double x, double y, double lx, double ly, double angle);
DT_API MathPoint PerpendicularFoot(double x, double y, double lx, double ly, double angle);
DT_API MathPoint MovePoint(double x, double y, double angle, double length);

// Lines by a point and an angle. Returns false for parallel lines.
DT_API bool IntersectLinLin(double x1, double y1, double angle1, double x2, double y2, double angle2,
                            MathPoint& point);
// Segments (bounded). Returns false when they do not meet.
DT_API bool IntersectSegSeg(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                            double y4, MathPoint& point);
// Order of two points found on a circle or an arc (here and below): the higher point first; on a
// horizontal chord the one with the greater x first.
// Circle and line: 0..2 points.
DT_API int IntersectCirLin(double xc, double yc, double radius, double x, double y, double angle,
                           MathPoint points[2]);
// Two circles: 0..2 points, a touching pair gives one.
DT_API int IntersectCirCir(double x1, double y1, double r1, double x2, double y2, double r2,
                           MathPoint points[2]);
// A curve object (segment, arc, circle, curve, polyline) and a line: points ordered along the line's
// direction.
DT_API int IntersectCurvLin(reference curve, double x, double y, double angle, std::vector<MathPoint>& points);
// Tangent points from a point to a circle: looking from the point to the centre, the right one first.
DT_API int TanLinePointCircle(double x, double y, double xc, double yc, double radius, MathPoint points[2]);
// Fillets of two lines with a radius: up to four, with u1, u2 the lines' directions and "left" the
// counter-clockwise side of a line's own direction, in this order:
//   1. left of the first line, right of the second
//   2. right of the first, left of the second
//   3. left of both
//   4. right of both
// that is centres X + k(u1 + u2), X - k(u1 + u2), X + k(u2 - u1), X - k(u2 - u1) with X the crossing and
// k = radius / (u1 x u2). Parallel lines give none.
struct Coupling {
  MathPoint centre;
  MathPoint onFirst;
  MathPoint onSecond;
};
DT_API int CouplingLineLine(double x1, double y1, double angle1, double x2, double y2, double angle2,
                            double radius, Coupling couplings[4]);
// Length of a curve object (segment, arc, circle, curve, polyline); 0 when it has none.
DT_API double CurveLength(reference curve);
// n + 1 points dividing a curve object into n parts of equal length, from its start.
DT_API bool CurvePoints(reference curve, int n, std::vector<MathPoint>& points);
// Area enclosed by the closed contour(s) of a group's objects (arcs included); 0 when not closed.
DT_API double GroupArea(reference group);

}  // namespace dt
