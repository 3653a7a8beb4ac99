#pragma once

#include "hostapi/types.h"

namespace girdex {

// The view holding an object made current while an element of it is drawn again, and the view that
// was current made so again after: what a command redraws stays in its own view, at its own scale,
// whichever view the person works in. Nothing changes in a fragment or for an object of the
// current view.
class ViewScope {
 public:
  explicit ViewScope(dt::reference object);
  ~ViewScope();
  ViewScope(const ViewScope&) = delete;
  ViewScope& operator=(const ViewScope&) = delete;

 private:
  dt::reference previous_ = 0;
};

// Where a view stands on the sheet: a point (u, v) of it lies at origin + scale · turn(u, v). The
// system view is the sheet itself.
struct ViewPlace {
  double x = 0, y = 0, scale = 1, angle = 0;

  static ViewPlace Of(dt::reference view);
  void ToSheet(double u, double v, double& x, double& y) const;
  void FromSheet(double x, double y, double& u, double& v) const;
};

}  // namespace girdex
