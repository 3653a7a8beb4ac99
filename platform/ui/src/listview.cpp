#include "ui/listview.h"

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

void TListView::SetItemIndex(int index) {
  itemIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  Invalidate();
}

bool TListView::ClickRow(int index) {
  if (!Enabled() || index < 0 || index >= static_cast<int>(items_.size())) return false;
  const bool moved = index != itemIndex_;
  SetItemIndex(index);
  if (moved && OnChange) OnChange(this);
  Click();
  return true;
}

std::string TListView::Cell(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(items_.size()) || column < 0) return {};
  const TListItem& item = items_[static_cast<std::size_t>(row)];
  if (column == 0) return item.caption;
  const auto sub = static_cast<std::size_t>(column - 1);
  return sub < item.subItems.size() ? item.subItems[sub] : std::string();
}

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
