#pragma once

#include "zavizadu/forms/commands/formwork/formwork_page.h"

namespace zavizadu {

// The formwork page of the opening dialog: the opening drawn with its symbol (a hatched wedge) in the
// plan and as the wall's faces cut by it in the sections; its corner points and the insertion corners
// take in the zone the framing bars reach beyond the opening.
class CDlgChPrmFormOpening : public CDlgChPrmForm {
 public:
  dt::reference DrawView(int view, bool refresh) override;
  int GetViewCorner(double& x1, double& y1, double& x2, double& y2, int corner) const override;
  void OnDimensionsChanged(int axis) override;
};

// The drawn view of an opening of the entry and its corner points; (mx, my) the margins of the bars
// beyond it along x and y. Answers the plan's rectangle (0 for the sections).
dt::reference DrawOpeningView(const appbase::DocumentDriver& document, CFormworkEntry& entry, int view, double mx,
                              double my);

}  // namespace zavizadu
