/*
 * The client area shrinks by the border width plus 1 for each bevel present.
 */
#include "ui/panel.h"

namespace ui {

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 185, 41); }

TRect TPanel::ClientRect() const {
  const int inset = BorderWidth() + (bevelOuter_ != bvNone ? 1 : 0) + (bevelInner_ != bvNone ? 1 : 0);
  return Rect(inset, inset, Width() - inset, Height() - inset);
}

}  // namespace ui
