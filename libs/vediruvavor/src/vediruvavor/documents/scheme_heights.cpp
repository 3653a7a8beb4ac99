/*
 * Moves rectangular elements down by half the section height: 2700 with a 300 high section becomes
 * 2550, while a height below 0.1 marks a round section and changes nothing.
 */
#include "vediruvavor/documents/scheme_heights.h"

#include <cmath>

namespace vent {
namespace {

constexpr double kLowerRoundBelow = 0.1;
constexpr double kLowerLevelLeg = 0.5;

}  // namespace

void LowerToAxis(CElemData& r) {
  const double b = r.conn1.height;
  if (b < kLowerRoundBelow) return;
  // One offset for all five heights keeps the element's slopes.
  const double half = b / 2;
  r.z -= half;
  r.conn1.z -= half;
  r.conn2.z -= half;
  r.conn3.z -= half;
  r.axisZ -= half;
}

void LowerLevelPair(double& za, double& zb, double b) {
  if (b < kLowerRoundBelow || std::fabs(za - zb) > kLowerLevelLeg) return;
  za -= b / 2;
  zb -= b / 2;
}

}  // namespace vent
