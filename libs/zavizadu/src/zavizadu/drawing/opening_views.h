#pragma once

#include "appbase/binding/host_binding.h"
#include "zavizadu/drawing/bar_rows.h"
#include "zavizadu/base/element_records.h"

// The reinforcement of an opening: two framing bars on each side of the opening in the plan, with the
// binding and side bars when asked, and the section across it; the counts and lengths drawn go into
// the opening record.
namespace zavizadu {

struct OpeningInput {
  double length = 0, width = 0, depth = 0;  // the plan: the opening from (0, 0) to (length, width)
  bool fromLeft = true, fromRight = false;
  double minShare = 0.0;
  bool simplified = false;
  bool createSpec = false;
  int lineStyle = 1;
  // The drawing is being inserted into the user's document.
  bool inserting = false;
};

// The plan group (the previous one deleted); bars 1 and 2 always count 4.
dt::reference RebuildOpeningPlan(const appbase::DocumentDriver& document, CBarRows& rows, dt::reference& planGroup,
                                 const OpeningInput& in, CAmbrasureParam& record);

// The binding and side bars round the opening from p1 to p2 (a counting pass when draw is off); the
// target group, 0 for none.
dt::reference DrawOpeningBars(const appbase::DocumentDriver& document, CBarRows& rows, dt::reference target,
                              const OpeningInput& in, CAmbrasureParam& record, RowPoint p1, RowPoint p2, bool draw);

// The front (bar 1 lengthwise, bar 2 in section) or side section; horizontal and vertical sizes of
// the view.
dt::reference DrawOpeningSection(const appbase::DocumentDriver& document, CBarRows& rows, bool front,
                                 double horizontal, double vertical, const OpeningInput& in,
                                 const CAmbrasureParam& record);

}  // namespace zavizadu
