#pragma once

#include <string>
#include <vector>

#include "ui/export.h"

namespace ui {

// The font faces the screen offers for the ANSI character set, as a font-family enumeration gives them
// (the headless screen has a fixed set, so that runs list the same faces everywhere).
UI_API const std::vector<std::string>& ScreenFontFaces();

}  // namespace ui
