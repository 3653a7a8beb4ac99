/*
 * Runs a grid of data rows under one header row, with buttons to add, delete and move rows.
 * rowCount_ includes the header, so data rows run from 1 to rowCount_ - 1, and it is kept by hand
 * beside the base grid's own rows: each insertion or removal has to update both. The same steps
 * keep currentRow_ on its row, widen or narrow the last column as the scroll bar comes and goes at
 * threshold_, and end in UpdateButtons. The cell setters change styles and values and leave this
 * bookkeeping alone.
 */
#include "appbase/forms/grid_wnd_base.h"

#include <algorithm>

#include "appbase/binding/lib_strings.h"
#include "platform/numtext.h"
#include "appbase/forms/number_filter.h"

namespace appbase {

namespace {

// The style comes in as a copy of the present one, so bold, read-only and the other settings
// survive a change of kind.
ui::mfc::GridCellStyle WithKind(ui::mfc::GridCellStyle style, ui::mfc::CellKind kind, const std::string& choices) {
  style.kind = kind;
  style.choices = choices;
  return style;
}

}  // namespace

CGridWndBase::CGridWndBase(ui::TComponent* owner) : ui::mfc::CGridCtrl(owner) {}

bool CGridWndBase::Attach(int placeholderId, ui::mfc::CDialog* dialog, int dataRows, int columns, int visibleRows) {
  // The counts are stored before InitGrid, which reads both. With 10 visible rows the threshold is
  // 11: 10 data rows give a count of 11 and no narrowing, 11 give 12 and the grid starts as
  // narrowed.
  rowCount_ = static_cast<std::uint32_t>(dataRows + 1);
  colCount_ = static_cast<std::uint32_t>(columns);
  if (visibleRows != 0) threshold_ = static_cast<std::uint32_t>(visibleRows + 1);
  placeholderId_ = placeholderId;
  parent_ = dialog;
  if (dialog == nullptr || dialog->Subclass(placeholderId, this) == nullptr) return false;
  if (dataRows != 0) SetRowCount(dataRows);
  if (columns != 0) SetColCount(columns - 1);
  // The columns are spread for the scroll bar already when the rows start above the threshold.
  narrowed_ = threshold_ >= 2 && rowCount_ > threshold_;
  InitGrid();
  return true;
}

void CGridWndBase::InitGrid() {
  Font().SetName("Arial Cyr");
  SetAlignment(ui::taCenter);
  SetScrollBars(ui::ssVertical);
  if (rowCount_ == 0) return;
  // In a grid of one column this falls on column 0, as SetColumnFormat limits the index to the
  // last column.
  SetColumnFormat(1, 0, 4);
  SetCellBold(0, 0, false);
  SetRowHeight(0, kHeaderRowHeight);
}

void CGridWndBase::SetButtons(ui::TControl* deleteButton, ui::TControl* addButton, ui::TControl* upButton,
                              ui::TControl* downButton) {
  deleteButton_ = deleteButton;
  addButton_ = addButton;
  upButton_ = upButton;
  downButton_ = downButton;
  UpdateButtons();
}

// The header texts must have consecutive string ids: column i takes firstStringId + i. A column
// without a fraction gets 0, which sets its text but leaves its width alone.
void CGridWndBase::SetHeader(int, int firstStringId, const std::vector<double>& fractions) {
  for (std::uint32_t i = 0; i < colCount_; ++i)
    SetHeaderColumn(static_cast<int>(i), firstStringId + static_cast<int>(i), i < fractions.size() ? fractions[i] : 0,
                    i + 1 == colCount_);
}

void CGridWndBase::SetHeaderColumn(int col, int stringId, double fraction, bool last) {
  if (fraction > 0.001) SetColumnWidth(col, fraction, last, rowCount_ > threshold_);
  SetValue(0, col, LoadLibString(stringId));
}

int CGridWndBase::GetGridWidth(bool minusScrollBar) const { return Width() - (minusScrollBar ? ScrollBarWidth() : 0); }

// Widths are shares of the grid, less the scroll bar when it is shown: with a grid of 400 and a
// bar of 16, a fraction of 0.25 gives 96 instead of 100. A last column that is not yet narrowed
// gets the bar's width on top, the same amount NarrowLastColumn takes off.
void CGridWndBase::SetColumnWidth(int col, double fraction, bool last, bool scrollBarShown) {
  int width = 0;
  if (threshold_ >= 2 && scrollBarShown) {
    const double usable = GetGridWidth(true);
    width = static_cast<int>(fraction * usable + (last && !narrowed_ ? ScrollBarWidth() : 0));
  } else {
    width = static_cast<int>(fraction * Width());
  }
  SetColWidth(col, width);
}

void CGridWndBase::SetColumnFormat(int col, int horizontal, int vertical) {
  col = std::min(col, std::max(0, static_cast<int>(colCount_) - 1));
  // The two settings share one number: horizontal 2 with vertical 4 is stored as 6. Other values
  // count as 0, and only the horizontal part is passed on to the grid.
  alignment_[col] = (horizontal == 1 || horizontal == 2 ? horizontal : 0) | (vertical == 4 || vertical == 8 ? vertical : 0);
  SetColumnAlignment(col, horizontal == 1 ? ui::taCenter : horizontal == 2 ? ui::taRightJustify : ui::taLeftJustify);
}

int CGridWndBase::ColumnAlignment(int col) const {
  const auto found = alignment_.find(col);
  return found != alignment_.end() ? found->second : 0;
}

// A negative last means the one column first. Row 1 serves as the pattern: its style, made
// writable, becomes the style of the whole column.
void CGridWndBase::SetColumnsEditable(int first, int last) {
  ui::mfc::CGridCtrl::SetColumnsEditable(first, last < 0 ? first : last, true);
  for (int col = first; col <= (last < 0 ? first : last); ++col) {
    ui::mfc::GridCellStyle style = GetStyle(1, col);
    style.readOnly = false;
    SetColumnStyle(col, style);
  }
}

// The flag says editable, not read-only: true opens the cell, false locks it.
void CGridWndBase::SetCellReadOnly(int row, int col, bool editable) {
  ui::mfc::GridCellStyle style = GetStyle(row, col);
  style.readOnly = !editable;
  SetStyle(row, col, style);
}

void CGridWndBase::SetCellBold(int row, int col, bool bold) {
  ui::mfc::GridCellStyle style = GetStyle(row, col);
  style.bold = bold;
  SetStyle(row, col, style);
}

// Lays a control over a cell by adding up the widths and heights before it. The grid's own Left
// and Top are added as well, so the position is in the coordinates of the grid's parent. Margins
// are taken off on both sides; in mode 1 the child keeps its proportions and is centred.
void CGridWndBase::PlaceWndInCell(int row, int col, ui::TControl* child, bool show, int mode, int marginX,
                                  int marginY) {
  if (child == nullptr) return;
  if (!show) {
    child->Hide();
    return;
  }
  child->Show();
  int x = 1, y = 1;
  for (int c = 0; c < col; ++c) x += GetColWidth(c);
  for (int r = 0; r < row; ++r) y += GetRowHeight(r);
  x += Left() + marginX;
  y += Top() + marginY;
  const int w = GetColWidth(col) - 2 * marginX;
  const int h = GetRowHeight(row) - 2 * marginY;
  int width = w, height = h;
  if (mode == 1 && child->Width() > 0 && child->Height() > 0) {
    // Fitted by the smaller scale, so the child stays inside the cell whichever side is the longer.
    const double scale = std::min(static_cast<double>(w) / child->Width(), static_cast<double>(h) / child->Height());
    width = static_cast<int>(child->Width() * scale);
    height = static_cast<int>(child->Height() * scale);
    if (width < w) x += (w - width) / 2;
    if (height < h) y += (h - height) / 2;
  }
  child->SetBounds(x, y, width + 2, height + 2);
  child->Invalidate();
  Invalidate();
}

// The flag records whether the bar's width is currently taken off. Callers test it first, so that
// the width is not subtracted or given back twice.
void CGridWndBase::NarrowLastColumn(bool narrow) {
  const int last = static_cast<int>(colCount_) - 1;
  if (last < 0) return;
  SetColWidth(last, std::max(0, ColWidth(last) + (narrow ? -ScrollBarWidth() : ScrollBarWidth())));
  narrowed_ = narrow;
}

void CGridWndBase::AddRow(bool blankFirstCell) {
  if (InsertRows(static_cast<int>(rowCount_), 1)) {
    ++rowCount_;
    // Only the step across the threshold narrows: with a threshold of 11, the row that makes the
    // count 12.
    if (rowCount_ == threshold_ + 1 && threshold_ >= 2 && !narrowed_) NarrowLastColumn(true);
    if (blankFirstCell) SetValue(static_cast<int>(rowCount_) - 1, 0, " ");
  }
  UpdateButtons();
}

void CGridWndBase::DeleteRow(int row) {
  if (rowCount_ >= 2 && row >= 1 && row <= static_cast<int>(rowCount_) - 1 && RemoveRows(row, row)) {
    // The current row keeps pointing at the same data: deleting row 3 while row 5 is current makes
    // it 4, and deleting the current row itself leaves none.
    if (currentRow_ == row) currentRow_ = -1;
    else if (row < currentRow_) --currentRow_;
    if (currentRow_ == 0) currentRow_ = -1;
    const std::uint32_t old = rowCount_--;
    if (old == threshold_ + 1 && threshold_ >= 2 && narrowed_) NarrowLastColumn(false);
  }
  UpdateButtons();
}

bool CGridWndBase::CanDeleteRow(int row) const {
  return rowCount_ >= 2 && row >= 1 && row <= static_cast<int>(rowCount_) - 1;
}

void CGridWndBase::DeleteCurrentRow() {
  const int current = currentRow_;
  if (current <= 0 || !CanDeleteRow(current) || !RemoveRows(current, current)) return;
  --rowCount_;
  // Only the header is left, so there is no row to highlight. The width needs no change here, as a
  // threshold in use is at least 2.
  if (rowCount_ == 1) {
    currentRow_ = -1;
    UpdateButtons();
    return;
  }
  if (current > 1) SelectRow(current - 1, true);
  else SelectRow(1, false);
  if (rowCount_ == threshold_ && threshold_ >= 2 && narrowed_) NarrowLastColumn(false);
  UpdateButtons();
}

void CGridWndBase::DeleteSelectedRows() {
  const std::vector<int> selected = SelectedRows();
  int removed = 0;
  // Going from the last selected row to the first keeps the remaining row numbers valid. rowCount_
  // is lowered only after the loop, so CanDeleteRow checks against the count from before.
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    const int row = *it;
    if (!CanDeleteRow(row)) continue;
    if (!RemoveRows(row, row)) continue;
    ++removed;
    if (currentRow_ == row) currentRow_ = -1;
    else if (currentRow_ > row) --currentRow_;
  }
  rowCount_ -= static_cast<std::uint32_t>(removed);
  // The rows a person selected are gone with them.
  ClearSelection();
  if (removed > 0 && rowCount_ == threshold_ && threshold_ >= 2 && narrowed_) NarrowLastColumn(false);
  UpdateButtons();
}

void CGridWndBase::RemoveAllRows() {
  if (rowCount_ <= 1) return;
  currentRow_ = -1;
  RemoveRows(1, RowCount() - 1);
  rowCount_ = 1;
  if (threshold_ >= 2 && narrowed_) NarrowLastColumn(false);
  UpdateButtons();
}

// keep counts the header: 4 leaves three data rows, and 0 or 1 leaves the header alone. Rows go
// from the bottom through DeleteRow, so the current row and the column width follow.
int CGridWndBase::TrimRows(int keep) {
  while (static_cast<int>(rowCount_) > keep && rowCount_ > 1) DeleteRow(static_cast<int>(rowCount_) - 1);
  return static_cast<int>(rowCount_);
}

void CGridWndBase::PaintRow(int row, ui::TColor back) {
  for (int col = 0; col < ColCount(); ++col) {
    // The TStringGrid calls take column before row, the reverse of GetStyle and SetStyle.
    ui::TGridCellStyle style = TStringGrid::CellStyle(col, row);
    style.color = back;
    SetCellStyle(col, row, style);
  }
}

ui::TColor CGridWndBase::RowBackColor(int row) const { return TStringGrid::CellStyle(1, row).color; }

// Returns whether the highlight was changed. With skipIfCurrent a row that is already current is
// left alone; without it the row is painted again.
bool CGridWndBase::SelectRow(int row, bool skipIfCurrent) {
  if (row == 0) {
    if (!skipIfCurrent) return false;
    if (currentRow_ > 0) PaintRow(currentRow_, ui::clWindow);
    UpdateButtons();
    return true;
  }
  if (row == currentRow_ && skipIfCurrent) return false;
  // The old row is cleared before the new one is painted, so selecting the same row again ends
  // with it highlighted. The upper bound matters after a deletion, when currentRow_ can lie past
  // the end.
  if (currentRow_ >= 1 && currentRow_ < static_cast<int>(rowCount_)) PaintRow(currentRow_, ui::clWindow);
  PaintRow(row, kCurrentRowBack);
  currentRow_ = row;
  UpdateButtons();
  return true;
}

// Swaps the texts of two neighbouring rows and returns the new row number, or 0 when there is
// nowhere to go. Columns before firstCol stay in place, as do the cell styles. direction has to be
// 1 or -1, since the checks cover a single step.
int CGridWndBase::MoveRow(int row, std::int16_t direction, bool select, int firstCol) {
  const int last = static_cast<int>(rowCount_) - 1;
  if (row < 1 || row > last || (direction > 0 && row == last) || (direction < 0 && row == 1) || last == 1) return 0;
  const int target = row + direction;
  for (int col = firstCol; col < ColCount(); ++col) {
    const std::string text = GetValue(row, col);
    SetValue(row, col, GetValue(target, col));
    SetValue(target, col, text);
  }
  if (select) SelectRow(target, false);
  return target;
}

void CGridWndBase::MoveRowUp(int firstCol) {
  if (upButton_ == nullptr || currentRow_ < 1) return;
  MoveRow(currentRow_, -1, true, firstCol);
  // MoveRow has already run UpdateButtons, which outside single-row mode goes by the grid's
  // selection; these calls then set the buttons by currentRow_.
  if (currentRow_ <= 1) {
    EnableUpButton(false);
    EnableDownButton(true);
  }
}

void CGridWndBase::MoveRowDown(int firstCol) {
  if (downButton_ == nullptr || currentRow_ < 1) return;
  MoveRow(currentRow_, 1, true, firstCol);
  if (currentRow_ == static_cast<int>(rowCount_) - 1) {
    EnableDownButton(false);
    EnableUpButton(true);
  }
}

void CGridWndBase::MoveSelectedRows(int step) {
  const std::vector<int> selected = SelectedRows();
  if (selected.empty()) return;
  const int last = static_cast<int>(rowCount_) - 1;
  // Rows going down are moved from the last one up, so a block keeps its order; the selection follows.
  std::vector<int> order = selected;
  if (step > 0) std::reverse(order.begin(), order.end());
  std::vector<int> moved;
  for (const int row : order) {
    const int target = row + step;
    if (target < 1 || target > last) {
      moved.push_back(row);
      continue;
    }
    // Going down, the destination is the row before which the moved one is placed: moving row 3 by
    // 1 has the target 4 and passes 5.
    MoveRows(row, row, target > row ? target + 1 : target);
    moved.push_back(target);
  }
  SelectRows(moved);
  const int first = selected.front();
  // The cell further along the direction is shown first and the old first row last, so the current
  // cell ends on that row.
  if (first + 2 * step >= 1 && first + 2 * step <= last) ShowCell(first + 2 * step);
  ShowCell(first);
  UpdateButtons();
}

void CGridWndBase::ShowCell(int row) {
  SetCurrentCell(row, 0);
  // A row too far down is brought to the last visible place but one: with 10 visible rows, row 20
  // makes row 12 the top.
  if (row < TopRow()) SetTopRow(row);
  else if (row >= TopRow() + VisibleRows() - 1) SetTopRow(row - (VisibleRows() - 2));
}

// In single-row mode the move buttons follow currentRow_; otherwise they follow the ends of the
// selection, so a block touching row 1 cannot go up and one touching the last row cannot go down.
void CGridWndBase::UpdateButtons() {
  const bool rows = rowCount_ > 1;
  bool up = false, down = false;
  if (singleRowMode_) {
    up = rows && currentRow_ > 1;
    down = rows && currentRow_ < static_cast<int>(rowCount_) - 1;
  } else if (const std::vector<int> selected = SelectedRows(); rows && !selected.empty()) {
    up = selected.front() != 1;
    down = selected.back() != static_cast<int>(rowCount_) - 1;
  }
  EnableAddButton();
  EnableDeleteButton(rows);
  EnableUpButton(up);
  EnableDownButton(down);
}

void CGridWndBase::EnableAddButton() {
  if (addButton_ != nullptr) addButton_->SetEnabled(true);
}
void CGridWndBase::EnableDeleteButton(bool enable) {
  if (deleteButton_ != nullptr) deleteButton_->SetEnabled(enable);
}
void CGridWndBase::EnableUpButton(bool enable) {
  if (upButton_ != nullptr) upButton_->SetEnabled(enable);
}
void CGridWndBase::EnableDownButton(bool enable) {
  if (downButton_ != nullptr) downButton_->SetEnabled(enable);
}

void CGridWndBase::SetCellTextId(int row, int col, int stringId) { SetValue(row, col, LoadLibString(stringId)); }

void CGridWndBase::SetCellReal(int row, int col, double value, int decimals) {
  SetValue(row, col, platform::FormatFixed(value, decimals));
}

void CGridWndBase::SetCellInt(int row, int col, std::int32_t value, bool blank) {
  // With blank set, negative values give an empty cell as well as zero; 1 is the smallest number
  // shown.
  SetValue(row, col, blank && value < 0.00001 ? std::string() : std::to_string(value));
}

void CGridWndBase::SetCellByte(int row, int col, std::uint8_t value, bool blank) {
  SetValue(row, col, blank && value == 0 ? std::string() : std::to_string(value));
}

void CGridWndBase::ToggleCellCheck(int row, int col) {
  // Any leading number other than 0 counts as checked, so a cell holding 5 turns to 0.
  SetValue(row, col, platform::ParseLeadingInt(GetValue(row, col)) != 0 ? "0" : "1");
}

void CGridWndBase::SetColumnComboBox(int col, const std::string& choices, const std::string& value, bool editable) {
  SetColumnStyle(col, WithKind(GetStyle(1, col), editable ? ui::mfc::CellKind::Combo : ui::mfc::CellKind::DropList,
                               choices));
  SetColumnValue(col, value);
}

void CGridWndBase::SetColumnCheckBox(int col, const std::string& label, const std::string& value) {
  SetColumnStyle(col, WithKind(GetStyle(1, col), ui::mfc::CellKind::Check, label));
  SetColumnValue(col, value);
}

void CGridWndBase::SetColumnOwnCheckBox(int col, const std::string& value, const std::string& label, int bitmapId,
                                        int boxSize) {
  // Registered under the grid's check-box id, it replaces the grid's own for every column that uses it.
  checkBox_ = std::make_unique<CGridCheckBox>(bitmapId, boxSize, true);
  ownCheckColumns_[col] = CGridCheckBox::kControlId;
  SetColumnCheckBox(col, label, value);
}

int CGridWndBase::BoxSize(int col) const {
  // One box object serves all these columns, so the last size set applies to each: 13 for one
  // column and then 16 for another gives 16 for both.
  return checkBox_ && ownCheckColumns_.contains(col) ? checkBox_->BoxSize() : CGridCheckBox::kDefaultBoxSize;
}

// Gives one cell its choices and value, and can change both of the caller's strings. Without lock
// they are used as they come. With lock the branches decide whether a real choice exists (direct);
// with readOnlyText and no real choice, the cell becomes a read-only text instead of a list.
void CGridWndBase::SetCellChoice(int row, int col, std::string& choices, std::string& value, bool lock,
                                 bool readOnlyText) {
  const int savedRow = CurrentRow(), savedCol = CurrentCol();
  SetCurrentCell(row, 0);
  const ui::mfc::CellKind combo = readOnlyText ? ui::mfc::CellKind::Combo : ui::mfc::CellKind::DropList;
  bool locked = lock;
  bool direct = false;
  if (lock) {
    if (choices == value) {
      locked = false;
    } else if (choices.empty()) {
      choices = value;
      locked = false;
    } else if (!value.empty()) {
      // The search starts at index 1, so a line feed at the very start does not count as a second
      // choice.
      locked = choices.find('\n', 1) != std::string::npos;
      direct = locked;
    } else {
      const std::size_t br = choices.find('\n');
      // An empty value takes the first choice: "A\nB" gives "A" and counts as a real choice, while
      // "A" or "A\n" does not.
      value = choices.substr(0, br);
      locked = br != std::string::npos && br + 1 < choices.size();
      direct = locked;
    }
  }
  ui::mfc::GridCellStyle style = GetStyle(row, col);
  if (readOnlyText && !direct) {
    style.kind = ui::mfc::CellKind::Edit;
    style.readOnly = true;
  } else {
    style.kind = combo;
    style.choices = choices;
    style.readOnly = locked;
  }
  SetStyle(row, col, style);
  SetValue(row, col, value);
  // Puts back the current cell that was moved to this row above.
  SetCurrentCell(savedRow, savedCol);
}

// disposal settles what happens to the record after use: kChoiceDelete frees it, so it must come
// from new and not be used again; kChoiceEmpty clears its contents; any other value leaves it
// filled. A null record or an empty list changes nothing.
void CGridWndBase::SetCellDropList(int row, int col, CChoiceList* record, std::int16_t disposal, int) {
  if (record == nullptr || record->items.empty()) return;
  record->joined.clear();
  for (std::size_t i = 0; i < record->items.size(); ++i) record->joined += (i > 0 ? "\n" : "") + record->items[i];
  SetStyle(row, col, WithKind(GetStyle(row, col), ui::mfc::CellKind::DropList, record->joined));
  SetValue(row, col, record->value);
  if (disposal == kChoiceDelete) {
    delete record;
  } else if (disposal == kChoiceEmpty) {
    record->items.clear();
    record->joined.clear();
    record->value.clear();
  }
}

void CGridWndBase::FilterCellNumber(std::string& text, int row, int col, bool minusAllowed, bool fractionAllowed,
                                    const std::string& minText, const std::string& maxText, bool clamp) {
  // Only an editor open on this very cell counts; its unsaved text is filtered and typed back, so
  // that editing goes on. In any other case the stored value is filtered and written directly.
  const bool open = Editing() && CurrentRow() == row && CurrentCol() == col;
  text = open ? EditText() : GetValue(row, col);
  if (FilterNumberText(text, minusAllowed, fractionAllowed, minText, maxText, clamp) != kFilterUnchanged) {
    if (open) TypeText(text);
    else SetValue(row, col, text);
  }
  const std::string stored = GetValue(row, col);
  if ((stored.empty() || stored == " ") && !text.empty()) SetValue(row, col, text);
}

}  // namespace appbase
