/*
 * Wraps angles, measures distances and places points by angle or along a line. The polar functions
 * take degrees and all end in PolarPoint. Where two points coincide and give no direction, a given
 * point is used instead of dividing by zero.
 */
#include "libkit/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace libkit {
namespace {

constexpr double kDegree = 0.017453292519943295;

}  // namespace

namespace {

// Brings angle into [0, turn): -30 in a turn of 360 becomes 330. NaN and infinity give 0.
double InTurn(double angle, double turn) {
  if (!std::isfinite(angle)) return 0;
  double a = std::fmod(angle, turn);
  if (a < 0) a += turn;
  // A tiny negative angle comes out at a whole turn after the addition.
  return a >= turn ? 0 : a;
}

}  // namespace

double DegreesInTurn(double degrees) { return InTurn(degrees, 360.0); }
double RadiansInTurn(double radians) { return InTurn(radians, 2 * 3.14159265358979323846); }

double Distance2D(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  // Clamping t makes a point beyond an end measure to that end: from (6, 4) to the segment (0,
  // 0)-(3, 0), t is 18/9, held to 1, and the distance is 5.
  const double t = len2 == 0 ? 0 : std::clamp(((x - x1) * dx + (y - y1) * dy) / len2, 0.0, 1.0);
  return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

void PolarPoint(double x, double y, double angle, double distance, double& outX, double& outY) {
  // A negative distance steps the opposite way: -5 at 30 degrees equals 5 at 210.
  if (distance < 0) angle += 180.0;
  const double d = std::fabs(distance);
  outX = x + d * std::cos(angle * kDegree);
  outY = y + d * std::sin(angle * kDegree);
}

void PolarPointRec(double x, double y, double angle, double distance, PointRec& out) {
  PolarPoint(x, y, angle, distance, out.x, out.y);
}

// The array must have room for points[index + 1]; index then names the new point, so repeated
// calls chain a polyline.
void AppendPolarPoint(PointRec* points, double angle, double distance, int& index) {
  PolarPointRec(points[index].x, points[index].y, angle, distance, points[index + 1]);
  ++index;
}

void PointAlongLine(double x1, double y1, double x2, double y2, PointRec& out, double distance) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (length == 0) {
    out = {x1, y1};
    return;
  }
  const double factor = distance / length;
  out = {x1 + factor * (x2 - x1), y1 + factor * (y2 - y1)};
}

void OffsetAlongLine(double x1, double y1, double x2, double y2, double x, double y, PointRec& out, double distance) {
  // The step taken straight from the direction: no detour through the first point, whose size would
  // cost the offset its low bits.
  const double length = Distance2D(x1, y1, x2, y2);
  if (length <= 0.0) {
    out = {x, y};
    return;
  }
  out = {x + distance * (x2 - x1) / length, y + distance * (y2 - y1) / length};
}

}  // namespace libkit
