/*
 * Draws the group frame, then the items column by column, each as a circle with its caption, and a
 * dot in the selected one.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "ui/radiogroup.h"
#include "ui/wire_paint.h"

namespace ui {

void TRadioGroup::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y;
  cairo_t* cr = paint.cr;
  paint.GroupFrame(Caption());
  const TRect client = ClientRect();
  const int count = Items().Count();
  const int columns = Columns();
  // Rounded up: 5 items in 2 columns give 3 rows, so items 0 to 2 fill the first column and items
  // 3 and 4 the second.
  const int rows = (count + columns - 1) / std::max(1, columns);
  const double rowHeight = rows > 0 ? (client.Height() - 4.0) / rows : 0;
  const double columnWidth = (client.Width() - 8.0) / columns;
  for (int i = 0; i < count; ++i) {
    const double ix = x + client.Left + 6 + (i / std::max(1, rows)) * columnWidth;
    // The remainder is the row and the added half row centres the circle in it.
    const double iy = y + client.Top + 2 + (i % std::max(1, rows)) * rowHeight + rowHeight / 2;
    paint.SetColor(clBlack);
    cairo_new_path(cr);  // the caption's text leaves a current point the circle must not join
    cairo_arc(cr, ix + 6, iy, 5.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    if (i == ItemIndex()) {
      cairo_arc(cr, ix + 6, iy, 2.5, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    paint.Text(ix + 16, iy - WirePaint::kFontSize / 2 - 1, Items()[i], paint.ink, columnWidth - 20);
  }
}

}  // namespace ui
