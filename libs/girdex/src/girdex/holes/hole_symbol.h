#pragma once

#include <string>

// The symbol of a bolt hole in a detail drawing.
namespace girdex {

inline constexpr const char* kHoleSymbolFile = "girdex.lfr";
// The library's symbols are drawn to the hole's diameter; a drawing shows them at this scale.
inline constexpr double kHoleSymbolScale = 0.3;

struct HoleSymbol {
  std::string library;  // girdex.lfr's full path; empty: drawn by hand
  double scale = 1;     // the drawing's scale: the reach of the hand-drawn centre lines
  bool labelDone = false;  // one diameter label per drawing
  double symbolScale = kHoleSymbolScale;  // the library's symbol is inserted at this scale
};

// The symbol of a hole for a bolt of diameter d at (x, y): the library's fragment of diameter d + 1
// when the host can insert it, else a small circle with two centre lines and, once per drawing, a
// diameter label with its deviation. It stands upright on the sheet, however the caller's frame is
// turned (`angle` turns it from there).
void DrawHoleSymbol(double x, double y, double d, HoleSymbol& symbol, double angle);

}  // namespace girdex
