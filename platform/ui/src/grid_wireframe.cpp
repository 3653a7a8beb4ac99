#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/grid.h"
#include "ui/wire_paint.h"

namespace ui {
namespace {

constexpr double kCellLineHeight = kCaptionLineHeight;  // a cell's lines stand as a caption's

}  // namespace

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
    const double rh = DrawnRowHeight(row);
    double cx = x;
    for (int col = 0; col < ColCount() && cx < x + w; ++col) {
      const double cw = ColWidth(col);
      // A hidden column takes no width and shows nothing, not even its grid line.
      if (cw <= 0) continue;
      const bool fixed = row < FixedRows() || col < FixedCols();
      const TGridCellStyle style = CellStyle(col, row);
      paint.Box(cx, cy, cw, rh, fixed ? clBtnFace : style.color, clSilver);
      if (style.bold || style.italic) paint.Face(style.bold, style.italic);
      const std::string& text = Cell(col, row);
      const double room = cw - 4;
      // A picture of the library's resources is shown as every resource picture is: its frame and name.
      if (const std::string picture = CellPicture(col, row); !picture.empty()) {
        paint.Box(cx + 2, cy + 2, cw - 4, rh - 4, clNone, clGray);
        paint.Text(cx + 4, cy + (rh - WirePaint::kFontSize) / 2 - 1, picture, clGray, cw - 8);
        paint.Plain();
        if (!fixed && col == Col() && row == Row()) paint.Box(cx + 1, cy + 1, cw - 2, rh - 2, clNone, clBlack);
        cx += cw;
        continue;
      }
      const TAlignment alignment = CellAlignment(col, row);
      const auto show = [&](const std::string& line, double ty) {
        const double spare = std::max(0.0, room - paint.TextWidth(line));
        const double tx = cx + 2 + (alignment == taCenter ? spare / 2 : alignment == taRightJustify ? spare : 0);
        paint.Text(tx, ty, line, paint.ink, room);
      };
      // A row of several lines' height shows its cells' texts wrapped and broken at their line
      // breaks, as many lines as it holds, the block centred; a one-line row shows the text as it is.
      const auto fit = static_cast<std::size_t>(std::max(1.0, std::floor((rh - 2) / kCellLineHeight)));
      if (fit > 1 && !text.empty()) {
        std::vector<std::string> lines = paint.Wrapped(text, room);
        if (lines.size() > fit) lines.resize(fit);
        double ty = cy + (rh - static_cast<double>(lines.size()) * kCellLineHeight) / 2 + 1;
        for (const std::string& line : lines) {
          show(line, ty);
          ty += kCellLineHeight;
        }
      } else {
        show(text, cy + (rh - WirePaint::kFontSize) / 2 - 1);
      }
      paint.Plain();
      if (!fixed && col == Col() && row == Row()) paint.Box(cx + 1, cy + 1, cw - 2, rh - 2, clNone, clBlack);
      cx += cw;
    }
    cy += rh;
  }
  cairo_restore(cr);
}

}  // namespace ui
