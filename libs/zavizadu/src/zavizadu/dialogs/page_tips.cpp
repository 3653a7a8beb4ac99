/*
 * Resets the tip window of the current page, and does nothing when there is no page, its type is
 * not a CDlgBase2 or it has no tip window.
 */
#include "zavizadu/dialogs/page_tips.h"

#include "zavizadu/dialogs/cover_page.h"
#include "zavizadu/dialogs/frame_pages.h"
#include "appbase/ui/tip_wnd.h"

namespace zavizadu {

namespace {

void HideTipOf(appbase::CDlgBase2* page) {
  if (page && page->TipWnd()) page->TipWnd()->ResetTip();
}

}  // namespace

void HideCoverPageTip() { HideTipOf(CurrentCoverPage()); }

void HideInsertModePageTip() { HideTipOf(dynamic_cast<appbase::CDlgBase2*>(CurrentInsertModePage())); }

}  // namespace zavizadu
