#pragma once

#include <vector>

#include "host/model/document.h"
#include "host/motion/view_carry.h"

namespace host {

// Where a pick made in the current view lands in each view a person can pick in: the current one, the
// views placed as it is that are active (state 0; the others are layers of its drawing: a floor's
// underlay, its other systems), and the views placed elsewhere on the sheet but those set aside
// (state 2: other floors and planes). Views placed alike share one entry, the current view's first; a point and a reach of the current view
// become `carry.Point(p)` and `reach * lengthIn` there, a distance found there `d / lengthIn` again.
struct PickView {
  ViewCarry carry;
  double lengthIn = 1;
  std::vector<ViewRef> views;
  bool Holds(ViewRef view) const;
};

std::vector<PickView> PickViews(const Document& document);

}  // namespace host
