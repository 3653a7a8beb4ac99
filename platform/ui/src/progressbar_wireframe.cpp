/*
 * Draws a frame and fills it from the left in proportion to the position.
 */
#include <cairo.h>

#include "ui/progressbar.h"
#include "ui/wire_paint.h"

namespace ui {

void TProgressBar::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, clWindow, clGray);
  const int range = Max() - Min();
  // An empty range would divide by zero. In 0..200, position 50 fills a quarter.
  if (range > 0) {
    paint.SetColor(clHighlight);
    cairo_rectangle(paint.cr, x + 1, y + 1, (w - 2) * (Position() - Min()) / double(range), h - 2);
    cairo_fill(paint.cr);
  }
}

}  // namespace ui
