#pragma once

#include <vector>

#include "hostapi/records.h"

// The oblique frustum between two parallel circles (the conical branch pipe of type 3 with a skew
// axis) and its flat pattern by triangulation, apart from any drawing. Angles in degrees. The base
// circle (diameter D) lies in z = 0 about the origin, the top circle (diameter d) in z = H about
// (X, 0, H); the seam lies on the generatrix at plan angle B.

namespace rizizi {

struct SkewAxisCone {
  double D = 0, d = 0, H = 0, X = 0;
  double S = 0;    // sheet thickness
  double k = 0.5;  // neutral-layer coefficient
  double B = 0;    // joint angle
  int N = 0;       // build steps around the circumference
};

// Radii of the neutral layer's base (P) and top (Q) circles.
struct NeutralRadii {
  double P = 0, Q = 0;
};
NeutralRadii SkewNeutralRadii(const SkewAxisCone& cone);

// The step count the triangulation uses: each half covers N/2 steps and must end on the seam, so an
// odd count is rounded up to the next even one; below 2 it is 2.
int EvenSteps(int N);

// True length between the base point at angle i step + dir B and the top point at angle
// (i + j) step + dir B, in the frame turned by 180 degrees (the top centre at (-X, 0)).
double SkewGeneratrixLength(double P, double X, double Q, double H, double step, int i, int j, int dir, double B);

// The flat pattern: two contours of N + 1 points from the seam end of the -1 half through x = 0 (the
// generatrix opposite the seam) to the seam end of the +1 half. Contour point j lies on the generatrix
// at plan angle B + j 360 / N. Not built (built false) where two circles of the triangulation do not
// meet: such parameters have no pattern.
struct SkewAxisPattern {
  bool built = false;
  int N = 0;  // the even step count used
  std::vector<dt::MathPoint> top, bottom;
};
SkewAxisPattern SkewConeDevelopment(const SkewAxisCone& cone);

// Inclination from vertical, in the radial plane, of the generatrix at plan angle a.
double SkewGeneratrixSlope(const SkewAxisCone& cone, double a);

// Measures of the pattern the form's steps use: kind 0 the top width between the seam ends, 1 the
// bottom width, 2 the length of the top contour, 3 of the bottom contour; 0 when not built.
double MeasureSkewPattern(const SkewAxisPattern& pattern, int kind);

// Scale and places of the views.
struct SkewAxisLayout {
  bool fits = false;
  double scale = 1;
  double x0 = 0, y0 = 0;
  double topX = 0, topY = 0;
  double devX = 0, devY = 0;
};
SkewAxisLayout LayoutSkewAxis(double W, double Hs, const SkewAxisCone& cone, const SkewAxisPattern& pattern);

}  // namespace rizizi
