#include "zavizadu/forms/commands/slabs/slab_pictures.h"

#include <algorithm>
#include <vector>

namespace zavizadu {
namespace {

constexpr int kArrow = 4;  // an arrowhead's length, pixels
constexpr int kInset = 3;

void Line(ui::TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// A filled arrowhead with its tip at (x, y) pointing along (dx, dy), one of them 0.
void Head(ui::TCanvas& c, int x, int y, int dx, int dy) {
  const int bx = x - dx * kArrow, by = y - dy * kArrow;
  const int sx = dy != 0 ? kArrow / 2 : 0, sy = dx != 0 ? kArrow / 2 : 0;
  c.Polygon({{x, y}, {bx + sx, by + sy}, {bx - sx, by - sy}});
}

// A dimension along x (or y) between two extension ticks, arrows at both ends.
void Dimension(ui::TCanvas& c, const ui::TRect& a, bool across) {
  if (!across) {
    const int y = (a.Top + a.Bottom) / 2, x1 = a.Left + kInset, x2 = a.Right - kInset;
    Line(c, x1, a.Top + kInset, x1, a.Bottom - kInset);
    Line(c, x2, a.Top + kInset, x2, a.Bottom - kInset);
    Line(c, x1, y, x2, y);
    Head(c, x1, y, -1, 0);
    Head(c, x2, y, 1, 0);
    return;
  }
  const int x = (a.Left + a.Right) / 2, y1 = a.Top + kInset, y2 = a.Bottom - kInset;
  const int half = std::min(a.Width() / 2 - kInset, 12);
  Line(c, x - half, y1, x + half, y1);
  Line(c, x - half, y2, x + half, y2);
  Line(c, x, y1, x, y2);
  Head(c, x, y1, 0, -1);
  Head(c, x, y2, 0, 1);
}

// The level mark: a triangle standing on its tip on the line it marks, a shelf over it.
void LevelMark(ui::TCanvas& c, const ui::TRect& a, bool onSlab) {
  const int base = a.Bottom - kInset, x = a.Left + kInset + 8, top = a.Top + kInset;
  if (onSlab) {
    c.Rectangle(a.Left + kInset, base - 3, a.Right - kInset, base);
  } else {
    Line(c, a.Left + kInset, base, a.Right - kInset, base);
  }
  const int tip = onSlab ? base - 3 : base;
  const int h = std::max(3, std::min(6, tip - top));
  c.Polygon({{x, tip}, {x - h, tip - h}, {x + h, tip - h}});
  Line(c, x, tip - h, x, top);
  Line(c, x, top, std::min(a.Right - kInset, x + 24), top);
}

// The load: arrows down onto a slab.
void Load(ui::TCanvas& c, const ui::TRect& a) {
  const int slabTop = a.Bottom - kInset - 3;
  c.Rectangle(a.Left + kInset, slabTop, a.Right - kInset, a.Bottom - kInset);
  const int top = a.Top + kInset;
  Line(c, a.Left + kInset, top, a.Right - kInset, top);
  const int arrows = 4;
  const int span = a.Width() - 2 * kInset;
  for (int i = 0; i < arrows; ++i) {
    const int x = a.Left + kInset + span * (2 * i + 1) / (2 * arrows);
    Line(c, x, top, x, slabTop - 1);
    Head(c, x, slabTop - 1, 0, 1);
  }
}

}  // namespace

void DrawSlabPicture(ui::TCanvas& canvas, int picture, const ui::TRect& area) {
  canvas.Pen().Color = ui::clBlack;
  canvas.Brush().Color = ui::clBlack;
  canvas.Brush().Style = ui::bsSolid;
  switch (picture) {
    case kPictureSectionLength: Dimension(canvas, area, false); break;
    case kPictureSectionWidth: Dimension(canvas, area, true); break;
    case kPictureLevel: LevelMark(canvas, area, false); break;
    case kPictureLevelShown: LevelMark(canvas, area, true); break;
    case kPictureLoad: Load(canvas, area); break;
    default: break;
  }
}

}  // namespace zavizadu
