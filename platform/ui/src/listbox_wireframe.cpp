#include <cairo.h>

#include "ui/listbox.h"
#include "ui/wire_paint.h"

namespace ui {

void TListBox::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, clWindow, clGray);
  for (int i = 0; i < Items().Count() && (i + 1) * 13 < h; ++i) {
    if (Selected(i)) {
      paint.SetColor(clHighlight);
      cairo_rectangle(paint.cr, x + 1, y + 2 + i * 13, w - 2, 13);
      cairo_fill(paint.cr);
    }
    paint.Text(x + 3, y + 2 + i * 13, Items()[i], Selected(i) ? clWhite : paint.ink, w - 6);
  }
}

}  // namespace ui
