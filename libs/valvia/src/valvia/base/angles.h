#pragma once

namespace valvia {

// Brings an angle (degrees) into [0, 360).
void NormalizeAngle(double& angle);
// The quadrant strictly inside which an angle in [0, 360) lies: 1 for (0, 90) ... 4 for (270, 360);
// an angle on an axis leaves `quadrant` as it was.
void AngleQuadrant(double angle, int& quadrant);

}  // namespace valvia
