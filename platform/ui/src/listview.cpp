/*
 * Keeps the columns and rows of a list view, where each row carries its own selected flag and
 * itemIndex_ names the current row or is -1. In single-select mode SetItemIndex makes the flags
 * match the index; in multi-select mode SetSelected changes one flag and then moves the index if
 * needed. A click goes through these two and then reports to OnChange and Click. Column widths can
 * be fitted to the header or to the cell texts.
 */
#include "ui/listview.h"

#include <algorithm>

#include "ui/text_metrics.h"

namespace ui {

TListView::TListView(TComponent* AOwner) : TWinControl(AOwner) {}

TListColumn& TListView::AddColumn(const std::string& caption, int width) {
  columns_.push_back({caption, width});
  Invalidate();
  return columns_.back();
}

TListItem& TListView::AddItem(const std::string& caption) {
  items_.push_back({caption, {}});
  Invalidate();
  return items_.back();
}

void TListView::ClearItems() {
  items_.clear();
  itemIndex_ = -1;
  Invalidate();
}

// Without a handler, a given text is taken and a missing one changes nothing. The result tells
// whether the row could be edited, not whether the text was taken.
bool TListView::EditLabel(int row, const std::optional<std::string>& text) {
  if (readOnly_ || row < 0 || row >= static_cast<int>(items_.size())) return false;
  const bool take = OnEndLabelEdit ? OnEndLabelEdit(this, row, text) : text.has_value();
  // The handler may have emptied the list.
  if (take && text && row < static_cast<int>(items_.size())) {
    items_[static_cast<std::size_t>(row)].caption = *text;
    Invalidate();
  }
  return true;
}

void TListView::SetItemIndex(int index) {
  itemIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  for (std::size_t r = 0; r < items_.size(); ++r) items_[r].selected = static_cast<int>(r) == itemIndex_;
  Invalidate();
}

bool TListView::ClickRow(int index, bool extend) {
  if (!Enabled() || index < 0 || index >= static_cast<int>(items_.size())) return false;
  // OnChange fires only when the set of selected rows differs, so clicking the sole selected row
  // again raises just Click.
  const std::vector<int> before = SelectedRows();
  if (extend && multiSelect_)
    SetSelected(index, !Selected(index));
  else
    SetItemIndex(index);
  if (SelectedRows() != before && OnChange) OnChange(this);
  Click();
  return true;
}

void TListView::SetMultiSelect(bool value) {
  multiSelect_ = value;
  // Leaving multi-select drops all marks but the current row's.
  if (!multiSelect_) SetItemIndex(itemIndex_);
}

bool TListView::Selected(int row) const {
  return row >= 0 && row < static_cast<int>(items_.size()) && items_[static_cast<std::size_t>(row)].selected;
}

void TListView::SetSelected(int row, bool selected) {
  if (row < 0 || row >= static_cast<int>(items_.size())) return;
  if (!multiSelect_) {
    // Unselecting a row that is not current leaves the current one in place.
    SetItemIndex(selected ? row : (row == itemIndex_ ? -1 : itemIndex_));
    return;
  }
  items_[static_cast<std::size_t>(row)].selected = selected;
  if (selected) {
    itemIndex_ = row;
  } else if (row == itemIndex_) {
    // The lowest row still selected takes over: with 1, 3 and 5 selected and 5 current,
    // unselecting 5 makes 1 current.
    const std::vector<int> rest = SelectedRows();
    itemIndex_ = rest.empty() ? -1 : rest.front();
  }
  Invalidate();
}

std::vector<int> TListView::SelectedRows() const {
  std::vector<int> rows;
  for (std::size_t r = 0; r < items_.size(); ++r)
    if (items_[r].selected) rows.push_back(static_cast<int>(r));
  return rows;
}

namespace {
// The room around a text in a header or cell (its margins and the divider).
constexpr int kColumnMargin = 12;
}  // namespace

void TListView::SizeColumnToHeader(int column) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  TListColumn& target = columns_[static_cast<std::size_t>(column)];
  target.width = MeasuredTextWidth(Font(), target.caption) + kColumnMargin;
  Invalidate();
}

void TListView::SizeColumnToContents(int column) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  // With no cells to measure, the header sets the width; otherwise the header's caption is not
  // counted.
  if (items_.empty()) return SizeColumnToHeader(column);
  int widest = 0;
  for (int r = 0; r < static_cast<int>(items_.size()); ++r)
    widest = std::max(widest, MeasuredTextWidth(Font(), Cell(r, column)));
  columns_[static_cast<std::size_t>(column)].width = widest + kColumnMargin;
  Invalidate();
}

// Column 0 is the row's caption and column n its subitem n - 1; a row with too few subitems gives
// an empty text.
std::string TListView::Cell(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(items_.size()) || column < 0) return {};
  const TListItem& item = items_[static_cast<std::size_t>(row)];
  if (column == 0) return item.caption;
  const auto sub = static_cast<std::size_t>(column - 1);
  return sub < item.subItems.size() ? item.subItems[sub] : std::string();
}

// Two rows with check boxes come out as "[x] a | b; [ ] c".
std::string TListView::DisplayValue() const {
  std::string text;
  for (std::size_t r = 0; r < items_.size(); ++r) {
    if (r) text += "; ";
    if (checkboxes_) text += items_[r].checked ? "[x] " : "[ ] ";
    text += items_[r].caption;
    for (const std::string& cell : items_[r].subItems) text += " | " + cell;
  }
  return text;
}

}  // namespace ui
