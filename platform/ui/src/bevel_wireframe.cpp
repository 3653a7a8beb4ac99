#include "ui/splitter.h"
#include "ui/wire_paint.h"

namespace ui {

// A lowered bevel is dark above and left, light below and right; a raised one the other way round.
void TBevel::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  const TColor dark = Style() == bsLowered ? clGray : clWhite, light = Style() == bsLowered ? clWhite : clGray;
  switch (Shape()) {
    case bsBox:
    case bsFrame:
      paint.Box(x, y, w, h, clNone, dark);
      paint.Box(x + 1, y + 1, w - 1, h - 1, clNone, light);
      break;
    case bsTopLine:
      paint.Box(x, y, w, 2, clNone, dark);
      break;
    case bsBottomLine:
      paint.Box(x, y + h - 2, w, 2, clNone, dark);
      break;
    case bsLeftLine:
      paint.Box(x, y, 2, h, clNone, dark);
      break;
    case bsRightLine:
      paint.Box(x + w - 2, y, 2, h, clNone, dark);
      break;
    case bsSpacer:
      break;
  }
}

}  // namespace ui
