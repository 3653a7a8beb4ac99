/*
 * Draws the button face, darker when down, with glyph and caption centred together as one block.
 */
#include <algorithm>

#include "ui/speedbutton.h"
#include "ui/wire_paint.h"

namespace ui {

void TSpeedButton::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, Down() ? clSilver : clBtnFace, clGray);
  const TBitmap& glyph = Glyph();
  // The gap of 4 is added only beside a caption: a glyph 16 wide takes 20 with one and 16 without.
  const double glyphWidth = glyph.Pixels().empty() ? 0 : glyph.Width() + (Caption().empty() ? 0 : 4);
  const double left = x + std::max(2.0, (w - glyphWidth - paint.TextWidth(Caption())) / 2);
  paint.Glyph(glyph, left, y + (h - glyph.Height()) / 2);
  paint.Text(left + glyphWidth, paint.textY, Caption(), paint.ink, w - 4 - glyphWidth);
}

}  // namespace ui
