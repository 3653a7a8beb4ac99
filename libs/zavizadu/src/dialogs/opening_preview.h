#pragma once

#include "dialogs/preview_page.h"

namespace zavizadu {

// The opening dialog's preview: the framing, binding and side bars in the plan, the section across
// the opening in the front and side views, each with its dimension chains.
class CDlgChShowSldAmbr : public CDlgChShowSld {
 protected:
  void RebuildViews(CFormworkEntry& entry, int view) override;
};

}  // namespace zavizadu
