#pragma once

#include <cairo.h>

#include <string>

namespace host::render {

// Texts are set in one sans font; a text's height is the height of its capitals, as drawings give it.
inline constexpr const char* kFontFamily = "DejaVu Sans";

// The text with every byte that is not part of well-formed UTF-8 replaced by U+FFFD, and control
// characters by blanks: cairo refuses the first and has no glyphs for the second.
std::string CleanText(const std::string& text);

// Makes the drawing font, unhinted so that widths scale with the size, the context's font.
void SelectDrawingFont(cairo_t* cr);

// Font size (em) that gives capitals of the height.
double FontSizeForHeight(double height);
// Advance of the text along its base line, mm.
double TextWidth(const std::string& utf8, double height, double widthFactor);

}  // namespace host::render
