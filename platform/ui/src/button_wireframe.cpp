#include "layout_rules.h"
#include "ui/button.h"
#include "ui/wire_paint.h"

namespace ui {

void TButton::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.ButtonFace(false);
  if (Default()) paint.Box(x + 1, y + 1, w - 2, h - 2, clNone, clBlack);
  if (ShowsPictureForCaption(*this)) paint.PictureCaption(Caption());
  else paint.Lines(Caption(), x + 2, y, w - 4, h, true, paint.ink);
}

}  // namespace ui
