#include <cairo.h>

#include "ui/checkbox.h"
#include "ui/wire_paint.h"

namespace ui {

void TCheckBox::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  cairo_t* cr = paint.cr;
  const double by = y + (h - 13) / 2;
  paint.Box(x, by, 13, 13, clWindow, clBlack);
  if (State() != cbUnchecked) {
    paint.SetColor(State() == cbGrayed ? clGray : clBlack);
    cairo_move_to(cr, x + 3, by + 3);
    cairo_line_to(cr, x + 10, by + 10);
    cairo_move_to(cr, x + 10, by + 3);
    cairo_line_to(cr, x + 3, by + 10);
    cairo_stroke(cr);
  }
  paint.Text(x + 17, paint.textY, Caption(), paint.ink, w - 17);
}

}  // namespace ui
