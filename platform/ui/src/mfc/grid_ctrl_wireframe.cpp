#include <cairo.h>

#include "ui/mfc/grid_ctrl.h"
#include "ui/wire_paint.h"

namespace ui::mfc {

namespace {

// The entry row's arrow: a solid triangle pointing right, drawn only where the cell holds it.
constexpr double kHeaderArrowHeight = 9, kHeaderArrowWidth = 5;

void HeaderArrow(const WirePaint& paint, double cx, double cy, double cw, double ch, TColor color) {
  if (cw <= kHeaderArrowHeight || ch <= kHeaderArrowHeight) return;
  const double left = cx + (cw - kHeaderArrowWidth) / 2, top = cy + (ch - kHeaderArrowHeight) / 2;
  cairo_t* cr = paint.cr;
  paint.SetColor(color);
  cairo_move_to(cr, left, top);
  cairo_line_to(cr, left + kHeaderArrowWidth, top + kHeaderArrowHeight / 2);
  cairo_line_to(cr, left, top + kHeaderArrowHeight);
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace

void CGridCtrl::DrawWireframe(const WirePaint& paint) {
  TStringGrid::DrawWireframe(paint);
  // Arrow headers over the plain header column, in the rows the core grid drew.
  const double width = ColWidth(0);
  cairo_save(paint.cr);
  cairo_rectangle(paint.cr, paint.x, paint.y, paint.w, paint.h);
  cairo_clip(paint.cr);
  double cy = paint.y + GetRowHeight(0);
  for (int row = 1; row < RowCount(); cy += GetRowHeight(row), ++row) {
    if (cy >= paint.y + paint.h) break;
    const double rowHeight = GetRowHeight(row);
    const GridCellStyle style = GetStyle(row, 0);
    if (style.kind != CellKind::ArrowHeader) continue;
    paint.Box(paint.x, cy, width, rowHeight, style.backColor, clSilver);
    if (row == RowCount() - 1) HeaderArrow(paint, paint.x, cy, width, rowHeight, style.textColor);
  }
  cairo_restore(paint.cr);
}

}  // namespace ui::mfc
