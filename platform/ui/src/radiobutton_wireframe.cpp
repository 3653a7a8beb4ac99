/*
 * Draws a circle, a dot in it when checked, and the caption to its right.
 */
#include <cairo.h>

#include <cmath>

#include "ui/radiobutton.h"
#include "ui/text_metrics.h"
#include "ui/wire_paint.h"

namespace ui {

void TRadioButton::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  cairo_t* cr = paint.cr;
  const double cy = y + h / 2;
  paint.SetColor(clBlack);
  // cairo_arc draws a line from any current point, so the old path is dropped first.
  cairo_new_path(cr);
  cairo_arc(cr, x + 6.5, cy, 6, 0, 2 * M_PI);
  cairo_stroke(cr);
  if (Checked()) {
    cairo_arc(cr, x + 6.5, cy, 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  paint.Lines(Caption(), x + kCheckMarkRoom, y, w - kCheckMarkRoom, h, false, paint.ink);
}

}  // namespace ui
