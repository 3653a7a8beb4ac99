/*
 * Draws the page frame, then a box for each visible tab from left to right, as wide as its caption
 * plus padding.
 */
#include "ui/pagecontrol.h"
#include "ui/wire_paint.h"

namespace ui {

void TPageControl::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  const TRect client = ClientRect();
  paint.Box(x, y + client.Top - 2, w, h - client.Top + 2, clBtnFace, clGray);
  double tx = x + 2;
  for (int i = 0; i < PageCount(); ++i) {
    TTabSheet* sheet = Pages(i);
    if (!sheet->TabVisible()) continue;
    const double tw = paint.TextWidth(sheet->Caption()) + 12;
    const bool active = sheet == ActivePage();
    // With client.Top at 24 both kinds of tab end at y + 23, overlapping the frame's top edge by
    // 1, but the active one starts 2 higher.
    paint.Box(tx, y + (active ? 0 : 2), tw, client.Top - (active ? 1 : 3), active ? clBtnFace : clSilver, clGray);
    paint.Text(tx + 6, y + 4, sheet->Caption(), paint.ink);
    tx += tw;
  }
}

// A page shows only through its page control's frame and its own controls.
void TTabSheet::DrawWireframe(const WirePaint&) {}

}  // namespace ui
