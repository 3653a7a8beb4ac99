#include <cairo.h>

#include "layout_rules.h"
#include "ui/checkbox.h"
#include "ui/text_metrics.h"
#include "ui/wire_paint.h"

namespace ui {

void TCheckBox::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  // A push-like box is a button that stays pressed while checked; a grayed one shows pressed and grey.
  if (PushLike()) {
    paint.ButtonFace(State() != cbUnchecked);
    const TColor ink = State() == cbGrayed ? clGray : paint.ink;
    if (ShowsPictureForCaption(*this)) paint.PictureCaption(Caption());
    else paint.Lines(Caption(), x + 2, y, w - 4, h, true, ink);
    return;
  }
  cairo_t* cr = paint.cr;
  const double by = y + (h - 13) / 2;
  paint.Box(x, by, 13, 13, clWindow, clBlack);
  if (State() != cbUnchecked) {
    paint.SetColor(State() == cbGrayed ? clGray : clBlack);
    cairo_move_to(cr, x + 3, by + 3);
    cairo_line_to(cr, x + 10, by + 10);
    cairo_move_to(cr, x + 10, by + 3);
    cairo_line_to(cr, x + 3, by + 10);
    cairo_stroke(cr);
  }
  paint.Lines(Caption(), x + kCheckMarkRoom, y, w - kCheckMarkRoom, h, false, paint.ink);
}

}  // namespace ui
