#pragma once

#include <array>
#include <vector>

#include "hostapi/records.h"

// The transition piece from a rectangle A x B (at z = 0, centred at the origin) to a circle of
// diameter D (centre (X, Y, H), its plane turned by C about the y direction), apart from any drawing:
// its flat pattern by triangulation and the layout of its views.

namespace rizizi {

struct PasCirShape {
  double A = 620, B = 620, D = 620, H = 700, C = 0, X = 0, Y = 0;
  int N = 4;  // steps per quarter of the circle
};

// The neutral-layer sizes the pattern is made of.
struct NeutralSizes {
  double An = 0, Bn = 0, Dn = 0;
};

struct Point3 {
  double x = 0, y = 0, z = 0;
};
// The distance of two points in space (libkit's, on this family's points).
double Distance3(const Point3& a, const Point3& b);

// Circle point of the quarter (sx, sy) at phi degrees (0: on the quarter's x side, 90: on its y side).
Point3 CirclePoint(const PasCirShape& s, const NeutralSizes& n, int sx, int sy, double phiDeg);
// Corner of the rectangle of the quarter (sx, sy).
Point3 CornerPoint(const NeutralSizes& n, int sx, int sy);

// One unfolded flat triangle; `made` is false when its circles did not meet.
struct TriPoint {
  dt::MathPoint p0{}, p1{}, p2{};
  bool made = false;
};

struct PasCirDevelopment {
  std::array<std::vector<dt::MathPoint>, 4> fans;  // fans 1..4: the apex and the N unfolded circle points
  std::array<TriPoint, 5> triangles;               // T0..T4
  std::array<dt::MathPoint, 4> pivots{};           // the rectangle's corner each fan spreads from
};

// The pattern, unfolded triangle by triangle from the true lengths of their edges.
PasCirDevelopment BuildPasCirDevelopment(const PasCirShape& s, const NeutralSizes& n);

// Intersection of the circle about e (radius r1) with the circle about p (radius r2) on the chosen side
// of the ray from e to p (counter-clockwise: on its left); false when the circles do not meet.
bool MeetOnSide(dt::MathPoint e, double r1, dt::MathPoint p, double r2, bool counterClockwise, dt::MathPoint& out);

// Extremes of the pattern: the smallest and largest x and y, each with the other coordinate of the
// point that set it (the first point found keeps a tie).
struct PatternExtent {
  dt::MathPoint minX{}, maxX{}, minY{}, maxY{};
  double Width() const { return maxX.x - minX.x; }
  double Height() const { return maxY.y - minY.y; }
};
PatternExtent ExtentOf(const PasCirDevelopment& d);

// Area of the pattern: the five triangles and the four fan regions.
double PatternArea(const PasCirDevelopment& d);

// The widths of the main view's two projections.
double FrontWidth(const PasCirShape& s);  // w1
double SideWidth(const PasCirShape& s);   // w2

struct PasCirLayout {
  bool fits = false;
  double scale = 1;
  double x0 = 0, y0 = 0;
};
PasCirLayout LayoutPasCir(double W, double Hs, const PasCirShape& s, const PatternExtent& e);

}  // namespace rizizi
