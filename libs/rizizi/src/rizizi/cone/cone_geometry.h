#pragma once

#include <vector>

// Geometry of a right circular frustum and of its flat pattern (conical branch pipes of types 1 and
// 4), apart from any drawing. Angles in degrees.

namespace rizizi {

// The development of a frustum with bottom diameter Dn, top diameter dn and height H: generatrix L,
// outer radius R, inner radius r = R - L and half opening angle theta (degrees). A cylinder (Dn = dn)
// and a zero radius take 1 in place of their zero denominators.
struct FrustumPattern {
  double L = 0;
  double R = 0;
  double r = 0;
  double theta = 0;
};
FrustumPattern DevelopFrustum(double Dn, double dn, double H);

// The same with the opening angle of a sector of C degrees (the whole cone: C = 360).
FrustumPattern DevelopFrustumSector(double Dn, double dn, double H, bool sector, double C);

// Diameters of the layout: internal diameters grow by the neutral layer, external ones first lose the
// wall. c is cos(alpha), taken as 1 when 0.
double LayoutDiameter(double diameter, double k, double S, double c, bool external);

// Diameter of the neutral layer at an end of the cone's wall. The wall ends square to the generatrix
// (as the main view draws it), so the neutral point of the end lies k S from the inner surface across
// the wall: (1 - k) S cos(alpha) in from an external diameter, k S cos(alpha) out from an internal one.
// Both ends move alike, so the pattern of a cone of half angle alpha opens 360 sin(alpha) degrees.
double NeutralDiameter(double diameter, double k, double S, double alpha, bool external);

// The first standard scale at which a frustum's main view and development fit the sheet, with the
// margins of the conical developments (100 across, 40 down).
struct FrustumLayout {
  bool fits = false;
  double scale = 1;
  double x0 = 0, y0 = 0;      // origin of the main view
  double devX = 0, devY = 0;  // origin of the development
};
// Dpp: the layout's bottom diameter; pattern: the layout's development; S and c as above.
FrustumLayout LayoutFrustum(double W, double Hs, double Dpp, const FrustumPattern& pattern, double S, double c);

// Building methods of the frustum form (0 by H, D, d; 1 by H, D, A; 2 by D, d, A; 3 by H, d, A): the
// computed value of the method from the others; A is the full apex angle.
struct FrustumSizes {
  double D = 0, d = 0, H = 0, A = 0;
};
void ApplyFrustumMethod(int method, FrustumSizes& sizes);

// Building methods of the full cone (0 by H and D, 1 by H and A, 2 by D and A), the wall S included.
struct ConeSizes {
  double D = 0, H = 0, A = 0, S = 0;
};
void ApplyConeMethod(int method, ConeSizes& sizes);
// The half apex angle alpha at which S cos(alpha) + H tan(alpha) = D / 2. A cone of 90 degrees or more
// (the equation holds at or above 45 degrees) gives 45; without a root below 45 degrees (a wall as
// thick as the radius) the answer is negative.
double SolveConeHalfAngle(double D, double H, double S);

// One arc of a development's chain dimensions: stations x = j t along the chord of a circle of radius
// rho with half chord X (the pattern opens downwards, the arc's lowest point at (0, -rho)).
struct ArcChain {
  int steps = 0;          // stations dimensioned (n - 1 when n steps end at the arc's end, else n)
  bool total = false;     // a total dimension "n x t =" follows the last station
  std::vector<double> x;  // abscissae of the stations reached (those within the radius)
};
ArcChain ChainAlongArc(int n, double t, double rho, double X);

}  // namespace rizizi
