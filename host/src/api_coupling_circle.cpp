#include <algorithm>
#include <cmath>

#include "hostapi/coupling_circle.h"

namespace dt {

int CouplingLineCircle(double x, double y, double angle, double xc, double yc, double rc, double radius,
                       Coupling couplings[8]) {
  if (couplings == nullptr || !(radius > 0) || !(rc > 0)) return 0;
  const double a = angle * M_PI / 180.0;
  const double ux = std::cos(a), uy = std::sin(a);
  int count = 0;
  for (int side : {1, -1}) {
    // The line moved by the radius to this side: the fillet's centre runs along it.
    const double nx = -uy * side, ny = ux * side;
    const double px = x + nx * radius, py = y + ny * radius;
    for (double reach : {rc + radius, std::fabs(rc - radius)}) {
      if (!(reach > 0)) continue;
      // Points of the moved line at the distance `reach` from the circle's centre.
      const double fx = px - xc, fy = py - yc;
      const double b = fx * ux + fy * uy, c = fx * fx + fy * fy - reach * reach, disc = b * b - c;
      if (disc < 0) continue;
      const double root = std::sqrt(disc);
      for (double t : {-b + root, -b - root}) {
        if (count >= 8) return count;
        const double cx = px + t * ux, cy = py + t * uy;
        const double d = std::hypot(cx - xc, cy - yc);
        if (d == 0) continue;
        // Touching from outside, or from inside the larger circle.
        const double k = reach == rc + radius || rc > radius ? rc / d : -rc / d;
        Coupling& out = couplings[count++];
        out.centre = {cx, cy};
        out.onFirst = {cx - nx * radius, cy - ny * radius};
        out.onSecond = {xc + (cx - xc) * k, yc + (cy - yc) * k};
        if (disc == 0) break;
      }
    }
  }
  return count;
}

}  // namespace dt
