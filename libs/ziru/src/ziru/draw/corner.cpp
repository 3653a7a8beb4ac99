/*
 * Intersects two lines given by point and angle, optionally drawing both segments to the corner.
 */
#include <cmath>
#include <numbers>

#include "ziru/draw/canvas.h"

namespace ziru {

bool DrawCorner(Canvas* canvas, double x1, double y1, double angle1, double x2, double y2, double angle2, int style,
                double* x, double* y) {
  const double rad = std::numbers::pi / 180.0;
  const double dx1 = std::cos(angle1 * rad), dy1 = std::sin(angle1 * rad);
  const double dx2 = std::cos(angle2 * rad), dy2 = std::sin(angle2 * rad);
  // Equals the sine of the angle between the lines, so near zero means parallel.
  const double cross = dx1 * dy2 - dy1 * dx2;
  if (std::fabs(cross) < 1e-12) return false;  // parallel: they never meet
  // Distance along the first line: (0, 0) at 0° and (10, -5) at 90° give t = 10, corner (10, 0).
  const double t = ((x2 - x1) * dy2 - (y2 - y1) * dx2) / cross;
  const Pt corner{x1 + t * dx1, y1 + t * dy1};
  if (style != kCornerOnly && canvas != nullptr) {
    canvas->Line({x1, y1}, corner, style);
    canvas->Line({x2, y2}, corner, style);
  }
  if (x) *x = corner.x;
  if (y) *y = corner.y;
  return true;
}

}  // namespace ziru
