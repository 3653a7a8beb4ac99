/*
 * Stores cell texts by row and a width for each column, and maps between cells and pixels. The
 * count setters keep at least one row and column and go through Resize, which keeps the arrays and
 * the selected cell in line with the counts. Reading or writing a cell outside the grid is ignored
 * instead of throwing.
 */
#include "ui/stringgrid.h"

#include <algorithm>

namespace ui {

TStringGrid::TStringGrid(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
  Resize();
}

void TStringGrid::Resize() {
  // Existing widths and texts stay; new columns get the default width, and shrinking drops what
  // lies beyond the new counts.
  widths_.resize(static_cast<std::size_t>(colCount_), defaultColWidth_);
  cells_.resize(static_cast<std::size_t>(rowCount_));
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(colCount_));
  col_ = std::clamp(col_, 0, std::max(colCount_ - 1, 0));
  row_ = std::clamp(row_, 0, std::max(rowCount_ - 1, 0));
}

void TStringGrid::SetColCount(int count) {
  colCount_ = std::max(count, 1);
  Resize();
}

void TStringGrid::SetRowCount(int count) {
  rowCount_ = std::max(count, 1);
  Resize();
}

std::string TStringGrid::Cells(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  Invalidate();
}

void TStringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = width;
  // This also overwrites widths set one by one through SetColWidths.
  std::fill(widths_.begin(), widths_.end(), width);
}

int TStringGrid::ColWidths(int col) const {
  return col >= 0 && col < colCount_ ? widths_[static_cast<std::size_t>(col)] : 0;
}

void TStringGrid::SetColWidths(int col, int width) {
  if (col >= 0 && col < colCount_) widths_[static_cast<std::size_t>(col)] = width;
}

int TStringGrid::VisibleColCount() const {
  int used = 0, count = 0;
  for (int w : widths_) {
    used += w + gridLineWidth_;
    // With a client width of 200, columns of 64 and lines of 1, the running sum is 65, 130, 195,
    // 260, so 3 columns count. The first one counts even if it is too wide.
    if (used > ClientWidth() && count > 0) break;
    ++count;
  }
  return std::max(count, 1);
}

// The rectangle leaves out the grid lines after the cell: with columns of 64 and lines of 1,
// column 2 runs from 130 to 194. A column past the end gets zero width at the right edge.
TRect TStringGrid::CellRect(int col, int row) const {
  int x = 0;
  for (int c = 0; c < col && c < colCount_; ++c) x += widths_[static_cast<std::size_t>(c)] + gridLineWidth_;
  const int y = row * (defaultRowHeight_ + gridLineWidth_);
  return Rect(x, y, x + ColWidths(col), y + defaultRowHeight_);
}

void TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = row = -1;
  for (int c = 0; c < colCount_; ++c) {
    const TRect r = CellRect(c, 0);
    // The grid line to the right of a cell belongs to that cell, so no gap lies between columns.
    if (x >= r.Left && x < r.Right + gridLineWidth_) {
      col = c;
      break;
    }
  }
  const int r = y / (defaultRowHeight_ + gridLineWidth_);
  // The test on y is needed because integer division rounds toward zero, which would put a small
  // negative y in row 0.
  if (y >= 0 && r < rowCount_) row = r;
  // A miss in either direction reports -1 for both.
  if (col < 0 || row < 0) col = row = -1;
}

void TStringGrid::Paint() {
  canvas_.Clear();
  // OnDrawCell is called only when default drawing is off.
  if (defaultDrawing_ || !OnDrawCell) return;
  for (int r = 0; r < rowCount_; ++r) {
    for (int c = 0; c < colCount_; ++c) {
      unsigned state = 0;
      if (r < fixedRows_ || c < fixedCols_) state |= gdFixed;
      // With goRowSelect the whole row is marked selected, but only the current cell can be marked
      // focused.
      if (r == row_ && (c == col_ || (options_ & goRowSelect) != 0)) state |= gdSelected;
      if (r == row_ && c == col_ && Focused()) state |= gdFocused;
      OnDrawCell(this, c, r, CellRect(c, r), state);
    }
  }
}

// Joins columns with " | " and rows with "; ", so a 2 by 2 grid reads "a | b; c | d".
std::string TStringGrid::DisplayValue() const {
  std::string out;
  for (int r = 0; r < rowCount_; ++r) {
    if (r > 0) out += "; ";
    for (int c = 0; c < colCount_; ++c) {
      if (c > 0) out += " | ";
      out += Cells(c, r);
    }
  }
  return out;
}

}  // namespace ui
