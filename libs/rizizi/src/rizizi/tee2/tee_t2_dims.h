#pragma once

#include "hostapi/types.h"
#include "hostapi/records.h"

namespace rizizi {

// A linear dimension of the tee of type 2's drawings.
struct TeeLinearDim {
  bool reference = false;  // the text gets the suffix "*" (note 4402)
  int orientation = 2;     // 0 horizontal, 1 vertical, 2 parallel to the points, 3 along the offset
  dt::MathPoint p1{}, p2{};
  dt::MathPoint offset{};  // where the dimension line lies from the base point, sheet millimetres
  int base = 1;            // the offset counts from point 1 or point 2
  double sigma = 1;
  int sign = 0;            // 1: the diameter sign
  int placement = 0;       // 0 between the extension lines, 1 and 2 outside
};

// Nothing (0) for points closer than 0.01; the value is the host's own measure.
dt::reference DrawTeeLinearDim(const TeeLinearDim& d);

}  // namespace rizizi
