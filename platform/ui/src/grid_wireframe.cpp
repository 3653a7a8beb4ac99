#include <cairo.h>

#include <algorithm>

#include "ui/grid.h"
#include "ui/wire_paint.h"

namespace ui {

void TStringGrid::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  cairo_t* cr = paint.cr;
  paint.Box(x, y, w, h, clWindow, clGray);
  // The horizontal scroll bar takes the grid's foot; its thumb is as wide as the share shown.
  const double bar = HorizontalScrollBarShown() ? WirePaint::kScrollBarSize : 0;
  if (bar > 0) {
    paint.Box(x, y + h - bar, w, bar, clBtnFace, clGray);
    paint.Box(x + bar, y + h - bar + 1, (w - 2 * bar) * w / ColumnsWidth(), bar - 2, clBtnFace, clBlack);
  }
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h - bar);
  cairo_clip(cr);
  double cy = y;
  for (int row = 0; row < RowCount() && cy < y + h - bar; ++row) {
    double cx = x;
    for (int col = 0; col < ColCount() && cx < x + w; ++col) {
      const double cw = ColWidth(col);
      const bool fixed = row < FixedRows() || col < FixedCols();
      const TGridCellStyle style = CellStyle(col, row);
      paint.Box(cx, cy, cw, DefaultRowHeight(), fixed ? clBtnFace : style.color, clSilver);
      if (style.bold || style.italic) paint.Face(style.bold, style.italic);
      const std::string& text = Cell(col, row);
      const double room = cw - 4, spare = std::max(0.0, room - paint.TextWidth(text));
      const TAlignment alignment = CellAlignment(col, row);
      const double tx = cx + 2 + (alignment == taCenter ? spare / 2 : alignment == taRightJustify ? spare : 0);
      paint.Text(tx, cy + (DefaultRowHeight() - WirePaint::kFontSize) / 2 - 1, text, paint.ink, room);
      paint.Plain();
      if (!fixed && col == Col() && row == Row())
        paint.Box(cx + 1, cy + 1, cw - 2, DefaultRowHeight() - 2, clNone, clBlack);
      cx += cw;
    }
    cy += DefaultRowHeight();
  }
  cairo_restore(cr);
}

}  // namespace ui
