#include "ui/control.h"
#include "ui/wire_paint.h"

namespace ui {

// A kind that draws nothing of its own shows as a box naming its class, name and value.
void TControl::DrawWireframe(const WirePaint& paint) {
  paint.Box(paint.x, paint.y, paint.w, paint.h, clNone, clSilver);
  const std::string value = DisplayValue();
  paint.Text(paint.x + 2, paint.y + 2, ClassName() + " " + Name() + (value.empty() ? "" : ": " + value), clGray,
             paint.w - 4);
}

}  // namespace ui
