/*
 * Clears the canvas before OnPaint, so each paint starts empty.
 */
#include "ui/paintbox.h"

namespace ui {

TPaintBox::TPaintBox(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 105, 105); }

void TPaintBox::Paint() {
  canvas_.Clear();
  if (OnPaint) OnPaint(this);
}

}  // namespace ui
