#pragma once

#include "appbase/binding/host_binding.h"
#include "zavizadu/drawing/bar_rows.h"
#include "zavizadu/base/element_records.h"

// The views of a reinforcement cage: the plan and the front view of its longitudinal, side and
// transverse bars piece by piece along its length, and its cross section; the counts and lengths drawn
// go into the cage record.
namespace zavizadu {

struct CageInput {
  double length = 0;    // the view's horizontal size
  double vertical = 0;  // the view's vertical size
  double depth = 0;
  bool fromLeft = true, fromRight = false;
  double minShare = 0.0;
  bool simplified = false;
  bool createSpec = false;
  bool topView = true;
  int lineStyle = 1;
  bool inserting = false;
};

// The plan or front view group (the previous one deleted).
dt::reference RebuildCagePlan(const appbase::DocumentDriver& document, CBarRows& rows, dt::reference& cageGroup,
                              const CageInput& in, CSkeletonParam& record);
// The bars of the plan or front view into the target (0: a counting pass when draw is off).
dt::reference DrawCageBars(const appbase::DocumentDriver& document, CBarRows& rows, dt::reference target,
                           const CageInput& in, CSkeletonParam& record, bool draw);
// The cross section (the side view) of the last piece: w by h.
dt::reference DrawCageSection(const appbase::DocumentDriver& document, CBarRows& rows, double w, double h,
                              const CageInput& in, CSkeletonParam& record);

}  // namespace zavizadu
