#pragma once

#include <string>
#include <vector>

#include "ui/export.h"

namespace ui {

class TForm;

// A text the wireframe drew (one line): its top-left corner, the width it showed, the control that drew
// it (class and name, or id) with the control's box, and how many of its characters the font has no
// glyph for (a line break drawn as a character shows as such a box). Pixels of the picture.
struct DrawnText {
  std::string text;
  double x = 0, y = 0, width = 0;
  std::string control;
  int missingGlyphs = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Writes the form as a PNG wireframe: each showing control drawn as its kind shows (captions on their
// lines, values), the focused control outlined, what paint boxes and images recorded replayed. The texts
// drawn are told to `texts` when given. Returns false (and leaves no file) when the file cannot be
// written.
UI_API bool WriteWireframePng(TForm& form, const std::string& path, std::vector<DrawnText>* texts = nullptr);

}  // namespace ui
