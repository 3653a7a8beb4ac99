/*
 * Places one rectangle against the edges of another, shifted by the given offsets; the moved
 * rectangle keeps its size and the anchor is not changed.
 */
#include "dialogs/page_layout.h"

namespace zavizadu {

namespace {
void MoveTo(PixelRect& r, int left, int top) {
  // The size is taken before any edge is overwritten.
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

}  // namespace zavizadu
