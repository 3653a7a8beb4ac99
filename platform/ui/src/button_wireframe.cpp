#include <algorithm>

#include "ui/button.h"
#include "ui/wire_paint.h"

namespace ui {

void TButton::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, clBtnFace, clBlack);
  if (Default()) paint.Box(x + 1, y + 1, w - 2, h - 2, clNone, clBlack);
  const std::string caption = Caption();
  paint.Text(x + std::max(2.0, (w - paint.TextWidth(caption)) / 2), paint.textY, caption, paint.ink, w - 4);
}

}  // namespace ui
