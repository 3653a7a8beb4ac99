#pragma once

#include <string>

// The symbol of a bolt hole in a detail drawing.
namespace girdex {

inline constexpr const char* kHoleSymbolFile = "girdex.lfr";

struct HoleSymbol {
  std::string library;  // girdex.lfr's full path; empty: drawn by hand
  double scale = 1;     // the drawing's scale
  bool labelDone = false;  // one diameter label per drawing
};

// The symbol of a hole for a bolt of diameter d at (x, y): the library's fragment of diameter d + 1
// when the host can insert it, else a small circle with two centre lines and, once per drawing, a
// diameter label with its deviation.
void DrawHoleSymbol(double x, double y, double d, HoleSymbol& symbol, double angle);

}  // namespace girdex
