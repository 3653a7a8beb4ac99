#include "geometry/object_frames.h"

#include <algorithm>
#include <cmath>

namespace appbase {
namespace {

constexpr double kSkippedAmount = 0.001;
constexpr double kSameAngle = 0.1;
constexpr double kSquareTolerance = 0.1;
constexpr int kInnerPoints = 9;
constexpr int kCentre = 9;
constexpr int kOuterCorner = 10;

void Round(PointRec* points, int from, double angle, double hx, double hy) {
  int index = from;
  for (const auto& [direction, length] : {std::pair{angle, hx}, {angle, hx}, {angle + 90, hy}, {angle + 90, hy},
                                          {angle - 180, hx}, {angle - 180, hx}, {angle - 90, hy}, {angle - 90, hy}})
    AppendPolarPoint(points, direction, length, index);
}

}  // namespace

void OffsetPoint(const DocumentDriver& document, double x, double y, double angle, double along, double across,
                 double& outX, double& outY) {
  outX = x;
  outY = y;
  if (!document) return;
  if (std::fabs(along) > kSkippedAmount) document->PointAlong(outX, outY, along < 0 ? angle + 180 : angle, std::fabs(along));
  if (std::fabs(across) > kSkippedAmount)
    document->PointAlong(outX, outY, across < 0 ? angle + 270 : angle + 90, std::fabs(across));
}

bool SameAngle(double& angle1, double& angle2) {
  for (double* a : {&angle1, &angle2}) {
    if (std::fabs(360.0 - std::fabs(*a)) < kSameAngle) *a = 0;
  }
  return std::fabs(angle1 - angle2) < kSameAngle;
}

bool ComputeGabaritPoints(double marginX, double marginY, double multiplier, bool relative, bool square, double x,
                          double y, double angle, double width, double height, double& outerX, double& outerY,
                          double& outerWidth, double& outerHeight, PointRec* points, int count, bool measured) {
  if (!measured || !points || count <= 0 || count < kInnerPoints) return false;
  const double hx = width / 2, hy = height / 2;
  points[0] = {x, y};
  if (count > kCentre) {
    PolarPointRec(x, y, angle, hx, points[kCentre]);
    PolarPointRec(points[kCentre].x, points[kCentre].y, angle + 90, hy, points[kCentre]);
  }
  Round(points, 0, angle, hx, hy);
  if (count > kOuterCorner + 8) {
    double mx = relative ? marginX * hx : marginX;
    double my = relative ? marginY * hy : marginY;
    if (square && std::fabs(mx - my) > kSquareTolerance) mx = my = std::min(mx, my);
    const double k = multiplier;
    PolarPointRec(points[1].x, points[1].y, angle - 90, k * my, points[kOuterCorner + 1]);
    const double ohx = hx + k * mx, ohy = hy + k * my;
    PolarPointRec(points[kOuterCorner + 1].x, points[kOuterCorner + 1].y, angle - 180, ohx, points[kOuterCorner]);
    outerX = points[kOuterCorner].x;
    outerY = points[kOuterCorner].y;
    outerWidth = 2 * ohx;
    outerHeight = 2 * ohy;
    Round(points, kOuterCorner, angle, ohx, ohy);
    points[kOuterCorner + 8] = points[kOuterCorner];
  }
  points[8] = points[0];
  return true;
}

}  // namespace appbase
