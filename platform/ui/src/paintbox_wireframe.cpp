/*
 * Draws a dashed outline and replays the canvas over it; the save and restore keep the dashes out
 * of the replay.
 */
#include <cairo.h>

#include "ui/paintbox.h"
#include "ui/wire_paint.h"

namespace ui {

void TPaintBox::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  cairo_save(paint.cr);
  const double dash[] = {3, 2};
  cairo_set_dash(paint.cr, dash, 2, 0);
  paint.Box(x, y, w, h, clNone, clSilver);
  cairo_restore(paint.cr);
  paint.Replay(Canvas(), x, y, w, h);
}

}  // namespace ui
