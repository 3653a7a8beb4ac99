// Kinds B (one brace) and C (a gusset).
#include <cmath>

#include "hostapi/geometry.h"
#include "girdex1/lattice/grid.h"

namespace girdex1 {

// Kind B.

dt::reference Segment2::Draw(double angle, double width) {
  DrawBase(angle, width);
  const double L = length, d = braceDistance, W = baseWidth;
  const bool full = std::fabs(L - d) < 0.0001;
  const double px = dt::CosD(angle) * d, py = dt::SinD(angle) * d;
  if (std::fabs(d) > 0.001) {
    if (flags & kFlagBraceLeft) {
      if (full) {
        Line(dx, dy, W, 0);
      } else {
        Line(px, py, W, 0);
        Line(px, py, W - dx, dy);
      }
    } else if (full) {
      Line(0, 0, W - dx, dy);
    } else {
      Line(W - px, py, 0, 0);
      Line(W - px, py, dx, dy);
    }
  }
  if (flags & kFlagUpper) UpperHorizontal();
  if (flags & kFlagLowerBC) LowerHorizontal();
  return group;
}

// Kind C.

dt::reference Segment3::Draw(double angle, double width) {
  DrawBase(angle, width);
  if (flags & kFlagUpper) UpperHorizontal();
  if (flags & kFlagLowerBC) LowerHorizontal();
  // Down to the lower horizontal: the full height, from the scheme's leg angle at every draw.
  if (flags & kFlagToLower) gussetHeight = static_cast<float>(dt::SinD(grid->LegAngle(-1)) * length);
  const double W = baseWidth;
  Line(dx, dy, W / 2, dy - gussetHeight);
  Line(W - dx, dy, W / 2, dy - gussetHeight);
  return group;
}

}  // namespace girdex1
