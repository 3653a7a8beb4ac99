#include "zavizadu/forms/page_tips.h"

#include "zavizadu/forms/cover_page.h"
#include "zavizadu/forms/frame_pages.h"
#include "appbase/forms/tip_wnd.h"

namespace zavizadu {

namespace {

void HideTipOf(appbase::CDlgBase2* page) {
  if (page && page->TipWnd()) page->TipWnd()->ResetTip();
}

}  // namespace

void HideCoverPageTip() { HideTipOf(CurrentCoverPage()); }

void HideInsertModePageTip() { HideTipOf(dynamic_cast<appbase::CDlgBase2*>(CurrentInsertModePage())); }

}  // namespace zavizadu
