/*
 * Builds an editable grid with header row 0 and header column 0 on top of TStringGrid, which holds
 * the texts and a reduced look of the cells. Full styles, disabled rows, locked columns and hidden
 * widths are kept beside it and together decide whether a cell may be edited. Typed text, check
 * boxes and list choices run through BeginEdit, TypeText and EndEdit, where handlers can veto the
 * start or the result. The style and editing methods take the row first, while the base grid's
 * cell calls take the column first.
 */
#include "ui/mfc/grid_ctrl.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ui/wire_paint.h"

namespace ui::mfc {

namespace {

// Empty text gives no items, but a trailing newline gives an empty last one: "A\nB\n" yields "A",
// "B" and "".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    items.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return items;
}

}  // namespace

void RegisterGridSteps();

CGridCtrl::CGridCtrl(TComponent* owner) : TStringGrid(owner) {
  RegisterGridSteps();
  SetFixedRows(1);
  SetFixedCols(1);
  // The base counts include the headers, so a count of 1 each way means a grid with no data cells
  // yet.
  SetScrollBars(ssVertical);
  TStringGrid::SetRowCount(1);
  TStringGrid::SetColCount(1);
}

int CGridCtrl::ScrollBarWidth() { return static_cast<int>(WirePaint::kScrollBarSize); }

bool CGridCtrl::IsDataCell(int row, int col) const {
  return row >= 1 && row < RowCount() && col >= 1 && col < ColCount();
}

void CGridCtrl::SetValue(int row, int col, const std::string& text) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
  SetCell(col, row, text);
}

// A cell's own style wins over its column's, and the two are not merged. A column style answers
// for row 0 as well.
GridCellStyle CGridCtrl::GetStyle(int row, int col) const {
  if (const auto found = cellStyles_.find({row, col}); found != cellStyles_.end()) return found->second;
  if (const auto found = columnStyles_.find(col); found != columnStyles_.end()) return found->second;
  return GridCellStyle{};
}

// The whole style is kept here for GetStyle, while the base grid gets just the back colour and
// boldness it paints with. Both must be set together or the look and the behaviour drift apart.
void CGridCtrl::SetStyle(int row, int col, const GridCellStyle& style) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
  cellStyles_[{row, col}] = style;
  SetCellStyle(col, row, TGridCellStyle{style.backColor, style.bold, false});
}

void CGridCtrl::SetColumnStyle(int col, const GridCellStyle& style) {
  columnStyles_[col] = style;
  // The column style replaces the styles set on single data cells, which would otherwise still win
  // in GetStyle. A header cell's own style in row 0 stays.
  std::erase_if(cellStyles_, [col](const auto& entry) { return entry.first.second == col && entry.first.first > 0; });
  for (int row = 1; row < RowCount(); ++row) SetCellStyle(col, row, TGridCellStyle{style.backColor, style.bold, false});
}

void CGridCtrl::SetColumnValue(int col, const std::string& text) {
  for (int row = 1; row < RowCount(); ++row) SetValue(row, col, text);
}

std::vector<std::string> CGridCtrl::Choices(int row, int col) const { return SplitLines(GetStyle(row, col).choices); }

std::string CGridCtrl::CellPicture(int col, int row) const {
  // The grid libraries' bitmap choice: the text #BMP("NAME") stands for the picture NAME.
  static constexpr std::string_view kOpen = "#BMP(\"", kClose = "\")";
  const std::string& text = Cell(col, row);
  // The strict size test rejects an empty name and keeps the opening and closing marks from
  // overlapping. #BMP("Ok") has 10 characters, so 10 - 6 - 2 leaves the 2 of Ok.
  if (text.size() > kOpen.size() + kClose.size() && text.starts_with(kOpen) && text.ends_with(kClose))
    return text.substr(kOpen.size(), text.size() - kOpen.size() - kClose.size());
  // Headers are left out because GetStyle would hand row 0 the picture of a Bitmap column.
  if (row > 0 && col > 0) {
    const GridCellStyle style = GetStyle(row, col);
    if (style.kind == CellKind::Bitmap) return style.bitmap;
  }
  return {};
}

void CGridCtrl::HideCols(int first, int last, bool hide) {
  for (int col = std::max(0, first); col <= last && col < ColCount(); ++col) {
    // A column already hidden is skipped, so its saved width is not overwritten with 0: 80 hidden
    // twice and shown once is 80 again.
    if (hide && !hiddenWidths_.contains(col)) {
      hiddenWidths_[col] = ColWidth(col);
      SetColWidth(col, 0);
    } else if (!hide && hiddenWidths_.contains(col)) {
      SetColWidth(col, hiddenWidths_[col]);
      hiddenWidths_.erase(col);
    }
  }
}

bool CGridCtrl::IsColHidden(int col) const { return hiddenWidths_.contains(col); }

// The list of locks grows on demand and is not bound to the column count, so a column can be
// locked before it exists. Columns past its end count as unlocked.
void CGridCtrl::SetColumnsEditable(int first, int last, bool editable) {
  if (last < first) std::swap(first, last);
  for (int col = std::max(0, first); col <= last; ++col) {
    if (static_cast<int>(lockedCols_.size()) <= col) lockedCols_.resize(col + 1, false);
    lockedCols_[col] = !editable;
  }
}

void CGridCtrl::EnableRow(int row, bool enable) {
  if (enable) disabledRows_.erase(row);
  else if (row >= 0) disabledRows_.insert(row);
}

// The row, the column and the style must all permit the edit. BeginEdit asks here first, so each
// way of editing obeys the same rules.
bool CGridCtrl::IsCellEditable(int row, int col) const {
  if (!IsDataCell(row, col) || IsColHidden(col) || !IsRowEnabled(row)) return false;
  if (col < static_cast<int>(lockedCols_.size()) && lockedCols_[col]) return false;
  const GridCellStyle style = GetStyle(row, col);
  return !style.readOnly && style.kind != CellKind::Static && style.kind != CellKind::Bitmap;
}

int CGridCtrl::GetRowHeight(int row) const {
  const auto found = rowHeights_.find(row);
  return found != rowHeights_.end() ? found->second : DefaultRowHeight();
}

void CGridCtrl::SetRowHeight(int row, int height) {
  rowHeights_[row] = height;
  Invalidate();
}

// Counts the rows that fit whole, header included, from the top of the grid and not from topRow_.
// With a height of 90 and rows of 20, the fifth row would end at 100, so the result is 4.
int CGridCtrl::VisibleRows() const {
  int rows = 0;
  for (int y = 0, row = 0;; ++row) {
    y += GetRowHeight(row);
    if (y > Height()) break;
    ++rows;
  }
  return rows;
}

void CGridCtrl::SetTopRow(int row) {
  // The inner max keeps the upper bound at 1 when there is just a header, since std::clamp needs
  // bounds in order.
  topRow_ = std::clamp(row, 1, std::max(1, RowCount() - 1));
  Invalidate();
}

// Setting the same cell again raises no event, and a disabled row is refused. A place outside the
// data cells is still recorded and reported, but the base grid's own row and column then stay put.
void CGridCtrl::SetCurrentCell(int row, int col) {
  if (row == currentRow_ && col == currentCol_) return;
  if (IsDataCell(row, col) && !IsRowEnabled(row)) return;
  currentRow_ = row;
  currentCol_ = col;
  if (IsDataCell(row, col)) {
    SetRow(row);
    SetCol(col);
  }
  if (OnMovedCurrentCell) OnMovedCurrentCell(row, col);
}

void CGridCtrl::ShiftStyles(int from, int by) {
  // The rows from `from` on move by `by`; those that would land above `from` were removed. The rows
  // above stay where they are, so a row added at a table's end costs only what that row holds.
  const auto shift = [&](auto& container, auto firstOfRow, auto rowOf) {
    using Container = std::decay_t<decltype(container)>;
    // Entries are taken out first and put back after the loop, so a new key cannot clash with an
    // entry that has yet to move, and the loop does not meet a moved entry again.
    std::vector<typename Container::node_type> moved;
    for (auto it = container.lower_bound(firstOfRow(from)); it != container.end();) {
      auto node = container.extract(it++);
      int& row = rowOf(node);
      // An entry of a removed row is dropped with its node. For rows 2 to 3 removed, from is 2 and
      // by is -2: row 3 would land on 1 and goes, row 5 becomes 3.
      if (row + by < from) continue;
      row += by;
      moved.push_back(std::move(node));
    }
    for (auto& node : moved) container.insert(std::move(node));
  };
  shift(disabledRows_, [](int row) { return row; }, [](auto& node) -> int& { return node.value(); });
  // The smallest possible column makes lower_bound stop at the first styled cell of the row.
  shift(cellStyles_, [](int row) { return std::pair{row, std::numeric_limits<int>::min()}; },
        [](auto& node) -> int& { return node.key().first; });
}

// Replaces the selection, skipping headers, rows out of range and duplicates, and sorts the rest.
// It raises no event; the caller does that.
void CGridCtrl::SelectRows(const std::vector<int>& rows) {
  selectedRows_.clear();
  for (const int row : rows) {
    if (row >= 1 && row < RowCount() && !IsRowSelected(row)) selectedRows_.push_back(row);
  }
  std::sort(selectedRows_.begin(), selectedRows_.end());
}

bool CGridCtrl::IsRowSelected(int row) const {
  return std::find(selectedRows_.begin(), selectedRows_.end(), row) != selectedRows_.end();
}

std::vector<int> CGridCtrl::SelectedRows() const {
  std::vector<int> rows;
  for (const int row : selectedRows_) {
    if (row < RowCount()) rows.push_back(row);
  }
  return rows;
}

// A row equal to RowCount() appends. The header cannot be pushed down, as row must be at least 1.
bool CGridCtrl::InsertRows(int row, int count) {
  if (row < 1 || row > RowCount() || count < 1) return false;
  const int old = RowCount();
  TStringGrid::SetRowCount(old + count);
  // Copies from the bottom up so that no row is overwritten before it is read: adding 2 rows at 1
  // to a grid of 4 moves 3 to 5, then 2 to 4, then 1 to 3.
  for (int r = old - 1; r >= row; --r)
    for (int c = 0; c < ColCount(); ++c) SetCell(c, r + count, Cell(c, r));
  for (int r = row; r < row + count; ++r)
    for (int c = 0; c < ColCount(); ++c) SetCell(c, r, std::string());
  ShiftStyles(row, count);
  for (int r = row; r < row + count; ++r)
    for (const auto& [col, style] : columnStyles_)
      if (col < ColCount()) SetCellStyle(col, r, TGridCellStyle{style.backColor, style.bold, false});
  if (currentRow_ >= row) currentRow_ += count;
  return true;
}

bool CGridCtrl::RemoveRows(int first, int last) {
  if (first < 1 || last < first || last >= RowCount()) return false;
  const int count = last - first + 1;
  // Copies from the top down, the reverse of InsertRows, because rows move up here. The count
  // shrinks only afterwards, while the last rows can still be read.
  for (int r = last + 1; r < RowCount(); ++r)
    for (int c = 0; c < ColCount(); ++c) {
      SetCell(c, r - count, Cell(c, r));
      SetCellStyle(c, r - count, TStringGrid::CellStyle(c, r));
    }
  ShiftStyles(first, -count);
  TStringGrid::SetRowCount(RowCount() - count);
  if (currentRow_ > last) currentRow_ -= count;
  else if (currentRow_ >= first) currentRow_ = -1;
  return true;
}

bool CGridCtrl::MoveRows(int first, int last, int dest) {
  if (first < 1 || last < first || last >= RowCount() || dest < 1 || dest > RowCount()) return false;
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < RowCount(); ++r) {
    rows.emplace_back();
    for (int c = 0; c < ColCount(); ++c) rows.back().push_back(Cell(c, r));
  }
  std::vector<std::vector<std::string>> block(rows.begin() + first, rows.begin() + last + 1);
  rows.erase(rows.begin() + first, rows.begin() + last + 1);
  // dest names a place before the block is taken out, so a later one shrinks by the block's size.
  // Moving rows 2 to 3 to dest 6 inserts at 4, just before the old row 6. A dest inside the block
  // changes nothing.
  const int at = dest > last ? dest - (last - first + 1) : std::min(dest, first);
  rows.insert(rows.begin() + at, block.begin(), block.end());
  for (int r = 0; r < RowCount(); ++r)
    for (int c = 0; c < ColCount(); ++c) SetCell(c, r, rows[r][c]);
  return true;
}

// A header click raises the event without moving the current cell. On a data cell the move is
// reported before the click.
bool CGridCtrl::ClickCell(int row, int col) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return false;
  if (IsDataCell(row, col) && !IsRowEnabled(row)) return false;
  if (IsDataCell(row, col)) SetCurrentCell(row, col);
  if (OnLClickedRowCol) OnLClickedRowCol(row, col);
  return true;
}

bool CGridCtrl::DoubleClickCell(int row, int col) {
  if (!ClickCell(row, col)) return false;
  if (OnLDblClickedRowCol) OnLDblClickedRowCol(row, col);
  return true;
}

bool CGridCtrl::PushButton(int row, int col) {
  if (!IsDataCell(row, col)) return false;
  SetCurrentCell(row, col);
  if (OnPushedButton) OnPushedButton(row, col);
  return true;
}

// One edit runs at a time. The current cell has already moved when OnStartEditing refuses. The
// text starts as the cell's value, so ending without typing writes the same value back.
bool CGridCtrl::BeginEdit(int row, int col) {
  if (editing_ || !IsCellEditable(row, col)) return false;
  SetCurrentCell(row, col);
  if (OnStartEditing && !OnStartEditing(row, col)) return false;
  editing_ = true;
  editRow_ = row;
  editCol_ = col;
  editText_ = GetValue(row, col);
  return true;
}

void CGridCtrl::TypeText(const std::string& text) {
  if (editing_) editText_ = text;
}

bool CGridCtrl::EndEdit() {
  if (!editing_) return false;
  // The edit is closed before the handlers run, so an EndEdit called from OnEndEditing returns
  // false and does not recurse.
  editing_ = false;
  const std::string text = editText_;
  editText_.clear();
  if (OnEndEditing && !OnEndEditing(editRow_, editCol_, text)) return false;  // the cell keeps its value
  SetValue(editRow_, editCol_, text);
  if (OnModifyCell) OnModifyCell(editRow_, editCol_);
  return true;
}

bool CGridCtrl::EditCell(int row, int col, const std::string& text) {
  const CellKind kind = GetStyle(row, col).kind;
  // The kind is tested before BeginEdit, so a wrong kind neither moves the current cell nor calls
  // a handler.
  if ((kind != CellKind::Edit && kind != CellKind::Combo) || !BeginEdit(row, col)) return false;
  TypeText(text);
  return EndEdit();
}

bool CGridCtrl::ToggleCheck(int row, int col) {
  if (GetStyle(row, col).kind != CellKind::Check || !BeginEdit(row, col)) return false;
  // Any value but "1" counts as unchecked, so an empty cell becomes "1".
  TypeText(GetValue(row, col) == "1" ? "0" : "1");
  return EndEdit();
}

bool CGridCtrl::ChooseItem(int row, int col, int index) {
  const CellKind kind = GetStyle(row, col).kind;
  const std::vector<std::string> items = Choices(row, col);
  if ((kind != CellKind::Combo && kind != CellKind::DropList) || index < 0 ||
      index >= static_cast<int>(items.size()) || !BeginEdit(row, col))
    return false;
  TypeText(items[index]);
  return EndEdit();
}

std::string CGridCtrl::RowText(int row) const {
  std::string text;
  for (int col = 1; col < ColCount(); ++col) {
    if (IsColHidden(col)) continue;
    // Empty cells before the first text leave no separator: "", "A", "B" gives "A | B".
    if (!text.empty()) text += " | ";
    text += Cell(col, row);
  }
  return text;
}

std::string CGridCtrl::DisplayValue() const { return std::to_string(GetRowCount()) + " rows"; }

}  // namespace ui::mfc
