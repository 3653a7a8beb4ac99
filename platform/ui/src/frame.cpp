/*
 * Gives a new frame its starting place and size, 320 by 240.
 */
#include "ui/frame.h"

namespace ui {

TFrame::TFrame(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 320, 240); }

}  // namespace ui
