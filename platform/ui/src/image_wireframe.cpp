/*
 * Draws an image's frame, then its name if it has a file or resource, and last replays the
 * picture's recorded drawing over both.
 */
#include "ui/image.h"
#include "ui/wire_paint.h"

namespace ui {

void TImage::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, clNone, clSilver);
  if (Picture().ResourceId() != 0 || !FileName().empty()) paint.Text(x + 2, y + 2, DisplayValue(), clGray, w - 4);
  paint.Replay(Picture().Canvas(), x, y, w, h);
}

}  // namespace ui
