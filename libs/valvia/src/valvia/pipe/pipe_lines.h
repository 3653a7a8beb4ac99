#pragma once

#include "hostapi/draw.h"

namespace valvia {

// Line styles and the axis overshoot that the drawings of every pipe share.
inline constexpr int kOutline = 1;
inline constexpr int kAxis = 3;
inline constexpr int kMarker = 5;
inline constexpr double kAxisOvershoot = 3;

inline void Seg(double x1, double y1, double x2, double y2, int style) { dt::LineSeg(x1, y1, x2, y2, style); }

}  // namespace valvia
