#include "geometry/fillet.h"

#include <algorithm>
#include <cmath>

#include "geometry/distance.h"
#include "geometry/intersect.h"
#include "geometry/tolerance.h"

namespace geom {
namespace {

// Contact of a fillet circle (centre, radius r) with a circle it touches from outside (outer) or
// from inside; the contact lies on the ray from the circle's centre through the fillet centre,
// or opposite when the fillet circle is the larger one and holds the given circle.
Point ContactOnCircle(const Circle& c, Point centre, double r, bool outer) {
  const Point e = Normalized(centre - c.centre);
  if (outer || r < c.radius) return c.centre + e * c.radius;
  return c.centre - e * c.radius;
}

}  // namespace

Solutions<Fillet, 4> FilletLines(const Line& first, const Line& second, double radius) {
  Solutions<Fillet, 4> out;
  if (!(radius > 0)) return out;
  const auto x = IntersectLines(first, second);
  if (!x) return out;
  const Point u1 = Direction(first);
  const Point u2 = Direction(second);
  const double k = radius / Cross(u1, u2);
  const Point sum = (u1 + u2) * k;
  const Point diff = (u2 - u1) * k;
  for (const Point& c : {*x + sum, *x - sum, *x + diff, *x - diff})
    out.push_back({c, FootOnLine(c, first), FootOnLine(c, second)});
  return out;
}

Solutions<Fillet, 8> FilletLineCircle(const Line& line, const Circle& circle, double radius) {
  Solutions<Fillet, 8> out;
  if (!(radius > 0) || !(circle.radius > 0)) return out;
  const double tol = kEps * Scale(circle.centre.x, circle.centre.y, circle.radius, radius, line.p.x, line.p.y);
  const Point u = Direction(line);
  struct Candidate {
    Point centre;
    double along;
    bool outer;
  };
  for (double side : {-1.0, 1.0}) {
    // Centres lie on the line moved by the radius to this side.
    const Line moved{line.p + Perp(u) * (side * radius), line.angle};
    Candidate found[4];
    int n = 0;
    for (bool outer : {true, false}) {
      const double reach = outer ? circle.radius + radius : std::abs(circle.radius - radius);
      if (reach <= tol) continue;  // equal radii: the fillet would be the circle itself
      for (const Point& c : IntersectLineCircle(moved, {circle.centre, reach}))
        found[n++] = {c, Dot(c - line.p, u), outer};
    }
    std::stable_sort(found, found + n, [&](const Candidate& a, const Candidate& b) {
      if (std::abs(a.along - b.along) > tol) return a.along < b.along;
      return a.outer && !b.outer;
    });
    for (int i = 0; i < n; ++i)
      out.push_back({found[i].centre, FootOnLine(found[i].centre, line),
                     ContactOnCircle(circle, found[i].centre, radius, found[i].outer)});
  }
  return out;
}

Solutions<Fillet, 8> FilletCircles(const Circle& first, const Circle& second, double radius) {
  Solutions<Fillet, 8> out;
  if (!(radius > 0) || !(first.radius > 0) || !(second.radius > 0)) return out;
  const double tol = kEps * Scale(first.centre.x, first.centre.y, second.centre.x, second.centre.y,
                                  first.radius, second.radius, radius);
  for (bool outer1 : {true, false}) {
    const double reach1 = outer1 ? first.radius + radius : std::abs(first.radius - radius);
    if (reach1 <= tol) continue;
    for (bool outer2 : {true, false}) {
      const double reach2 = outer2 ? second.radius + radius : std::abs(second.radius - radius);
      if (reach2 <= tol) continue;
      for (const Point& c : IntersectCircles({first.centre, reach1}, {second.centre, reach2}))
        out.push_back({c, ContactOnCircle(first, c, radius, outer1), ContactOnCircle(second, c, radius, outer2)});
    }
  }
  return out;
}

}  // namespace geom
