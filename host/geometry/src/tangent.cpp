#include "geometry/tangent.h"

#include <cmath>

#include "geometry/tolerance.h"

namespace geom {
namespace {

// Unit normals n with n . e = cosPhi, the one turned clockwise from e first.
void NormalsAt(Point e, double cosPhi, Point out[2]) {
  const double sinPhi = std::sqrt(std::max(0.0, 1 - cosPhi * cosPhi));
  out[0] = e * cosPhi - Perp(e) * sinPhi;
  out[1] = e * cosPhi + Perp(e) * sinPhi;
}

}  // namespace

Points2 TangentPoints(Point from, const Circle& c) {
  Points2 out;
  if (!(c.radius > 0)) return out;
  const Point dv = c.centre - from;
  const double d = Length(dv);
  const double tol = kEps * Scale(from.x, from.y, c.centre.x, c.centre.y, c.radius);
  if (d < c.radius - tol) return out;
  if (d <= c.radius + tol) {
    out.push_back(from);
    return out;
  }
  // The radius to a tangent point makes n . (centre - from) = -r with the contact at centre + r n.
  const Point e = dv / d;
  Point n[2];
  NormalsAt(-e, c.radius / d, n);
  // n[0] comes out on the left of the view from the point along e, n[1] on the right.
  out.push_back(c.centre + n[1] * c.radius);
  out.push_back(c.centre + n[0] * c.radius);
  return out;
}

Solutions<TangentLine, 4> CommonTangents(const Circle& first, const Circle& second) {
  Solutions<TangentLine, 4> out;
  const double r1 = first.radius;
  const double r2 = second.radius;
  if (r1 < 0 || r2 < 0 || (r1 == 0 && r2 == 0)) return out;
  const Point dv = second.centre - first.centre;
  const double d = Length(dv);
  const double tol = kEps * Scale(first.centre.x, first.centre.y, second.centre.x, second.centre.y, r1, r2);
  if (d <= tol) return out;
  const Point e = dv / d;
  // Contacts: first.centre + r1 n and second.centre + s r2 n with n . e = (r1 - s r2) / d,
  // s = +1 for outer, -1 for inner tangents.
  for (int s : {1, -1}) {
    // From a point the inner pair would repeat the outer one.
    if (s < 0 && (r1 == 0 || r2 == 0)) break;
    const double c = (r1 - s * r2) / d;
    if (std::abs(c) > 1 + tol / d) continue;
    if (std::abs(std::abs(c) - 1) <= tol / d) {
      // One tangent: the circles touch (or a point lies on the other circle).
      const Point n = e * (c > 0 ? 1.0 : -1.0);
      out.push_back({first.centre + n * r1, second.centre + n * (s * r2)});
      continue;
    }
    Point n[2];
    NormalsAt(e, c, n);
    for (const Point& k : n) out.push_back({first.centre + k * r1, second.centre + k * (s * r2)});
  }
  return out;
}

}  // namespace geom
