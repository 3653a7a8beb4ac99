#pragma once

#include <string>

#include "hostapi/types.h"

// The dimensions of a detail view.
namespace girdex {

// A linear dimension from (x1, y1) to (x2, y2), its line `textOffset` from the first point. Arrow
// codes 1..3 (3: arrows outside, for tight spaces), 8 (as 3), or a tolerance code above 8: the value
// followed by "+N" and "-N", N = code / 10.
dt::reference PlaceLinearDim(double x1, double y1, double x2, double y2, const std::string& text, double textOffset,
                             double shelfOffset, int arrow, int placement);

// The same measured along x (horizontal) or y (vertical) whatever the points' spread.
inline constexpr int kDimHorizontal = 0;
inline constexpr int kDimVertical = 1;
inline constexpr int kDimParallel = 2;  // along the points
dt::reference PlaceLinearDimOriented(double x1, double y1, double x2, double y2, const std::string& text,
                                     double textOffset, double shelfOffset, int arrow, int placement,
                                     int orientation);

// The chain of hole dimensions along a member, from its end: each new position at least 9 mm from
// the one before in the drawing, so tight holes stay readable.
class HoleChain {
 public:
  // A hole at the true position `along`, drawn at `drawnX` with the offset y.
  void Add(double along, double drawnX, double y);
  double LastDrawnX() const { return drawnX_; }

 private:
  double drawnX_ = 0, offset_ = 0, position_ = 0, previousRaw_ = 0;
};

inline constexpr double kHoleChainGap = 9;

}  // namespace girdex
