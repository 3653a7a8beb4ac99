#include <algorithm>

#include "ui/label.h"
#include "ui/wire_paint.h"

namespace ui {

void TLabel::DrawWireframe(const WirePaint& paint) {
  const double w = paint.w;
  paint.Text(paint.x, paint.y, Caption(), paint.ink, w > 0 ? std::max(w, paint.TextWidth(Caption())) : 0);
}

}  // namespace ui
