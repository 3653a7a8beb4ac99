/*
 * Draws a plain tube, as two circles from the top or a half outline from the side, and supplies
 * helpers that work in degrees. Turned hands its own copies of x and y to dt::Rotate, which
 * changes them in place.
 */
#include <cmath>
#include <numbers>

#include "hostapi/point_geometry.h"
#include "manway/part/part_pen.h"

namespace manway::parts {

double AsinD(double value) { return std::asin(value) * 180.0 / std::numbers::pi; }

void DrawTube(const Pen& p, double r, double ri, double length) {
  if (p.Is(boltset::kViewTop)) {
    p.Circle(0, 0, r);
    p.Circle(0, 0, ri);
    return;
  }
  const bool section = p.Is(boltset::kViewSection);
  if (!section && !p.Is(boltset::kViewMain) && !p.Is(boltset::kViewSide)) return;
  p.L(0, 0, 0, r);
  p.L(0, r, length, r);
  p.L(length, r, length, 0);
  if (section) p.L(0, ri, length, ri);
}

MathPoint Turned(double x, double y, double xc, double yc, double angle) {
  dt::Rotate(x, y, xc, yc, angle);
  return {x, y};
}

}  // namespace manway::parts
