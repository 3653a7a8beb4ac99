/*
 * Draws an up-down as two plain boxes, the upper and the lower half.
 */
#include "ui/updown.h"
#include "ui/wire_paint.h"

namespace ui {

void TUpDown::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h / 2, clBtnFace, clGray);
  paint.Box(x, y + h / 2, w, h - h / 2, clBtnFace, clGray);
}

}  // namespace ui
