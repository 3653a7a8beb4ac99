#pragma once

#include "host/model/group.h"

namespace ui {
class TControl;
}

namespace host {

class Documents;

// A group drawn into a window of a form (a panel, a dialog's picture box): its objects laid out as on a
// sheet, fitted into the window's client area and recorded on the window's canvas (lines and texts),
// so that a snapshot of the form shows what the host draws there. A window without a canvas, or an
// empty group, is left as it is.
void PaintGroupIntoWindow(const Group& group, const Documents& docs, ui::TControl& window);

}  // namespace host
