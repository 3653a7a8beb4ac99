#pragma once

#include "hostapi/types.h"
#include "libkit/own_view.h"

namespace girdex {

// An element of another view drawn again in its own view (libkit's, shared with the other libraries).
using ViewScope = libkit::OwnViewCurrent;

// Where a view stands on the sheet: a point (u, v) of it lies at origin + scale · turn(u, v). The
// system view is the sheet itself.
struct ViewPlace {
  double x = 0, y = 0, scale = 1, angle = 0;

  static ViewPlace Of(dt::reference view);
  void ToSheet(double u, double v, double& x, double& y) const;
  void FromSheet(double x, double y, double& u, double& v) const;
};

}  // namespace girdex
