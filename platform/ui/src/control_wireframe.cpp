#include "ui/control.h"
#include "ui/wire_paint.h"

namespace ui {

// A kind that draws nothing of its own shows as a plain box: its class and name are no text a person
// sees, and printed over the form they covered the labels beside it.
void TControl::DrawWireframe(const WirePaint& paint) { paint.Box(paint.x, paint.y, paint.w, paint.h, clNone, clSilver); }

}  // namespace ui
