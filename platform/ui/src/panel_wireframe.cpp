/*
 * Fills the panel, with a gray edge if it has an outer bevel, replays its canvas, and shows the
 * caption only when it holds no controls.
 */
#include <algorithm>

#include "ui/panel.h"
#include "ui/wire_paint.h"

namespace ui {

void TPanel::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, Color(), BevelOuter() == bvNone ? Color() : clGray);
  paint.Replay(Canvas(), x, y, w, h);
  if (ControlCount() == 0)
    paint.Text(x + std::max(2.0, (w - paint.TextWidth(Caption())) / 2), paint.textY, Caption(), paint.ink, w - 4);
}

}  // namespace ui
