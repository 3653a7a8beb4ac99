#pragma once

#include "ui/export.h"

namespace ui {

class TWinControl;

// Lays a form out from its texts as it is shown. Forms place their controls in fixed pixels drawn for
// another font; here every text is measured (`MeasuredTextWidth`) and a control too small for its
// caption, its radio items or its tabs grows. What stands right of a grown control on its row moves
// right with its whole column (so columns of edits stay aligned), what stands under a grown control
// moves down, and every group, panel, page control and the form itself grows to hold what it holds.
// Nothing moves where the texts fit: a sound form keeps the coordinates its code gave it.
UI_API void FitToTexts(TWinControl& form);

}  // namespace ui
