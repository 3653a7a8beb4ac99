#pragma once

#include "hostapi/export.h"

namespace ui {
class TWinControl;
}

// The host's text conversion over a whole window: the window's caption and every caption of its
// controls (labels, buttons, boxes, tabs) go through ConvertLibText; what a person types or chooses
// (edits, lists) is left alone.

namespace dt {

DT_API void ConvertLangWindow(ui::TWinControl& window);

}  // namespace dt
