#include "libkit/dialogs/param_grid.h"

#include <algorithm>

namespace libkit {
namespace {

constexpr int kTextMargin = 10;
constexpr int kCellInsetX = 4;
constexpr int kCellInsetY = 1;

}  // namespace

void ParamGrid::Use(ui::TStringGrid* grid, ParamGridStyle style) {
  grid_ = grid;
  style_ = style;
}

void ParamGrid::Attach(ui::TStringGrid* grid, ParamGridStyle style) {
  Use(grid, style);
  grid_->OnDrawCell = [this](ui::TObject*, int col, int row, ui::TRect rect, unsigned state) {
    DrawCell(col, row, rect, state);
  };
  grid_->OnMouseDown = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) { MouseDown(x, y); };
  grid_->OnDblClick = [this](ui::TObject*) { DblClick(); };
  grid_->OnKeyPress = [this](ui::TObject*, ui::TChar& key) { KeyPress(key); };
  grid_->OnMouseMove = [this](ui::TObject*, ui::TShiftState, int x, int y) { MouseMove(x, y); };
}

int ParamGrid::TextWidth(const std::string& text) const {
  ui::TCanvas canvas;
  canvas.Font() = grid_->Font();
  return canvas.TextWidth(text);
}

void ParamGrid::Stretch() {
  const int count = grid_->ColCount();
  if (count <= 0) return;
  const int room = grid_->ClientWidth() - grid_->GridLineWidth() * count;
  const int width = room / count;
  grid_->SetDefaultColWidth(width);
  for (int c = 0; c < count; ++c) grid_->SetColWidth(c, width);
  if (room > width * count) grid_->SetColWidth(count - 1, width + room - width * count);
}

void ParamGrid::Fit(int row) {
  for (int c = 0; c < grid_->ColCount(); ++c) grid_->SetColWidth(c, TextWidth(grid_->Cell(c, row)) + kTextMargin);
}

void ParamGrid::FitToWidest() {
  for (int c = 0; c < grid_->ColCount(); ++c) {
    int widest = 0;
    for (int r = 0; r < grid_->RowCount(); ++r) widest = std::max(widest, TextWidth(grid_->Cell(c, r)));
    grid_->SetColWidth(c, widest + kTextMargin);
  }
}

void ParamGrid::Toggle() {
  if (grid_->VisibleColCount() < grid_->ColCount()) {
    Stretch();
  } else if (style_.fitToWidestText) {
    FitToWidest();
  } else {
    Fit(0);
  }
}

void ParamGrid::DrawCell(int col, int row, ui::TRect rect, unsigned state) {
  ui::TCanvas& canvas = grid_->Canvas();
  canvas.Brush().Color = row == 0 ? ui::clBtnFace : ui::clWindow;
  canvas.FillRect(rect);
  canvas.TextRect(rect, rect.Left + kCellInsetX, rect.Top + kCellInsetY, grid_->Cell(col, row));
  if ((state & ui::gdFocused) != 0) canvas.FrameRect(rect);
}

void ParamGrid::MouseDown(int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
}

void ParamGrid::DblClick() {
  int col = -1, row = -1;
  grid_->MouseToCell(mouseX_, mouseY_, col, row);
  if (row == 0) Toggle();
}

void ParamGrid::KeyPress(ui::TChar key) {
  if (key == U' ') Toggle();
}

void ParamGrid::MouseMove(int x, int y) {
  int col = -1, row = -1;
  grid_->MouseToCell(x, y, col, row);
  const bool moved = x + y != mouseX_ + mouseY_;
  if (style_.hintAfterMove) {
    mouseX_ = x;
    mouseY_ = y;
  }
  const bool shows = col >= 0 && (row == 0 || style_.hintOnEveryCell);
  if (shows && style_.hintAfterMove && !moved) {
    grid_->SetShowHint(false);
    return;
  }
  const std::string text = shows ? grid_->Cell(col, row) : std::string();
  const bool cut = !text.empty() && grid_->ColWidth(col) < TextWidth(text) + kTextMargin;
  grid_->SetHint(cut ? text : std::string());
  grid_->SetShowHint(cut);
}

}  // namespace libkit
