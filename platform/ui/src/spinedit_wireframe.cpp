#include <algorithm>

#include "ui/spinedit.h"
#include "ui/wire_paint.h"

namespace ui {

// An edit showing the value, its two arrows at the right edge.
void TSpinEdit::DrawWireframe(const WirePaint& paint) {
  const double x = paint.x, y = paint.y, w = paint.w, h = paint.h;
  const double arrows = std::min(16.0, w / 2);
  paint.Box(x, y, w, h, EditorEnabled() ? clWindow : clBtnFace, clGray);
  paint.Box(x + w - arrows, y, arrows, h / 2, clBtnFace, clGray);
  paint.Box(x + w - arrows, y + h / 2, arrows, h - h / 2, clBtnFace, clGray);
  paint.Text(x + 3, paint.textY, Text(), paint.ink, w - arrows - 5);
}

}  // namespace ui
