/*
 * Passes plain coordinates to the geometry library for rotation and segment-circle intersection.
 */
#include "geometry/angles.h"
#include "geometry/intersect.h"
#include "hostapi/point_geometry.h"

namespace dt {

void Rotate(double& x, double& y, double xc, double yc, double angle) {
  const geom::Point p = geom::Rotate({x, y}, {xc, yc}, angle);
  x = p.x;
  y = p.y;
}

int IntersectLinSCir(double x1, double y1, double x2, double y2, double xc, double yc, double radius,
                     MathPoint points[2]) {
  // The result is the number of entries filled from the front of points; later entries stay
  // untouched.
  int n = 0;
  for (const geom::Point& p : geom::IntersectSegmentCircle(geom::Segment{{x1, y1}, {x2, y2}}, geom::Circle{{xc, yc}, radius}))
    points[n++] = {p.x, p.y};
  return n;
}

}  // namespace dt
