#pragma once

#include <string>

#include "ziru/draw/canvas.h"

// Drawing helpers the two flange plugs share: mirrored lines, the groove for an oval gasket, the
// hole layout and the plate seen along its axis.

namespace ziru::plugs {

// Lines drawn once, or for +y and mirrored to -y.
struct Pen {
  Canvas& c;
  void Line(double x1, double y1, double x2, double y2, int style = kStyleMain) const {
    c.Line({x1, y1}, {x2, y2}, style);
  }
  void Both(double x1, double y1, double x2, double y2, int style = kStyleMain) const {
    c.Line({x1, y1}, {x2, y2}, style);
    c.Line({x1, -y1}, {x2, -y2}, style);
  }
};

// The tangent point, from the groove's opening at (px, py), on the bottom circle (centre cx, cy,
// radius r) on the side facing the opening: the one farther from the groove's middle line y = cy.
// False when the point lies inside the circle.
bool GrooveTangent(double px, double py, double cx, double cy, double r, Pt& t);

// The groove at radius R3 opening at x = x0: width w, bottom circle centred (x0 + depth - r, R3);
// both halves.
void DrawGroove(Canvas& c, double x0, double R3, double w, double depth, double r);

// The left half of the hole layout (views 2 and 3): one hole, the radial centre lines, the bolt circle,
// the centre lines; with sizes the hole's and the bolt circle's diameter dimensions.
struct HoleLayout {
  double R1 = 0, rho = 0;
  int n = 0;
  bool sizes = false, preview = false;
  double leader = 10;
};
void DrawHoleLayout(Canvas& c, const HoleLayout& layout, const std::string& holesPrefix);

// The plate seen along its axis (view 6): outline, holes, centre lines.
void DrawPlateView(Canvas& c, double R, double R1, double rho, int n, bool axis, bool preview);

// The polar angle (degrees) under which the hole circle centred (R1, 0) of radius rho cuts the
// circle of radius Rc about the origin: the positive half-angle; 0 when they do not meet.
double HoleCutAngle(double Rc, double R1, double rho);

}  // namespace ziru::plugs
