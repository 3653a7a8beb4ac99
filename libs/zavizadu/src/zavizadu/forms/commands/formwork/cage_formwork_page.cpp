/*
 * Connects the formwork page of a cage with the grid of its pieces. Size and cover changes are
 * forwarded to the grid, but only once it reports itself ready; until then only the base page
 * handles them.
 */
#include "zavizadu/forms/commands/formwork/cage_formwork_page.h"

#include "zavizadu/forms/cage_page.h"
#include "zavizadu/forms/cover_page.h"

namespace zavizadu {

CDlgChPrmFormCage::CDlgChPrmFormCage() {
  prefix = "K-";
  alternatePrefix = "К-";
  types = kCageFormworkTypes;
}

void CDlgChPrmFormCage::InitSubPage() {
  CDlgChPrmScelet* page = CurrentCagePage();
  if (!page || !page->Grid() || !cage) return;
  page->Grid()->Init(*page, page->PiecesBox(), *cage, editing);
}

void CDlgChPrmFormCage::OnDimensionsChanged(int axis) {
  CDlgChPrmForm::OnDimensionsChanged(axis);
  if (CDlgChPrmScelet* page = CurrentCagePage(); page && page->Grid() && page->Grid()->Ready())
    page->Grid()->OnFormworkChanged(axis, true);
}

void CDlgChPrmFormCage::OnCoverChanged(bool first, bool refresh) {
  CDlgChProtect* cover = CurrentCoverPage();
  CDlgChPrmScelet* page = CurrentCagePage();
  if (cover && cage) {
    // The cover never lies beyond the first layer: the other value moves.
    int a = cover->GetFirstValue(), b = cover->GetSecondValue();
    // The value just edited wins: with 50 and 40, editing the first raises the second to 50, while
    // editing the second lowers the first to 40.
    if (a > b) {
      if (first) {
        b = a;
        cover->SetSecondValue(b);
      } else {
        a = b;
        cover->SetFirstValue(a);
      }
    }
    cage->dProtectDist = a;
    cage->dProtectLayer = b;
    // Only a changed first value reaches the grid, and the base handler is then skipped.
    if (page && page->Grid() && page->Grid()->Ready() && page->Grid()->RememberedCover() != a) {
      page->Grid()->RememberedCover() = a;
      page->Grid()->OnFormworkChanged(-1, refresh);
      return;
    }
  }
  CDlgChPrmForm::OnCoverChanged(first, refresh);
}

}  // namespace zavizadu
