#pragma once

#include <vector>

#include "hostapi/records.h"

// The geometry of the compound elbow apart from any drawing: the joint angle of its pieces, the heights
// of a piece's generatrices, its development curve and the placement of its views.

namespace rizizi {

// The part a detail of the form draws: details 0 and 1 draw part 0, details 2 and 3 parts 1 and 2.
inline int PartOfDetail(int detail) { return detail < 2 ? 0 : detail - 1; }

// Angle (degrees) between a joint plane and the cross-section of a piece: n full sectors and the two
// half-sectors make the bend angle A.
double JointAngle(double A, int n);

// Heights of the inner and outer generatrix of a piece at its joint (run b: the straight run of a
// half-sector, 0 for a sector).
struct PieceHeights {
  double inner = 0;
  double outer = 0;
};
PieceHeights JointHeights(double D, double R, double c, double b);

// Height of the development curve at angle step i of m, the seam at B: h_in at the bend's inner side,
// h_out at its outer side.
double DevelopmentHeight(double hIn, double D, double c, double B, int i, int m);

// The m + 1 points of the development curve over the length Ld.
std::vector<dt::MathPoint> ElbowDevelopmentCurve(double Ld, double hIn, double D, double c, double B, int m);

struct ElbowLayout {
  bool fits = false;
  double scale = 1;
  double x0 = 0, y0 = 0;  // origin of the main view
};
// The first standard scale at which a piece fits the sheet W x H; f is the outer height h_out. In a
// fragment (W below 0.0001) scale 1 at the origin.
ElbowLayout LayoutElbow(double W, double H, double D, double f, bool sector);

}  // namespace rizizi
