/*
 * Fits a rectangle to a contour by turning it in whole degrees and comparing bounding boxes, and
 * tests points against such a rectangle. FitRoomRectangle handles the contour only through Rotate
 * and Measure, so vertex lists and host objects go through the same search.
 */
#include "dadezuvo/rooms/room_rectangle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dadezuvo {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

double Perimeter(const Gabarit& g) { return 2 * ((g.x2 - g.x1) + (g.y2 - g.y1)); }

void RotateAbout(double& x, double& y, double cx, double cy, double degrees) {
  const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  const double dx = x - cx, dy = y - cy;
  x = cx + dx * c - dy * s;
  y = cy + dx * s + dy * c;
}

// The foot of the perpendicular from p on the line a→b.
void Foot(double px, double py, double ax, double ay, double bx, double by, double& fx, double& fy) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  // When both ends coincide the line has no direction, and t = 0 puts the foot on that point
  // instead of dividing by zero. t is not clamped, so a foot may lie beyond either end.
  const double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
  fx = ax + t * dx;
  fy = ay + t * dy;
}

}  // namespace

void PointContour::Rotate(double cx, double cy, double degrees) {
  for (Point& p : points_) RotateAbout(p.x, p.y, cx, cy, degrees);
}

Gabarit PointContour::Measure() const {
  if (points_.empty()) return {};
  Gabarit g{points_[0].x, points_[0].y, points_[0].x, points_[0].y};
  for (const Point& p : points_) {
    g.x1 = std::min(g.x1, p.x);
    g.y1 = std::min(g.y1, p.y);
    g.x2 = std::max(g.x2, p.x);
    g.y2 = std::max(g.y2, p.y);
  }
  return g;
}

RoomRectangle FitRoomRectangle(ITurnableContour& contour) {
  const Gabarit start = contour.Measure();
  const double cx = start.x1 + (start.x2 - start.x1) / 2;
  const double cy = start.y1 + (start.y2 - start.y1) / 2;
  int best = 0;
  double minPerimeter = Perimeter(start);
  for (int i = 1; i <= 90; ++i) {
    contour.Rotate(cx, cy, 1);
    const double p = Perimeter(contour.Measure());
    if (p < minPerimeter) {
      minPerimeter = p;
      best = i;
    }
  }
  // The contour stands turned by 90°: turning by −90 − β leaves it turned by −β, its sides along the axes.
  const double beta = 90 - best;
  // A 6000 by 4000 room whose long side points at 30° fits best after 60 turns, so beta is 30. The
  // contour then stands at −30° with its long side along x, and the turn by beta after measuring
  // puts it back.
  contour.Rotate(cx, cy, -90 - beta);
  const Gabarit turned = contour.Measure();
  contour.Rotate(cx, cy, beta);

  RoomRectangle r;
  r.x = turned.x1;
  r.y = turned.y1;
  RotateAbout(r.x, r.y, cx, cy, beta);
  r.angle = beta;
  r.length = turned.x2 - turned.x1;
  r.width = turned.y2 - turned.y1;
  // The longer side is the one at beta + 90. The corner moves to its far end before the swap,
  // while r.width still holds that side. An upright 6000 by 4000 room has best 0 and beta 90, is
  // measured as 4000 by 6000, and ends with angle 0 at its lower left corner.
  if (r.length < r.width) {
    r.x += r.width * std::cos((beta + 90) * kDegree);
    r.y += r.width * std::sin((beta + 90) * kDegree);
    std::swap(r.length, r.width);
    r.angle = beta - 90;
  }
  return r;
}

PointInRoom IsPointInRoom(double px, double py, double cornerX, double cornerY, double lengthEndX, double lengthEndY,
                          double widthEndX, double widthEndY, double length, double width) {
  double f1x, f1y, f2x, f2y;
  Foot(px, py, cornerX, cornerY, lengthEndX, lengthEndY, f1x, f1y);
  Foot(px, py, cornerX, cornerY, widthEndX, widthEndY, f2x, f2y);
  PointInRoom result;
  result.alongLength = std::hypot(f1x - cornerX, f1y - cornerY);
  result.alongWidth = std::hypot(f2x - cornerX, f2y - cornerY);
  // A foot lies on the side only if it is within the side's length of both ends. With length 6000,
  // a foot 1000 behind the corner is 7000 from the other end and fails. Points on the edges count
  // as inside.
  result.inside = result.alongLength <= length && std::hypot(f1x - lengthEndX, f1y - lengthEndY) <= length &&
                  result.alongWidth <= width && std::hypot(f2x - widthEndX, f2y - widthEndY) <= width;
  return result;
}

}  // namespace dadezuvo
