#pragma once

#include <string>

#include "ui/grid.h"

namespace libkit {

// Where the parameter grids of the libraries' dialogs differ, as their dialogs ask.
struct ParamGridStyle {
  // Fitting the columns (double click on the headings, the space key) sizes each column to the widest
  // text of any of its rows; otherwise to its heading (row 0).
  bool fitToWidestText = false;
  // Every cell whose text is cut shows it as the grid's hint; otherwise the headings only.
  bool hintOnEveryCell = false;
  // A heading's hint comes only when the pointer has moved on (the sum of its coordinates changed
  // since the last mouse-down or move, one point that both keep); a pointer that rests switches the
  // hint off. Otherwise only a mouse-down keeps its point (for the double click).
  bool hintAfterMove = false;
};

// The one-row parameter grid of the element dialogs: row 0 the headings on the button face, row 1
// the values. It draws the cells, shows a cut text as the hint, and a double click on the headings or
// the space key toggles between columns spread over the width (when some are out of sight) and
// columns fitted to their texts. The grid belongs to the form; this binds its events.
class ParamGrid {
 public:
  ParamGrid() = default;
  ParamGrid(const ParamGrid&) = delete;
  ParamGrid& operator=(const ParamGrid&) = delete;

  void Attach(ui::TStringGrid* grid, ParamGridStyle style);
  // Takes the grid for the column operations only; its events stay the form's.
  void Use(ui::TStringGrid* grid, ParamGridStyle style);
  ui::TStringGrid* Target() const { return grid_; }

  // Equal widths over the client width (grid lines taken off); the last column takes the rest.
  void Stretch();
  // Each column as wide as its text in `row` + 10 pixels.
  void Fit(int row);
  // Each column as wide as its widest text + 10 pixels.
  void FitToWidest();
  // Spread when not every column is in sight, else fitted (to the style's texts).
  void Toggle();

  // The grid's event handlers (bound by Attach).
  void DrawCell(int col, int row, ui::TRect rect, unsigned state);
  void MouseDown(int x, int y);
  void DblClick();
  void KeyPress(ui::TChar key);
  void MouseMove(int x, int y);

  // The width of a text as the grid's font draws it (pixels).
  int TextWidth(const std::string& text) const;

 private:
  ui::TStringGrid* grid_ = nullptr;
  ParamGridStyle style_;
  int mouseX_ = 0, mouseY_ = 0;
};

}  // namespace libkit
