#pragma once

#include "dialogs/preview_page.h"

namespace zavizadu {

// The mesh dialog's preview: the mesh plan in the top view, its section in the front and side views,
// each with its dimension chains; the counts and lengths drawn go back into the mesh record.
class CDlgChShowSldGrid : public CDlgChShowSld {
 protected:
  void RebuildViews(CFormworkEntry& entry, int view) override;
  // Also while the bars are drawn with their specification data, or when none is to be made.
  bool NeedsRebuildForSpec() const override;
};

}  // namespace zavizadu
