#pragma once

#include <string>
#include <vector>

#include "ui/export.h"

namespace ui {

class TWinControl;

// What a person would see wrong in a form's layout, one line each: two visible sibling controls that
// cover each other, a control reaching outside its parent (a form's client area, any other control's
// box), and a caption (of a label, check box, radio button, button, group, radio group
// item or page tab) wider than the room its control gives it, measured in the toolkit's font metrics,
// and a grid whose columns run past its edge with no horizontal scroll bar to reach them.
// Pages of a page control share their place and are not siblings in that sense; a word-wrapped label
// is not measured.
UI_API std::vector<std::string> LayoutFaults(const TWinControl& form);

}  // namespace ui
