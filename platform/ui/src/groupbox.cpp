#include "ui/groupbox.h"

namespace ui {

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 185, 105); }

// The frame leaves the caption line and a border inside the box.
TRect TGroupBox::ClientRect() const { return Rect(2, Font().CharHeight() + 2, Width() - 2, Height() - 2); }

}  // namespace ui
