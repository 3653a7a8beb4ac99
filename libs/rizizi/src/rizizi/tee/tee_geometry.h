#pragma once

#include <vector>

#include "hostapi/records.h"

// The intersection of the tee's branch with its pipe, apart from any drawing: the two edges of the
// hole point by point, the seam test and the extent of the hole.

namespace rizizi {

// What the intersection needs of the tee's parameters.
struct TeeShape {
  double S = 5, Sb = 5;  // sheet thickness of the pipe and of the branch (Sb' already chosen)
  double d = 300, D = 400;
  double Z2 = 0, X = 0, Y = 0;
  double A = 90;      // angle between the axes, degrees
  double B = 180;     // the pipe's seam, degrees
  double B2 = 0;      // the branch's seam, degrees
  bool variant2 = false;
  int holeSteps = 50;    // points along the hole (n)
  int branchSteps = 50;  // steps around the branch (m)
};

// One point of the intersection (single precision, as the hole is computed).
struct Pointt {
  float v[11] = {};
  unsigned char flag = 0;
  float x() const { return v[0]; }
  float arc() const { return v[1]; }
  float height() const { return v[2]; }
  float sideways() const { return v[3]; }
  float branchArc() const { return v[4]; }
  float developmentHeight() const { return v[5]; }
  float viewHeight() const { return v[7]; }
  float theta() const { return v[10]; }
};

struct TeeRadii {
  double R = 0;        // pipe surface the hole is computed on
  double r = 0;        // branch surface
  double e = 0;        // half-width of the hole across the pipe
  double Z2 = 0;       // depth past the pipe's inner surface (variant 1 only)
};
TeeRadii RadiiOf(const TeeShape& t);

// The right-edge and left-edge points of the hole, holeSteps + 1 of each; none when sin A < 0.0001.
void BuildTeePoints(const TeeShape& t, std::vector<Pointt>& right, std::vector<Pointt>& left);

// Extreme points of the hole: [0, 1] x and arc of the left-edge point with the smallest arc, [2, 3] of
// the right-edge point with the largest arc, [4, 5] of the left-edge point with the smallest x, [6, 7]
// of the right-edge point with the largest x.
struct HoleExtremes {
  double out[8] = {};
  double Width() const;  // axial width |out[6] - out[4]|
};
HoleExtremes HoleExtremesOf(const std::vector<Pointt>& right, const std::vector<Pointt>& left);
// Length of the hole outline: the right-edge and the left-edge polylines in (x, arc).
double HoleOutlineLength(const std::vector<Pointt>& right, const std::vector<Pointt>& left);

// True when the generatrix at angle phi (degrees; 0 means the seam B) lies within the hole's arc
// range (both measured on the surface the hole is computed on).
bool SeamCrossesHole(const TeeShape& t, double phiDeg);

}  // namespace rizizi
