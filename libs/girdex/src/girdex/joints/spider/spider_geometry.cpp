/*
 * Sorts the end members into quadrants, turns their marking lines away from the joint, and from
 * both fits the plate rectangle around the bolt fields. SpiderPlate needs cut points already
 * stored and angles already normalised by SpiderMarkAngle.
 */
#include "girdex/joints/spider/spider_geometry.h"

#include <algorithm>
#include <cmath>

#include "girdex/base/records.h"

namespace girdex {
namespace {

constexpr double kSpDegree = 3.14159265358979323846 / 180.0;
constexpr double kSpPlateMargin = 1.5;  // bolt diameters beyond the last hole

struct SpFieldEnd {
  double x, y;
};

}  // namespace

// Zero counts as left and as lower: (0, 5) is quadrant 0, (0, -5) is quadrant 2.
int SpiderQuadrant(double x, double y) {
  if (y > 0) return x <= 0 ? 0 : 1;
  return x <= 0 ? 2 : 3;
}

// For quadrant 1 an angle of 225 becomes 45; for quadrant 3, 45 becomes 225.
double SpiderMarkAngle(int quadrant, double angle) {
  if (quadrant < 2) return angle > 180 ? angle - 180 : angle;
  return angle < 180 ? angle + 180 : angle;
}

void SpiderPlate(SpiderStruct& s, const SpiderSizes& sizes) {
  // Cut point to last hole: three holes at pitch 60 with edge 40 give 160.
  const double lu = (s.holesUpper - 1) * static_cast<double>(s.pitchUpper) + sizes.size2;
  const double ll = (s.holesLower - 1) * static_cast<double>(s.pitchLower) + sizes.size3;
  SpFieldEnd f[4];
  for (int q = 0; q < 4; ++q) {
    const double length = q < 2 ? lu : ll;
    const double a = sizes.markAngle[q] * kSpDegree;
    f[q] = {s.cutPointX[q] + length * std::cos(a), s.cutPointY[q] + length * std::sin(a)};
  }
  const double mu = kSpPlateMargin * s.boltUpper, ml = kSpPlateMargin * s.boltLower;
  s.plateTop = static_cast<float>(std::max(f[0].y, f[1].y) + mu);
  s.plateBottom = static_cast<float>(std::min(f[2].y, f[3].y) - ml);
  const double right = f[1].x > f[3].x ? f[1].x + mu : f[3].x + ml;
  const double left = f[0].x >= f[2].x ? f[2].x - ml : f[0].x - mu;
  const double half = (s.holesMiddle - 1) / 2.0 * s.pitchMiddle + s.edgeMiddle;
  s.plateLeft = static_cast<float>(std::fabs(left) > half ? left : -half);
  s.plateRight = static_cast<float>(right > half ? right : half);
}

}  // namespace girdex
