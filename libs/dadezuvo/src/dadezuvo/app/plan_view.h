#pragma once

#include <vector>

#include "hostapi/types.h"

namespace dadezuvo {

// Works in the view the plan lies in while it lives: when none of the plan's elements (its rooms, its
// boards and consumers) lies in the current view, the view of the first of them is made current, so a
// command run with another view current (a detail, a section) reads, picks and draws the plan in its
// own view at its own scale, and what it adds to the plan (a calculation's result, a group's cables and
// marks) goes there. The view that was current comes back after.
class CInPlanView {
 public:
  explicit CInPlanView(const std::vector<dt::reference>& elements);
  ~CInPlanView();
  CInPlanView(const CInPlanView&) = delete;
  CInPlanView& operator=(const CInPlanView&) = delete;

 private:
  int previous_ = 0;
  bool moved_ = false;
};

}  // namespace dadezuvo
