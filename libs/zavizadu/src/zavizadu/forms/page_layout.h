#pragma once

namespace appbase {
class CDlgBase;
}

// Lays the pages of a command dialog out relative to one another, on their normal rectangles in the
// dialog's client pixels: the moved page keeps its size.
namespace zavizadu {

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

class CPageLayout {
 public:
  // b's left edge at a's left + dx, its top at a's bottom + dy.
  static void PlaceBelow(const PixelRect& a, PixelRect& b, int dx, int dy);
  // Only b's top moves, to a's bottom + dy.
  static void PlaceBelowKeepX(const PixelRect& a, PixelRect& b, int dy);
  // b's left at a's right + dx, its top at a's top + dy.
  static void PlaceRightOf(const PixelRect& a, PixelRect& b, int dx, int dy);
};

// A page's rectangle where its window stands now (empty at the origin before it is made).
PixelRect PageRect(const appbase::CDlgBase& page);
// The page's window moved to the rectangle's top left (never left of the dialog's edge).
void MovePage(appbase::CDlgBase& page, const PixelRect& r);
// The page moved below the rectangle (or right of it), offset by dx, dy.
void PlacePageBy(appbase::CDlgBase& page, const PixelRect& after, int dx, int dy, bool below);

}  // namespace zavizadu
