#pragma once

#include <vector>

#include "hostapi/records.h"

// Geometry of a cylindrical pipe cut at both ends by inclined planes (the cylindrical branch pipe of
// type 2), apart from any drawing. Angles in degrees.

namespace rizizi {

struct CutCylinder2 {
  double D = 0;    // diameter
  double S = 0;    // wall
  double A1 = 0;   // upper cutting plane
  double A2 = 0;   // lower cutting plane
  double h = 0;    // shortest generatrix
  double H = 0;    // longest generatrix (with GG = 0)
  double GG = 0;   // rotation of the lower cutting plane
  double C = 180;  // joint angle
};

// The development's two curves at the development angle theta (0 at the left seam).
double UpperCut(const CutCylinder2& c, double theta);
double LowerCut(const CutCylinder2& c, double theta);

// The N + 1 points of either curve at x = i L / N (N = 0 taken as 1).
std::vector<dt::MathPoint> DevelopedCut(const CutCylinder2& c, double L, int N, bool lower);

// True where the two curves of the pattern meet or cross: the pipe would be cut through.
bool CutsMeet(const CutCylinder2& c, double L, int N);

// The method's computed value: 0 H from h, 1 h from H, 2 A2 from H and h.
void ApplyCylinderMethod(int method, CutCylinder2& c);

// A point of a cut curve in the main view (the left generatrix on x = 0): outer or inner, the lower
// plane (angle A2, turned by GG) or the upper one (A1). Both use the outer height factor.
dt::MathPoint CutCylPlanePoint(const CutCylinder2& c, double a, bool inner, bool lower);

// Where the deepest point of the lower curve and the highest point of the upper one lie along a
// development of length L.
double DeepestX(const CutCylinder2& c, double L);
double HighestX(const CutCylinder2& c, double L);

struct CutCyl2Layout {
  bool fits = false;
  double scale = 1;
  double x0 = 0, y0 = 0;
  double topX = 0, topY = 0;
  double aX = 0, aY = 0;
  double devX = 0, devY = 0;
};
CutCyl2Layout LayoutCutCyl2(double W, double Hs, const CutCylinder2& c, double L);

}  // namespace rizizi
