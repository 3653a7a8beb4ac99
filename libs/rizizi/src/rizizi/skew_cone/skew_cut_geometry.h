#pragma once

#include <vector>

#include "hostapi/records.h"

// Geometry of a right circular cone standing on its base and cut off by an oblique plane (the
// conical branch pipe of type 2), apart from any drawing. Angles in degrees; plan angle 0 is the left
// generatrix (cut at H1), 180 the right one (cut at H2).

namespace rizizi {

// The cone and its cut as the form gives them.
struct SkewCutCone {
  double D = 0;      // base diameter
  double alpha = 0;  // half apex angle
  double C = 0;      // angle between the cut plane and the axis
  double H1 = 0;     // cut height on the left generatrix
  double H2 = 0;     // cut height on the right generatrix
};

// Distance from the apex to the cut plane along the generatrix at plan angle phi, for a cut at
// distance l1 on the left generatrix; a zero denominator is taken as 1.
double SkewCutDistance(double l1, double alpha, double C, double phi);

// The outer surface: base radius, apex height, generatrix, and the apex-to-cut distance on the left
// generatrix. A zero 2 tan(alpha) is taken as 1.
struct SkewOuterCone {
  double R = 0, Hc = 0, L = 0, l1 = 0;
};
SkewOuterCone OuterCone(const SkewCutCone& cone);

// Points of the main view: the outer cut points on the left and right generatrices (the apex at
// (0, Hc), the base on y = 0) and the height at which the cut meets the axis.
struct SkewMainPoints {
  dt::MathPoint PL{}, PR{};
  double axisCut = 0;
};
SkewMainPoints MainViewPoints(const SkewCutCone& cone);

// The neutral layer of the rolled sheet for a wall S and coefficient k.
struct SkewNeutralCone {
  double Dn = 0, Hc = 0, H1 = 0, l1 = 0, L = 0;
  double theta = 0;  // half the opening angle of the pattern
};
SkewNeutralCone NeutralCone(const SkewCutCone& cone, double S, double k);

// The N + 1 points of the developed cut edge (apex at the origin, the pattern opening downwards),
// from the seam at plan angle 180 - B round to the seam again. N = 0 is taken as 1.
std::vector<dt::MathPoint> DevelopCutEdge(const SkewNeutralCone& n, const SkewCutCone& cone, int N, double B);

// The plan of the cut edge for the top view: the points at plan angles i 360 / N for i = 0..N/2 and
// back through the mirrored ones, a closed run of 2 (N/2) + 1 points.
std::vector<dt::MathPoint> CutPlan(const SkewCutCone& cone, int N);

// Building methods of the form (0 by D, A, H1, H2; 1 by D, A, H1, C; 2 by D, A, H2, C): the computed
// value from the others, with e the outer diameter. False, with nothing changed, where the method
// divides by zero (the cut plane parallel to a generatrix).
bool ApplySkewMethod(int method, double e, SkewCutCone& cone);

// The check of a cut that fits the cone: H1 <= H2 below the apex of the neutral cone, C between alpha
// and 90, and the wall's width along the cut within the rise of the cut.
bool SkewCutFits(const SkewCutCone& cone, double S, double k, bool outerDiameter);

// Scale and places of the three views.
struct SkewLayout {
  bool fits = false;
  double scale = 1;
  double x0 = 0, y0 = 0;      // main view
  double topX = 0, topY = 0;  // top view
  double devX = 0, devY = 0;  // development
};
SkewLayout LayoutSkewCut(double W, double Hs, const SkewCutCone& cone, double S);

}  // namespace rizizi
