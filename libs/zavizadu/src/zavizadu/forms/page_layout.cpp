#include "zavizadu/forms/page_layout.h"

#include <algorithm>

#include "appbase/forms/dlg_base.h"

namespace zavizadu {

namespace {
void MoveTo(PixelRect& r, int left, int top) {
  const int w = r.Width(), h = r.Height();
  r.left = left;
  r.top = top;
  r.right = left + w;
  r.bottom = top + h;
}
}  // namespace

void CPageLayout::PlaceBelow(const PixelRect& a, PixelRect& b, int dx, int dy) { MoveTo(b, a.left + dx, a.bottom + dy); }

void CPageLayout::PlaceBelowKeepX(const PixelRect& a, PixelRect& b, int dy) { MoveTo(b, b.left, a.bottom + dy); }

void CPageLayout::PlaceRightOf(const PixelRect& a, PixelRect& b, int dx, int dy) { MoveTo(b, a.right + dx, a.top + dy); }

PixelRect PageRect(const appbase::CDlgBase& page) {
  const ui::TWinControl* w = page.ChildWindow();
  if (!w) return {};
  return {w->Left(), w->Top(), w->Left() + w->Width(), w->Top() + w->Height()};
}

void MovePage(appbase::CDlgBase& page, const PixelRect& r) {
  if (ui::TWinControl* w = page.ChildWindow()) w->SetBounds(std::max(r.left, 0), std::max(r.top, 0), r.Width(), r.Height());
}

void PlacePageBy(appbase::CDlgBase& page, const PixelRect& after, int dx, int dy, bool below) {
  PixelRect r = PageRect(page);
  if (below)
    CPageLayout::PlaceBelow(after, r, dx, dy);
  else
    CPageLayout::PlaceRightOf(after, r, dx, dy);
  MovePage(page, r);
}

}  // namespace zavizadu
