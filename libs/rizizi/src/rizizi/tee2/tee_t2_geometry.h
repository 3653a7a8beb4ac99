#pragma once

#include <vector>

#include "hostapi/records.h"
#include "rizizi/transition/pas_cir_geometry.h"

// A branch of the tee of type 2 apart from any drawing: its surface between the inlet (a quarter of
// the main pipe's end circle and a quarter of the seam in the plane of symmetry, and their mirror
// images) and a round or rectangular outlet, the flat pattern of that surface by triangulation, and
// the common tangents of two ellipses that its views need.

namespace rizizi {

// Branch space: x away from the plane of symmetry, y along it, z up; the main circle's centre at the
// origin. Sizes are the neutral layer's (Dn, d1n, An, Bn); X1, Y1, C as entered.
struct BranchSurface {
  double Dn = 0;
  double d1n = 0;  // round outlet
  double An = 0, Bn = 0;  // rectangular outlet: across (along y) and in the plane y = 0
  double X1 = 0, Y1 = 0, C = 0;

  Point3 MainPoint(double s) const;  // main-circle quarter, s from 0 (outer rim) to 90
  Point3 SeamPoint(double s) const;  // seam quarter, s from 90 (main circle) to 0 (top of the seam)
  Point3 OutletOfMain(double s) const;  // round outlet point paired with main-circle parameter s
  Point3 OutletOfSeam(double s) const;  // paired with seam parameter s
  Point3 OuterCorner() const;
  Point3 InnerCorner() const;
  Point3 OuterMiddle() const;
  Point3 InnerMiddle() const;
};

// The inlet and outlet points of pair i (0..2n) of the round pattern, in space.
void RoundPair(const BranchSurface& b, int n, int i, Point3& inlet, Point3& outlet);

// The round pattern: 2n + 1 outlet and 2n + 1 inlet points. keep: the joint "0" (1) keeps the outer
// generator as index 0, the joint "180" (0) puts the generator through the top of the seam there. The
// pattern grows to +x from its first generator, which stands on the y axis from the origin.
void DevelopRound(const BranchSurface& b, int n, bool keep, std::vector<dt::MathPoint>& outlet,
                  std::vector<dt::MathPoint>& inlet);

// The rectangular pattern: 2n + 5 points (outer corner, main-circle points, inner corner, the inlet
// corner again, seam points, middle of the inner side; the outlet's sides exchanged for the joint
// "180").
std::vector<dt::MathPoint> DevelopRect(const BranchSurface& b, int n, bool keep);

// Tangent points of the common tangents of the ellipse (0, 0; a, b) and the ellipse (e, 0; c, d):
// per tangent its point on the first and then on the second. Returns 0, 2 or 4 (with `both`, the
// inner pair too); out keeps what it held when nothing is found.
int EllipseTangents(double a, double b, double c, double d, double e, dt::MathPoint out[8], bool both);

}  // namespace rizizi
