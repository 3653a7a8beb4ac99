/*
 * Exposes the geometry library through plain numbers and MathPoint values. Each call packs its
 * coordinates into geom types, lets geom do the calculation and unpacks the result, so no state is
 * kept and no document is needed. A line is passed as a point on it and an angle. Results that may
 * not exist come back as a bool or a count, with the points in the caller's storage.
 */
#include <cmath>

#include "geometry/angles.h"
#include "geometry/distance.h"
#include "geometry/fillet.h"
#include "geometry/intersect.h"
#include "geometry/tangent.h"
#include "hostapi/geometry.h"

namespace dt {
namespace {

geom::Point P(double x, double y) { return {x, y}; }
MathPoint M(geom::Point p) { return {p.x, p.y}; }

// Writes from index 0 and returns how many were written; entries past that count keep their old
// contents. The loop has no bound of its own, so the found set must not exceed the two slots.
template <typename S>
int CopyPoints(const S& found, MathPoint points[2]) {
  int n = 0;
  for (const auto& p : found) points[n++] = M(p);
  return n;
}

}  // namespace

double SinD(double angle) { return geom::SinD(angle); }
double CosD(double angle) { return geom::CosD(angle); }
double TanD(double angle) { return geom::TanD(angle); }
double AtanD(double value) { return geom::AtanD(value); }
double Atan2D(double y, double x) { return geom::Atan2D(y, x); }

double AngleOf(double x1, double y1, double x2, double y2) { return geom::DirectionAngle(P(x1, y1), P(x2, y2)); }

double DistancePntPnt(double x1, double y1, double x2, double y2) {
  return geom::DistancePointPoint(P(x1, y1), P(x2, y2));
}

double DistancePntLine(double x, double y, double lx, double ly, double angle) {
  return geom::DistancePointLine(P(x, y), geom::Line{P(lx, ly), angle});
}

MathPoint PerpendicularFoot(double x, double y, double lx, double ly, double angle) {
  return M(geom::FootOnLine(P(x, y), geom::Line{P(lx, ly), angle}));
}

MathPoint MovePoint(double x, double y, double angle, double length) {
  return M(geom::MovePoint(P(x, y), angle, length));
}

// The output point is assigned only when an intersection exists, so on false it still holds the
// caller's value.
bool IntersectLinLin(double x1, double y1, double angle1, double x2, double y2, double angle2, MathPoint& point) {
  const auto p = geom::IntersectLines(geom::Line{P(x1, y1), angle1}, geom::Line{P(x2, y2), angle2});
  if (!p) return false;
  point = M(*p);
  return true;
}

bool IntersectSegSeg(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     MathPoint& point) {
  const auto p = geom::IntersectSegments(geom::Segment{P(x1, y1), P(x2, y2)}, geom::Segment{P(x3, y3), P(x4, y4)});
  if (!p) return false;
  point = M(*p);
  return true;
}

int IntersectCirLin(double xc, double yc, double radius, double x, double y, double angle, MathPoint points[2]) {
  // The circle comes first in this interface, while geom expects the line first.
  return CopyPoints(geom::IntersectLineCircle(geom::Line{P(x, y), angle}, geom::Circle{P(xc, yc), radius}), points);
}

int IntersectCirCir(double x1, double y1, double r1, double x2, double y2, double r2, MathPoint points[2]) {
  return CopyPoints(geom::IntersectCircles(geom::Circle{P(x1, y1), r1}, geom::Circle{P(x2, y2), r2}), points);
}

int TanLinePointCircle(double x, double y, double xc, double yc, double radius, MathPoint points[2]) {
  return CopyPoints(geom::TangentPoints(P(x, y), geom::Circle{P(xc, yc), radius}), points);
}

int CouplingLineLine(double x1, double y1, double angle1, double x2, double y2, double angle2, double radius,
                     Coupling couplings[4]) {
  const auto found = geom::FilletLines(geom::Line{P(x1, y1), angle1}, geom::Line{P(x2, y2), angle2}, radius);
  int n = 0;
  // Each solution holds the fillet's centre and its contact points on the first and second line,
  // in the order the lines were passed. The caller provides room for four.
  for (const auto& f : found) couplings[n++] = {M(f.centre), M(f.onFirst), M(f.onSecond)};
  return n;
}

}  // namespace dt
