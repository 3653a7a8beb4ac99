/*
 * Fills, sizes and draws a string grid that it points to but does not own. Cell writes pass
 * through SetText, which grows the grid first, and the column methods do nothing without a grid.
 * The last mouse position is kept between calls, because a double click and the hint logic both
 * need it.
 */
#include "grid_wrapper.h"

#include <cstdlib>

#include "ui/text_metrics.h"

namespace vent::dialogs {
namespace {

constexpr int kHeaderPadding = 10;
constexpr double kEmptyNumber = 0.0001;

// A number as the selection grids hand them: a decimal comma reads as a point.
double ReadNumber(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return std::strtod(text.c_str(), nullptr);
}

// Two decimals kept after a comma.
void CutDecimals(std::string& text) {
  // The rest is cut off, not rounded: "12,345" has its comma at 2 and is resized to 5, giving
  // "12,34". A text with a decimal point stays as it is.
  const std::size_t comma = text.find(',');
  if (comma != std::string::npos && comma + 3 < text.size()) text.resize(comma + 3);
}

}  // namespace

void CGrid::AttachCols(ui::TStringGrid* grid, int cols) {
  Attach(grid);
  if (grid_) grid_->SetColCount(cols);
}

void CGrid::AttachSized(ui::TStringGrid* grid, int cols, int rows) {
  AttachCols(grid, cols);
  if (grid_) grid_->SetRowCount(rows);
}

void CGrid::EnsureCell(int col, int row) {
  // Negative cells are ignored, and the grid is only made larger here, so cells filled earlier
  // stay.
  if (!grid_ || col < 0 || row < 0) return;
  if (grid_->ColCount() < col + 1) grid_->SetColCount(col + 1);
  if (grid_->RowCount() < row + 1) grid_->SetRowCount(row + 1);
}

void CGrid::SetText(int col, int row, const std::string& text) {
  EnsureCell(col, row);
  if (grid_ && col >= 0 && row >= 0) grid_->SetCell(col, row, text);
}

void CGrid::SetNumber(int col, int row, const std::string& text) {
  // Zero, negative and unreadable texts all show "-"; other texts are written as given, with their
  // comma.
  SetText(col, row, ReadNumber(text) > kEmptyNumber ? text : "-");
}

void CGrid::SetRangeSep(int col, std::string from, const std::string& separator, std::string to) {
  CutDecimals(from);
  CutDecimals(to);
  SetText(col, 1, from == "0" && to == "0" ? " - " : from + separator + to);
}

void CGrid::SetHeader(int col, const std::string& text, bool stretch) {
  SetText(col, 0, text);
  if (stretch) StretchColumns();
}

void CGrid::StretchColumns() {
  if (!grid_ || grid_->ColCount() == 0) return;
  const int n = grid_->ColCount();
  const int line = grid_->GridLineWidth();
  const int room = grid_->ClientWidth() - line * n;
  // With a client width of 100, 3 columns and lines of 1 pixel, room is 97 and w is 32; the last
  // column gets 32 + 97 - 96 = 33.
  const int w = room / n;
  grid_->SetDefaultColWidth(w);
  for (int c = 0; c < n; ++c) grid_->SetColWidth(c, -1);
  if (w * n != room) grid_->SetColWidth(n - 1, w + room - w * n);
}

int CGrid::HeaderWidth(int col) const { return ui::MeasuredTextWidth(grid_->Font(), grid_->Cell(col, 0)); }

void CGrid::FitColumnsToHeaders() {
  if (!grid_ || grid_->ColCount() == 0) return;
  for (int c = 0; c < grid_->ColCount(); ++c) grid_->SetColWidth(c, HeaderWidth(c) + kHeaderPadding);
}

void CGrid::AutoSizeColumns() {
  if (!grid_) return;
  if (grid_->VisibleColCount() < grid_->ColCount()) {
    StretchColumns();
  } else {
    FitColumnsToHeaders();
  }
}

void CGrid::HeaderDblClick() {
  if (!grid_) return;
  int col = -1, row = -1;
  grid_->MouseToCell(mouseX_, mouseY_, col, row);
  // A double click brings no coordinates, so the cell comes from the position MouseMoved stored.
  // Rows below the header leave the widths alone.
  if (row == 0) AutoSizeColumns();
}

void CGrid::KeyPressed(ui::TChar key) {
  if (key == ' ') AutoSizeColumns();
}

void CGrid::SetMousePos(int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
}

void CGrid::MouseMoved(int x, int y) {
  if (!grid_) return;
  int col = -1, row = -1;
  grid_->MouseToCell(x, y, col, row);
  // The same padding as in FitColumnsToHeaders, so a column fitted to its header shows no hint.
  const bool narrowHeader = row == 0 && col >= 0 && grid_->ColWidth(col) < HeaderWidth(col) + kHeaderPadding;
  if (narrowHeader && x + y != mouseX_ + mouseY_) {
    grid_->SetHint(grid_->Cell(col, 0));
    grid_->SetShowHint(true);
  } else if (!narrowHeader) {
    grid_->SetShowHint(false);
  }
  SetMousePos(x, y);
}

void CGrid::DrawCell(int col, int row, ui::TRect rect, unsigned state) {
  if (!grid_) return;
  ui::TCanvas& canvas = grid_->Canvas();
  canvas.Brush().Color = row == 0 ? ui::clBtnFace : ui::clWindow;
  canvas.FillRect(rect);
  // The text keeps 4 pixels free at the sides and 1 above and below.
  const ui::TRect inner{rect.Left + 4, rect.Top + 1, rect.Right - 4, rect.Bottom - 1};
  canvas.TextRect(inner, inner.Left, inner.Top, grid_->Cell(col, row));
  if (row == 0) {
    canvas.MoveTo(rect.Left, rect.Bottom);
    canvas.LineTo(rect.Right + 1, rect.Bottom);
    canvas.MoveTo(rect.Right, rect.Top);
    canvas.LineTo(rect.Right, rect.Bottom + 1);
  }
  if (state & ui::gdFocused) canvas.FrameRect(rect);
}

void CGrid::DrawRowMark(ui::TStringGrid* grid, int row, ui::TColor color) {
  if (!grid || row == 0) return;
  const int h = grid->DefaultRowHeight();
  // Row positions are counted with the default height: at height 20 and lines of 1 pixel, row 2
  // starts at 2 * 21 + 1 = 43. The header row gets no mark.
  const int y = row * (h + grid->GridLineWidth()) + 1;
  grid->Canvas().Brush().Color = color;
  grid->Canvas().FillRect({1, y, h - 1, y + h - 2});
}

}  // namespace vent::dialogs
