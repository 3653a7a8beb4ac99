/*
 * Paints a toolbar as a bordered strip in which visible buttons are numbered squares and
 * separators are vertical lines. Placeholders draw nothing here, yet they still take up room
 * through PlaceLeft.
 */
#include <cairo.h>

#include "ui/toolbar.h"
#include "ui/wire_paint.h"

namespace ui {

void TToolBar::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  cairo_t* cr = paint.cr;
  paint.Box(x, y, w, h, clBtnFace, clSilver);
  for (int i = 0; i < ButtonCount(); ++i) {
    const TToolButton& b = Buttons(i);
    const double bx = x + PlaceLeft(i);
    if (!b.visible || b.style == tbsPlaceholder) continue;
    if (b.style == tbsSeparator) {
      paint.SetColor(clGray);
      cairo_move_to(cr, bx + 3.5, y + 3);
      cairo_line_to(cr, bx + 3.5, y + h - 3);
      cairo_stroke(cr);
      continue;
    }
    // Counted from IndexBase, so the number shown is the one a "click" step names.
    const std::string number = std::to_string(i + IndexBase());
    paint.Box(bx, y + 2, h - 4, h - 4, b.down ? clSilver : clBtnFace, clGray);
    paint.Text(bx + (h - 4 - paint.TextWidth(number)) / 2, y + (h - WirePaint::kFontSize) / 2 - 1, number,
               b.enabled ? paint.ink : clGray);
  }
}

}  // namespace ui
