/*
 * Draws a group box as a frame with its caption.
 */
#include "ui/groupbox.h"
#include "ui/wire_paint.h"

namespace ui {

void TGroupBox::DrawWireframe(const WirePaint& paint) { paint.GroupFrame(Caption()); }

}  // namespace ui
