#include "valvia/base/angles.h"

#include <cmath>

namespace valvia {

void NormalizeAngle(double& angle) {
  // One step whatever the size: a loop of subtractions would never end for a huge angle.
  if (!std::isfinite(angle)) return;
  angle = std::fmod(angle, 360.0);
  if (angle < 0) angle += 360.0;
  if (angle >= 360.0) angle = 0.0;  // a tiny negative angle rounds up to 360
}

void AngleQuadrant(double angle, int& quadrant) {
  if (angle > 0 && angle < 90) {
    quadrant = 1;
  } else if (angle > 90 && angle < 180) {
    quadrant = 2;
  } else if (angle > 180 && angle < 270) {
    quadrant = 3;
  } else if (angle > 270 && angle < 360) {
    quadrant = 4;
  }
}

}  // namespace valvia
