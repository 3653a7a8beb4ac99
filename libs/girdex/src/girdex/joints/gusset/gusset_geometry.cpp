/*
 * Works out from a member's record how far its holes reach along it and how wide a flange they
 * take, and measures the angle between two directions.
 */
#include "girdex/joints/gusset/gusset_geometry.h"

#include <cmath>

#include "girdex/base/records.h"

namespace girdex {
namespace {

constexpr double kGgEdgeFactor = 1.5;
constexpr double kGgFlangeFactor = 1.2;

}  // namespace

double HoleZoneLength(const FashionStruct& m) {
  double c = kGgEdgeFactor * m.boltDiameter + m.cutSize;
  double p = 0;
  if (m.arrangement == 1) {
    p = m.holes - 1;
  } else if (m.arrangement == 3 || m.arrangement == 4) {
    // Six holes give 6 / 2 - 1 = 2 whole pitches here; the half pitch added to c makes 2.5.
    p = m.holes / 2 - 1;
    c += m.pitch / 2;
  } else {
    p = (m.holes - 1) / 2;
  }
  return m.endDistance + c + p * m.pitch;
}

double AngleFlangeNeed(const FashionStruct& m) {
  return kGgFlangeFactor * m.boltDiameter + m.a1 + (m.arrangement == 1 ? 0 : m.a2);
}

double DirectionGap(double a, double b) {
  // Directions of 350 and 10 differ by 340, which folds to 20.
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

}  // namespace girdex
