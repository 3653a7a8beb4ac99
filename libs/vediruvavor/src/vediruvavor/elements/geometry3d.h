#pragma once

#include <cstdint>

namespace vent {

// Point arithmetic in 3D and the library's oblique projection: x runs across, z up, y recedes at
// 45 degrees without foreshortening.
struct P3 {
  double x = 0, y = 0, z = 0;
};

P3 OffsetAlong3D(P3 a, P3 b, P3 p, double d);
// The point d from A towards B through the host's plan angle and elevation.
P3 PolarAlong3D(P3 a, P3 b, double d);
void DrawLine3D(P3 a, P3 b, std::int16_t style);
// An arrow head with its apex at the tip and its base centred on A, of half-width k * |AB|.
void DrawArrow3D(P3 tip, P3 a, P3 b, double k);

}  // namespace vent
