#pragma once

namespace valvia {

// What the drawing of a 2001 steep bend needs of its record.
struct SteepBend01Shape {
  double r, angle, di, s;  // bend radius, angle, outer diameter, wall
  double hatchAngle, hatchStep;
  double legs;  // the straight legs of a tall 180° bend (0 without)
  // The two kinds close the outline's ends in another order.
  bool leftEndFirst;
};

// Views 0 (outline) and 1 (section) and the side views 4 and 6 of a bend that is not a tall 180° one.
void DrawSteepBend01View(const SteepBend01Shape& shape, int view, bool axis);
// A half ellipse above the centre, of the main line style.
void SteepBendHalfEllipse(double yc, double a, double b);

}  // namespace valvia
