/*
 * Upgrades and checks the cross joint's stored block, and works out the angle test and lengths
 * that CrosUnit uses.
 */
#include "girdex/joints/cross/cross_block.h"

#include <algorithm>
#include <cmath>

#include "girdex/base/records.h"
#include "girdex/joints/base/unit_block.h"

namespace girdex {
namespace {

constexpr double kCrossAngleSlack = 0.1;
constexpr double kCrossPairClearance = 15;

}  // namespace

void CrossAfterLoad(CrossBlock& block) {
  // The version is raised only after this test, so a second call leaves the bolt count alone.
  if (block.base.version < kCrossBlockVersion) block.cross.boltCount = 1;
  block.base.version = kCrossBlockVersion;
}

bool CrossBlockIsSound(const CrossBlock& block) {
  const CrosUnitStruct& c = block.cross;
  return UnitBaseIsSound(block.base) && std::isfinite(c.cutFrom) && std::isfinite(c.cutTo) &&
         std::isfinite(c.cutGap) && c.boltCount >= 0 && c.boltCount <= kCrossMaxBolts;
}

bool CrossCollinear(double angle1, double angle2) {
  const double d = std::fabs(angle1 - angle2);
  return d < kCrossAngleSlack || (d > 180 - kCrossAngleSlack && d < 180 + kCrossAngleSlack);
}

float CrossPairLength(double farthestCrossing, double size2) {
  // With size 2 of 25, a crossing at 40 gives 80, while one at 10 gives 50 and the floor of 65 is
  // taken.
  const double past = std::max(0.0, farthestCrossing) + size2 + kCrossPairClearance;
  return static_cast<float>(std::max(past, 2 * size2 + kCrossPairClearance));
}

float CrossEdgeOf(double d, double multiple) { return static_cast<float>(std::trunc(d * multiple)); }

}  // namespace girdex
