/*
 * Keeps a grid's texts, styles, column widths and current cell, and turns clicks and arrow keys
 * into moves of that cell. Storage is sparse: rows_ and colWidths_ grow only when something is
 * written, so they may be shorter than the counts, and reads of absent entries give defaults.
 * Writes check their indexes against the counts and throw outside them. A move by a person asks
 * OnSelectCell first, while SetCol() and SetRow() do not ask; each real move ends in
 * CurrentCellMoved(). Pixel positions are summed from column widths, row heights and grid lines.
 */
#include "ui/grid.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

TStringGrid::TStringGrid(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 320, 120);
}

// A negative count becomes 0. Cells and widths beyond the new count are dropped, so growing again
// brings back empty columns.
void TStringGrid::SetColCount(int count) {
  colCount_ = std::max(0, count);
  for (auto& row : rows_)
    if (static_cast<int>(row.size()) > colCount_) row.resize(static_cast<std::size_t>(colCount_));
  if (static_cast<int>(colWidths_.size()) > colCount_) colWidths_.resize(static_cast<std::size_t>(colCount_));
  // With column 4 current, shrinking to 3 columns moves it to 2, without CurrentCellMoved(). The
  // inner max keeps the upper bound at 0 for an empty grid, as clamp needs a bound no lower than
  // the first.
  col_ = std::clamp(col_, 0, std::max(0, colCount_ - 1));
  Invalidate();
}

void TStringGrid::SetRowCount(int count) {
  rowCount_ = std::max(0, count);
  if (static_cast<int>(rows_.size()) > rowCount_) rows_.resize(static_cast<std::size_t>(rowCount_));
  row_ = std::clamp(row_, 0, std::max(0, rowCount_ - 1));
  Invalidate();
}

void TStringGrid::CheckCell(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
    throw std::out_of_range("Индекс таблицы вне диапазона: столбец " + std::to_string(col) + ", строка " +
                            std::to_string(row));
}

// Looks only at what is stored: null means nothing was written there, which is no error even for a
// cell inside the grid.
TStringGrid::CellData* TStringGrid::Find(int col, int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
  auto& cells = rows_[static_cast<std::size_t>(row)];
  if (col < 0 || col >= static_cast<int>(cells.size())) return nullptr;
  return &cells[static_cast<std::size_t>(col)];
}

const TStringGrid::CellData* TStringGrid::Find(int col, int row) const {
  return const_cast<TStringGrid*>(this)->Find(col, row);
}

std::string TStringGrid::Cell(int col, int row) const {
  const CellData* cell = Find(col, row);
  return cell != nullptr ? cell->text : std::string();
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
  CheckCell(col, row);
  // Checked first, so the growth is bounded by the grid's counts; the rows skipped over stay
  // empty.
  if (static_cast<int>(rows_.size()) <= row) rows_.resize(static_cast<std::size_t>(row) + 1);
  auto& cells = rows_[static_cast<std::size_t>(row)];
  if (static_cast<int>(cells.size()) <= col) cells.resize(static_cast<std::size_t>(col) + 1);
  cells[static_cast<std::size_t>(col)].text = text;
  Invalidate();
}

TAlignment TStringGrid::CellAlignment(int col, int row) const {
  // Fixed cells ignore their column's own alignment and take the grid's.
  if (row < fixedRows_ || col < fixedCols_) return alignment_;
  const auto found = columnAlignment_.find(col);
  return found != columnAlignment_.end() ? found->second : alignment_;
}

TGridCellStyle TStringGrid::CellStyle(int col, int row) const {
  const CellData* cell = Find(col, row);
  return cell != nullptr ? cell->style : TGridCellStyle{};
}

void TStringGrid::SetCellStyle(int col, int row, const TGridCellStyle& style) {
  CheckCell(col, row);
  if (static_cast<int>(rows_.size()) <= row) rows_.resize(static_cast<std::size_t>(row) + 1);
  auto& cells = rows_[static_cast<std::size_t>(row)];
  if (static_cast<int>(cells.size()) <= col) cells.resize(static_cast<std::size_t>(col) + 1);
  cells[static_cast<std::size_t>(col)].style = style;
  Invalidate();
}

// Drops texts and styles together; counts, widths and the current cell stay.
void TStringGrid::ClearCells() {
  rows_.clear();
  Invalidate();
}

int TStringGrid::ColWidth(int col) const {
  // A negative entry means no width was set, while 0 is a real width, that of a hidden column.
  if (col < 0 || col >= static_cast<int>(colWidths_.size()) || colWidths_[static_cast<std::size_t>(col)] < 0)
    return defaultColWidth_;
  return colWidths_[static_cast<std::size_t>(col)];
}

void TStringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= colCount_) throw std::out_of_range("Столбец таблицы вне диапазона: " + std::to_string(col));
  // The gap is filled with -1: setting column 3 first leaves columns 0 to 2 at the default width.
  if (static_cast<int>(colWidths_.size()) <= col) colWidths_.resize(static_cast<std::size_t>(col) + 1, -1);
  colWidths_[static_cast<std::size_t>(col)] = width;
  Invalidate();
}

void TStringGrid::SetCol(int col) {
  // The current row is brought into range so that only col is really tested; a grid without rows
  // still throws.
  CheckCell(col, std::max(0, std::min(row_, rowCount_ - 1)));
  if (col == col_) return;
  col_ = col;
  Invalidate();
  CurrentCellMoved();
}

void TStringGrid::SetRow(int row) {
  CheckCell(std::max(0, std::min(col_, colCount_ - 1)), row);
  if (row == row_) return;
  row_ = row;
  Invalidate();
  CurrentCellMoved();
}

// Plays a whole click on a cell. Fixed and outside cells return false before any event is raised.
// A refusal by OnSelectCell stops only the move: Click() and MouseUp() follow regardless.
bool TStringGrid::ClickCell(int col, int row) {
  if (col < fixedCols_ || col >= colCount_ || row < fixedRows_ || row >= rowCount_) return false;
  const int x = std::min(Width() - 1, 2 + col * defaultColWidth_);
  const int y = std::min(Height() - 1, 2 + row * defaultRowHeight_);
  MouseDown(mbLeft, TShiftState(ssLeft), x, y);
  bool can = true;
  if (OnSelectCell) OnSelectCell(this, col, row, can);
  // Clicking the current cell still asks OnSelectCell but reports no move.
  if (can && (col != col_ || row != row_)) {
    col_ = col;
    row_ = row;
    Invalidate();
    CurrentCellMoved();
  }
  Click();
  MouseUp(mbLeft, TShiftState(), x, y);
  return true;
}

void TStringGrid::DefaultKeyDown(WORD key, TShiftState) {
  int col = col_, row = row_;
  switch (key) {
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    case VK_LEFT: --col; break;
    case VK_RIGHT: ++col; break;
    default: return;
  }
  // An arrow at the edge, or towards the fixed cells, does nothing and asks nobody.
  if (col < fixedCols_ || col >= colCount_ || row < fixedRows_ || row >= rowCount_) return;
  bool can = true;
  if (OnSelectCell) OnSelectCell(this, col, row, can);
  if (!can) return;
  col_ = col;
  row_ = row;
  Invalidate();
  CurrentCellMoved();
}

std::string TStringGrid::DisplayValue() const { return Cell(col_, row_); }

TRect TStringGrid::CellRect(int col, int row) const {
  int x = 0;
  // Each column before this one adds its width and a grid line: with widths of 64 and a line of 1,
  // column 2 starts at 130. The rectangle itself leaves its own line out.
  for (int c = 0; c < col && c < colCount_; ++c) x += ColWidth(c) + GridLineWidth();
  int y = 0;
  for (int r = 0; r < row && r < rowCount_; ++r) y += DrawnRowHeight(r) + GridLineWidth();
  return Rect(x, y, x + ColWidth(col), y + DrawnRowHeight(row));
}

void TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = row = -1;
  int left = 0;
  for (int c = 0; c < colCount_; ++c) {
    // The grid line counts with the cell before it, so no pixel falls between two cells.
    const int right = left + ColWidth(c) + GridLineWidth();
    if (x >= left && x < right) {
      col = c;
      break;
    }
    left = right;
  }
  for (int r = 0, top = 0; y >= 0 && r < rowCount_; ++r) {
    const int bottom = top + DrawnRowHeight(r) + GridLineWidth();
    if (y < bottom) {
      row = r;
      break;
    }
    top = bottom;
  }
  // A point beside the columns or below the rows is in no cell, so both answers are -1, never just
  // one.
  if (col < 0 || row < 0) col = row = -1;
}

int TStringGrid::ColumnsWidth() const {
  int width = 0;
  for (int c = 0; c < colCount_; ++c) width += ColWidth(c) + GridLineWidth();
  return width;
}

bool TStringGrid::HorizontalScrollBarShown() const {
  return (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) && ColumnsWidth() > ClientWidth();
}

int TStringGrid::VisibleColCount() const {
  int used = 0, count = 0;
  for (int c = 0; c < colCount_; ++c) {
    used += ColWidth(c) + GridLineWidth();
    // Only columns that fit whole are counted, apart from a first one that is too wide. Three
    // columns of 100 with lines of 1 in 250 pixels reach 101, 202 and 303, which gives 2.
    if (used > ClientWidth() && count > 0) break;
    ++count;
  }
  return std::max(count, 1);
}

void TStringGrid::Paint() {
  // Cleared before the early return, so that no drawing of an earlier pass is left behind.
  canvas_.Clear();
  if (defaultDrawing_ || !OnDrawCell) return;
  for (int r = 0; r < rowCount_; ++r) {
    for (int c = 0; c < colCount_; ++c) {
      unsigned state = 0;
      if (r < fixedRows_ || c < fixedCols_) state |= gdFixed;
      // Focus is marked on the current cell alone, on top of its selection.
      if (r == row_ && c == col_) state |= gdSelected | (Focused() ? gdFocused : 0u);
      OnDrawCell(this, c, r, CellRect(c, r), state);
    }
  }
}

}  // namespace ui
