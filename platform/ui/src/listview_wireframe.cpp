/*
 * Sketches a list view with cairo: a framed box, header cells when the style is report, then one
 * line per row. The left edges of the columns are gathered first, in every style, because the
 * caption's width limit and the sub-items depend on them as much as the header does. Rows start at
 * the first item; no scroll position is taken into account.
 */
#include <cairo.h>

#include <algorithm>
#include <vector>

#include "ui/listview.h"
#include "ui/wire_paint.h"

namespace ui {

void TListView::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  cairo_t* cr = paint.cr;
  const TColor ink = paint.ink;
  paint.Box(x, y, w, h, clWindow, clGray);
  constexpr double kRow = 13, kImage = 11;
  double top = y + 2;
  const bool report = ViewStyle() == vsReport;
  std::vector<double> columnX;
  double cx = x + 1;
  for (const TListColumn& column : Columns()) {
    columnX.push_back(cx);
    if (report) {
      // The cell is cut at the right border: with w = 100 and cx = x + 80, a column 50 wide is
      // drawn 19 wide.
      paint.Box(cx, y + 1, std::min<double>(column.width, x + w - 1 - cx), kRow + 2, clBtnFace, clGray);
      paint.Text(cx + 3, y + 2, column.caption, ink, column.width - 6);
    }
    cx += column.width;
  }
  if (report) top += kRow + 2;
  // Rows with images keep one column for them, so captions line up.
  const bool images = std::ranges::any_of(Items(), [](const TListItem& item) { return item.imageIndex >= 0; });
  const auto& items = Items();
  // A row is drawn only when it fits whole. With h = 60 a report has rows at 17, 30 and 43 below
  // y; the next, at 56, would end at 69 and is left out.
  for (std::size_t i = 0; i < items.size() && top + kRow <= y + h - 1; ++i, top += kRow) {
    const TListItem& item = items[i];
    const bool selected = item.selected;
    double tx = x + 3;
    if (item.imageIndex >= 0) {
      // The image list is the form's own; the wireframe shows which image a row takes.
      paint.Box(tx, top + 1, kImage, kImage, clBtnFace, clBlack);
      const std::string number = std::to_string(item.imageIndex);
      cairo_save(cr);
      cairo_set_font_size(cr, WirePaint::kFontSize - 3);
      cairo_text_extents_t e;
      cairo_text_extents(cr, number.c_str(), &e);
      paint.SetColor(clBlack);
      // cairo places text by its baseline, so the number is centred by its advance and set 2.5
      // above the bottom of the image box.
      cairo_move_to(cr, tx + (kImage - e.x_advance) / 2, top + 1 + kImage - 2.5);
      cairo_show_text(cr, number.c_str());
      cairo_restore(cr);
    }
    if (images) tx += kImage + 3;
    // tx already includes the image column, so the caption gets what is left up to the second
    // column, or up to the border when there is none.
    const double firstWidth = columnX.size() > 1 ? columnX[1] - tx : x + w - 3 - tx;
    if (selected) {
      paint.SetColor(clHighlight);
      cairo_rectangle(cr, tx - 1, top, std::min(firstWidth, paint.TextWidth(item.caption) + 2), kRow);
      cairo_fill(cr);
    }
    paint.Text(tx, top, item.caption, selected ? clWhite : ink, firstWidth - 2);
    // Column 0 holds the caption, so sub-item k goes to column k + 1; sub-items beyond the last
    // column are not drawn.
    for (std::size_t k = 0; report && k < item.subItems.size() && k + 1 < columnX.size(); ++k)
      paint.Text(columnX[k + 1] + 3, top, item.subItems[k], ink, Columns()[k + 1].width - 6);
  }
}

}  // namespace ui
