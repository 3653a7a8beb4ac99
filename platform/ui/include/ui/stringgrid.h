#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/export.h"

namespace ui {

enum TGridOption : unsigned {
  goFixedVertLine = 1,
  goFixedHorzLine = 2,
  goVertLine = 4,
  goHorzLine = 8,
  goRangeSelect = 16,
  goColSizing = 32,
  goRowSelect = 64,
  goEditing = 128,
};
enum TGridDrawState : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, unsigned State)>;

// String grid: cells of text in columns and rows, the first FixedRows rows and FixedCols columns
// fixed (headings). Changing cells, sizes or the selection from code fires nothing. With DefaultDrawing
// off an owner-drawn grid paints each cell through OnDrawCell.
class UI_API TStringGrid : public TWinControl {
 public:
  explicit TStringGrid(TComponent* AOwner);
  int ColCount() const { return colCount_; }
  void SetColCount(int count);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int count);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int count) { fixedCols_ = count; }
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int count) { fixedRows_ = count; }
  // Cells(column, row); outside the grid reads empty and writes nothing.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);
  int DefaultColWidth() const { return defaultColWidth_; }
  // Sets every column's width.
  void SetDefaultColWidth(int width);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int height) { defaultRowHeight_ = height; }
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int GridLineWidth() const { return gridLineWidth_; }
  void SetGridLineWidth(int width) { gridLineWidth_ = width; }
  unsigned Options() const { return options_; }
  void SetOptions(unsigned options) { options_ = options; }
  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool value) { defaultDrawing_ = value; }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle style) { scrollBars_ = style; }
  int Col() const { return col_; }
  int Row() const { return row_; }
  void SetCol(int col) { col_ = col; }
  void SetRow(int row) { row_ = row; }
  // The columns that fit the client width from the first one (at least one).
  int VisibleColCount() const;
  // The cell at a point of the client area; -1, -1 outside the cells.
  void MouseToCell(int x, int y, int& col, int& row) const;
  TRect CellRect(int col, int row) const;
  TCanvas& Canvas() { return canvas_; }
  TCanvas* GetCanvas() override { return &canvas_; }

  TDrawCellEvent OnDrawCell;

  // Rows joined by "; ", cells by " | " (what the trace shows).
  std::string DisplayValue() const override;
  unsigned WantKeys() const override { return wkArrows; }

 protected:
  void Paint() override;

 private:
  void Resize();
  int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24, gridLineWidth_ = 1;
  unsigned options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
  bool defaultDrawing_ = true;
  TScrollStyle scrollBars_ = ssBoth;
  int col_ = 1, row_ = 1;
  std::vector<int> widths_;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
  TCanvas canvas_;
};

}  // namespace ui
