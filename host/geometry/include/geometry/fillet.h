#pragma once

#include "geometry/primitives.h"
#include "geometry/solutions.h"

namespace geom {

// A fillet (coupling) arc of a given radius tangent to two elements: its centre and its points
// of contact with the first and the second element, in the order the elements were given.
struct Fillet {
  Point centre;
  Point onFirst;
  Point onSecond;
};

// Fillets of two lines, up to four. With u1, u2 the lines' unit directions, X their crossing and
// k = radius / (u1 x u2) (cross product, signed), the centres come in this fixed order:
//   1. X + k (u1 + u2)   left of the first line, right of the second
//   2. X - k (u1 + u2)   right of the first, left of the second
//   3. X + k (u2 - u1)   left of both
//   4. X - k (u2 - u1)   right of both
// ("left" = the counter-clockwise side of a line's own direction). So the order depends only on
// the two directions, never on where the given points lie. Parallel lines or a radius not above
// zero give none.
Solutions<Fillet, 4> FilletLines(const Line& first, const Line& second, double radius);

// Fillets of a line (first) and a circle (second), up to eight: circles of the radius that
// touch the line and touch the circle from outside or from inside. Order: centres on the right
// of the line's direction first, then those on its left; on each side in order along the line's
// direction (an outer and an inner fillet at the same place: the outer one first).
Solutions<Fillet, 8> FilletLineCircle(const Line& line, const Circle& circle, double radius);

// Fillets of two circles, up to eight. Order by kind of contact with the first and the second
// circle: outside-outside, outside-inside, inside-outside, inside-inside; within a kind the two
// centres in the order of IntersectCircles (the higher first, then the one with greater x).
// A fillet circle equal to and concentric with a given circle has no single contact: skipped.
Solutions<Fillet, 8> FilletCircles(const Circle& first, const Circle& second, double radius);

}  // namespace geom
