#include <cairo.h>

#include "ui/listbox.h"
#include "ui/wire_paint.h"

namespace ui {

void TListBox::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, clWindow, clGray);
  // The horizontal scroll bar takes the foot; its thumb is as wide as the share shown and stands
  // where the items are scrolled to.
  const double bar = HorizontalScrollBarShown() ? WirePaint::kScrollBarSize : 0;
  if (bar > 0) {
    const double track = w - 2 * bar, span = MaxScrollLeft() + w;
    const double thumb = track * w / span, at = (track - thumb) * ScrollLeft() / MaxScrollLeft();
    paint.Box(x, y + h - bar, w, bar, clBtnFace, clGray);
    paint.Box(x + bar + at, y + h - bar + 1, thumb, bar - 2, clBtnFace, clBlack);
  }
  cairo_t* cr = paint.cr;
  cairo_save(cr);
  cairo_rectangle(cr, x + 1, y + 1, w - 2, h - bar - 1);
  cairo_clip(cr);
  const double left = x + kTextMargin - ScrollLeft();
  for (int i = 0; i < Items().Count() && (i + 1) * 13 < h - bar; ++i) {
    if (Selected(i)) {
      paint.SetColor(clHighlight);
      cairo_rectangle(cr, x + 1, y + 2 + i * 13, w - 2, 13);
      cairo_fill(cr);
    }
    paint.Text(left, y + 2 + i * 13, Items()[i], Selected(i) ? clWhite : paint.ink);
  }
  cairo_restore(cr);
}

}  // namespace ui
