#pragma once

#include <string>

#include "ui/canvas.h"
#include "ui/export.h"

namespace ui {

// How wide a text shows in a font, in pixels: measured with the face and size the toolkit draws its
// forms in (the wireframe's), so a control sized by it shows its whole text. A text of several lines
// is as wide as its widest line.
UI_API int MeasuredTextWidth(const TFont& font, const std::string& text);

// The room a check box or radio button needs beside its text (the box and the gap after it).
inline constexpr int kCheckMarkRoom = 17;

}  // namespace ui
