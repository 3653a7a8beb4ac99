#include "ui/column_grid.h"

#include <algorithm>
#include <cstdlib>

namespace ui {
namespace {

// A real number as a person types one: optional sign, digits with one point or comma, nothing else.
bool IsRealText(const std::string& text) {
  if (text.empty()) return false;
  std::string dotted = text;
  std::replace(dotted.begin(), dotted.end(), ',', '.');
  const char* begin = dotted.c_str();
  char* end = nullptr;
  std::strtod(begin, &end);
  return end != begin && *end == '\0' && dotted.find_first_of("eEnNiIxX") == std::string::npos;
}

}  // namespace

TColumnGrid::TColumnGrid(TComponent* AOwner) : TStringGrid(AOwner) {}

bool TColumnGrid::BeginEdit(int col, int row) {
  if (editing_ || col < FixedCols() || row < FixedRows() || col >= ColCount() || row >= RowCount()) return false;
  editing_ = true;
  editCol_ = col;
  editRow_ = row;
  editor_ = edNone;
  ComboItems.clear();
  SetCol(col);
  SetRow(row);
  if (OnGetEditorType) OnGetEditorType(this, col, row, editor_);
  return true;
}

bool TColumnGrid::FinishEdit(const std::string& text) {
  if (!editing_) return false;
  if (editor_ == edComboList && std::find(ComboItems.begin(), ComboItems.end(), text) == ComboItems.end())
    return false;
  if (editor_ == edFloat && !IsRealText(text)) return false;
  std::string stored = text;
  if (editor_ == edFloat) std::replace(stored.begin(), stored.end(), ',', '.');
  SetCell(editCol_, editRow_, stored);
  editing_ = false;
  if (OnEditingDone) OnEditingDone(this);
  return true;
}

void TColumnGrid::CancelEdit() { editing_ = false; }

void TColumnGrid::SetBounds(int left, int top, int width, int height) {
  TStringGrid::SetBounds(left, top, width, height);
  if (OnResize) OnResize(this);
}

std::string TColumnGrid::DisplayValue() const {
  std::string text;
  for (int row = 0; row < RowCount(); ++row) {
    if (row > 0) text += "; ";
    text += Cell(0, row) + " = " + Cell(1, row);
  }
  return text;
}

}  // namespace ui
