#include "ui/edit.h"
#include "ui/memo.h"
#include "ui/wire_paint.h"

namespace ui {

void TEdit::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, ReadOnly() ? clBtnFace : clWindow, clGray);
  paint.Text(x + 3, paint.textY, Text(), paint.ink, w - 6);
}

// A memo that takes no returns is a one-line edit to look at.
void TMemo::DrawWireframe(const WirePaint& paint) {
  if (!WantReturns()) {
    TEdit::DrawWireframe(paint);
    return;
  }
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  paint.Box(x, y, w, h, ReadOnly() ? clBtnFace : clWindow, clGray);
  int line = 0;
  for (const std::string& text : Lines()) {
    if ((line + 1) * 13 > h - 2) break;
    paint.Text(x + 3, y + 2 + 13 * line++, text, paint.ink, w - 6);
  }
}

}  // namespace ui
