#include "zavizadu/forms/grid_wnd_lib.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace zavizadu {

void CGridWndLib::SetCellBackColor(int row, int col, ui::TColor color) {
  ui::mfc::GridCellStyle style = GetStyle(row, col);
  style.backColor = color;
  SetStyle(row, col, style);
}

void CGridWndLib::SetCellNormalColors(int row, int col) { SetCellColors(row, col, ui::clWindowText, ui::clWindow); }

void CGridWndLib::SetCellColors(int row, int col, ui::TColor text, ui::TColor back) {
  ui::mfc::GridCellStyle style = GetStyle(row, col);
  style.textColor = text;
  style.backColor = back;
  SetStyle(row, col, style);
}

void CGridWndLib::SetColumnsAlignment(int first, int last, int horizontal, int vertical) {
  const int lastColumn = std::max(0, static_cast<int>(ColumnCount()) - 1);
  first = std::min(first, lastColumn);
  last = std::min(last, lastColumn);
  for (int col = first; col <= last; ++col) SetColumnFormat(col, horizontal, vertical);
}

std::string CGridWndLib::GetCellText(int row, int col) const {
  if (Editing() && CurrentRow() == row && CurrentCol() == col && !EditText().empty()) return EditText();
  return GetValue(row, col);
}

std::int32_t CGridWndLib::GetCellInt(int row, int col) const {
  const std::string text = GetCellText(row, col);
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) value = -value;
  return static_cast<std::int32_t>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace zavizadu
