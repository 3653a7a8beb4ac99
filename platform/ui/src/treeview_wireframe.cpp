/*
 * Draws the tree as rows 13 pixels high, in the order of Nodes() and without those under a
 * collapsed parent. Each level indents a row by 12 pixels.
 */
#include <cairo.h>

#include <algorithm>

#include "ui/treeview.h"
#include "ui/wire_paint.h"

namespace ui {

void TTreeView::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, clWindow, clGray);
  int line = 0;
  for (TTreeNode* node : Nodes()) {
    bool shown = true;
    for (TTreeNode* p = node->Parent(); p != nullptr && shown; p = p->Parent()) shown = p->Expanded();
    if (!shown) continue;
    // A row that would not fit whole ends the drawing: at h = 97 seven rows take 91 of the 95
    // pixels, and an eighth would need 104.
    if ((line + 1) * 13 > h - 2) break;
    const double ix = x + 3 + 12 * node->Level();
    const double iy = y + 2 + 13 * line++;
    if (node == Selected()) {
      paint.SetColor(clHighlight);
      cairo_rectangle(paint.cr, ix - 1, iy, std::min(w - (ix - x) - 2, paint.TextWidth(node->Text()) + 2), 13);
      cairo_fill(paint.cr);
    }
    if (node->Bold()) paint.Face(true, false);
    paint.Text(ix, iy, node->Text(), node == Selected() ? clWhite : paint.ink, w - (ix - x) - 3);
    paint.Plain();
  }
}

}  // namespace ui
