#pragma once

#include "dialogs/preview_page.h"

namespace zavizadu {

// The cage dialog's preview: the plan and the front view of the cage piece by piece, its cross
// section in the side view, with the dimension chains of the plan and the front view.
class CDlgChShowSldSkeleton : public CDlgChShowSld {
 protected:
  void RebuildViews(CFormworkEntry& entry, int view) override;
};

}  // namespace zavizadu
