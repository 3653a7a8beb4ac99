#pragma once

#include <vector>

#include "hostapi/records.h"

// The geometry of the cylindrical branch pipe cut by an inclined plane, apart from any drawing.

namespace rizizi {

struct CutCylLayout {
  bool fits = false;
  double scale = 1;
  double x0 = 0, y0 = 0;  // origin of the main view on the sheet
};

// The first standard scale at which the main view and the development fit a sheet W x Hs with the
// margins of this development; in a fragment (W below 0.0001) scale 1 at the origin.
CutCylLayout LayoutCutCyl(double W, double Hs, double D, double L, double H);

// Height of the cut at the development's angle phi (degrees): h + (1 - cos phi) * a.
double CutHeight(double h, double a, double phiDeg);

// The Qn + 1 points of the development curve: x_i = i L / Qn, angle i 360 / Qn + 180 - B.
std::vector<dt::MathPoint> DevelopmentCurve(double L, double h, double a, double B, int Qn);

}  // namespace rizizi
