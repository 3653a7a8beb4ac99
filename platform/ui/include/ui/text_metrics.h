#pragma once

#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/export.h"

namespace ui {

// The lines a caption shows: broken at every line break, a CR LF pair being one break and a CR or
// LF alone one too. A caption without a break is one line.
UI_API std::vector<std::string> CaptionLines(const std::string& caption);

// The height of one line of a caption as the wireframe draws it, in the toolkit's font.
inline constexpr int kCaptionLineHeight = 13;

// How wide a text shows in a font, in pixels: measured with the face and size the toolkit draws its
// forms in (the wireframe's), so a control sized by it shows its whole text. A text of several lines
// is as wide as its widest line.
UI_API int MeasuredTextWidth(const TFont& font, const std::string& text);

// The room a check box or radio button needs beside its text (the box and the gap after it).
inline constexpr int kCheckMarkRoom = 17;

}  // namespace ui
