#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/export.h"
#include "ui/label.h"

namespace ui {

// How one cell is drawn.
struct TGridCellStyle {
  TColor color = clWindow;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TGridCellStyle&, const TGridCellStyle&) = default;
};

// What an owner-drawn cell is (OnDrawCell's State).
enum TGridDrawState : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

// A grid of text cells with fixed rows and columns: the one model of the VCL's TStringGrid and the
// forms runtime's flex grid. Cells are addressed (column, row) as Cells[ACol][ARow].
//   Filling and sizing from code and SetRow / SetCol fire nothing.
//   A person's click on a cell (ClickCell): OnMouseDown, OnSelectCell (CanSelect = false keeps the
//   current cell), the current cell moves, OnClick, OnMouseUp. A fixed cell is not selected.
//   Changing the column or row count keeps the cells that remain; the current cell stays inside.
class UI_API TStringGrid : public TWinControl {
 public:
  explicit TStringGrid(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;

  int ColCount() const { return colCount_; }
  void SetColCount(int count);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int count);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int count) { fixedCols_ = count; Invalidate(); }
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int count) { fixedRows_ = count; Invalidate(); }

  // The text of a cell; "" outside the grid. Setting a cell outside raises std::out_of_range.
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  TGridCellStyle CellStyle(int col, int row) const;
  void SetCellStyle(int col, int row, const TGridCellStyle& style);
  // Empties every cell and its style; the size stays.
  void ClearCells();
  // Where a cell's text stands across it: the column's alignment for the scrolling cells, the grid's
  // own for every cell without one (the fixed rows and columns included).
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; Invalidate(); }
  void SetColumnAlignment(int col, TAlignment alignment) { columnAlignment_[col] = alignment; Invalidate(); }
  TAlignment CellAlignment(int col, int row) const;

  // Widths in pixels (-1: the default width).
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int width) { defaultColWidth_ = width; Invalidate(); }
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int height) { defaultRowHeight_ = height; Invalidate(); }
  bool ColSizing() const { return colSizing_; }
  void SetColSizing(bool value) { colSizing_ = value; }
  // What a grid line adds to each column's width (a grid whose widths hold their lines answers 0).
  virtual int GridLineWidth() const { return 1; }

  // Columns wider together than the grid show a horizontal scroll bar at its foot when the grid keeps
  // one (the VCL's default: both bars); without one, the columns past the edge cannot be reached.
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle style) { scrollBars_ = style; Invalidate(); }
  int ColumnsWidth() const;
  bool HorizontalScrollBarShown() const;

  // Geometry of the cells in the client area (no scrolling): a cell's rectangle, the cell at a point
  // (-1, -1 outside every cell), and how many columns fit the client width from the first (at least 1).
  TRect CellRect(int col, int row) const;
  void MouseToCell(int x, int y, int& col, int& row) const;
  int VisibleColCount() const;

  // Owner drawing (the VCL's DefaultDrawing false): each paint clears the canvas and hands every cell
  // to OnDrawCell with its rectangle and TGridDrawState.
  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool value) { defaultDrawing_ = value; Invalidate(); }
  std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, unsigned State)> OnDrawCell;
  TCanvas& Canvas() { return canvas_; }
  TCanvas* GetCanvas() override { return &canvas_; }

  // The current cell.
  int Col() const { return col_; }
  int Row() const { return row_; }
  void SetCol(int col);
  void SetRow(int row);

  // A person's click on a cell (see above). False when the cell lies outside or is fixed.
  bool ClickCell(int col, int row);

  std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)> OnSelectCell;

  unsigned WantKeys() const override { return wkArrows; }
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  std::string DisplayValue() const override;

 protected:
  // Runs after the current cell moved, by code or by a person.
  virtual void CurrentCellMoved() {}
  // The height a row is drawn and hit at: the default, unless a flavour sizes its rows one by one.
  virtual int DrawnRowHeight(int /*row*/) const { return defaultRowHeight_; }
  // The name of the picture a cell shows in place of its text; empty for a cell of text.
  virtual std::string CellPicture(int /*col*/, int /*row*/) const { return {}; }
  void Paint() override;

 private:
  struct CellData {
    std::string text;
    TGridCellStyle style;
  };
  CellData* Find(int col, int row);
  const CellData* Find(int col, int row) const;
  void CheckCell(int col, int row) const;
  int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
  int col_ = 1, row_ = 1;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24;
  bool colSizing_ = false;
  TScrollStyle scrollBars_ = ssBoth;
  bool defaultDrawing_ = true;
  TCanvas canvas_;
  std::vector<std::vector<CellData>> rows_;  // grown on write
  std::vector<int> colWidths_;
  TAlignment alignment_ = taLeftJustify;
  std::map<int, TAlignment> columnAlignment_;
};

}  // namespace ui
