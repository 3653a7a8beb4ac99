#include "ui/combobox.h"
#include "ui/wire_paint.h"

namespace ui {

void TComboBox::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, clWindow, clGray);
  paint.Box(x + w - h, y, h, h, clBtnFace, clGray);
  paint.Text(x + w - h + (h - paint.TextWidth("v")) / 2, paint.textY, "v", paint.ink);
  paint.Text(x + 3, paint.textY, Text(), paint.ink, w - h - 6);
}

}  // namespace ui
