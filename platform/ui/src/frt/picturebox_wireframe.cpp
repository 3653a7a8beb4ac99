#include <cairo.h>

#include "ui/frt/controls.h"
#include "ui/wire_paint.h"

namespace ui::frt {

// The picture file is recorded, never read: the box shows where it stands, not its path.
void PictureBox::DrawWireframe(const WirePaint& paint) {
  cairo_save(paint.cr);
  const double dash[] = {3, 2};
  cairo_set_dash(paint.cr, dash, 2, 0);
  paint.Box(paint.x, paint.y, paint.w, paint.h, clNone, clSilver);
  cairo_restore(paint.cr);
}

}  // namespace ui::frt
