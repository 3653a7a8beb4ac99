#pragma once

#include <string>

#include "ui/grid.h"

namespace vent::dialogs {

// What the catalogue selection dialogs keep beside their string grid: it fills cells with texts and
// numbers ("-" for empty numbers), grows the grid to the cells it fills, sizes the columns, shows a
// narrow header's whole text as a hint and draws cells in one style. The grid belongs to the form.
class CGrid {
 public:
  virtual ~CGrid() = default;

  virtual void DrawRowMark(ui::TStringGrid* grid, int row, ui::TColor color);
  virtual void MouseMoved(int x, int y);
  virtual void SetMousePos(int x, int y);
  virtual void KeyPressed(ui::TChar key);
  virtual void DrawCell(int col, int row, ui::TRect rect, unsigned state);
  virtual void HeaderDblClick();
  virtual void SetNumberRow1(int col, const std::string& text) { SetNumber(col, 1, text); }
  virtual void SetTextRow1(int col, const std::string& text) { SetText(col, 1, text); }
  virtual void SetText(int col, int row, const std::string& text);
  virtual void SetRange(int col, const std::string& from, const std::string& to) { SetRangeSep(col, from, " - ", to); }
  virtual void SetRangeSep(int col, std::string from, const std::string& separator, std::string to);
  virtual void SetNumber1(int col, const std::string& text) { SetNumber(col, 1, text); }
  virtual void SetNumber(int col, int row, const std::string& text);
  virtual void SetHeader(int col, const std::string& text, bool stretch);
  virtual void SetHeaderStretch(int col, const std::string& text) { SetHeader(col, text, true); }
  virtual void AttachSized(ui::TStringGrid* grid, int cols, int rows);
  virtual void AttachCols(ui::TStringGrid* grid, int cols);
  virtual void Attach(ui::TStringGrid* grid) { grid_ = grid; }

  void EnsureCell(int col, int row);
  // Columns share the client width; the last one takes the remainder.
  void StretchColumns();
  // Each column as wide as its header text and 10 pixels.
  void FitColumnsToHeaders();
  // Stretching while some columns are out of sight, else fitting to the headers.
  void AutoSizeColumns();

  ui::TStringGrid* Grid() const { return grid_; }

 private:
  int HeaderWidth(int col) const;

  ui::TStringGrid* grid_ = nullptr;
  int mouseX_ = 0, mouseY_ = 0;
};

}  // namespace vent::dialogs
