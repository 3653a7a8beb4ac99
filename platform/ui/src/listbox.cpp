/*
 * Holds a list box's items, its current row and one selected flag for each item. The items'
 * OnChange leads to ItemsChanged, which keeps the flags as long as the list, so the other methods
 * can index them after checking against the item count. Code selects through SetItemIndex and
 * SetSelected, while the user paths end in Click as well. The scroll offset is clamped to what the
 * horizontal extent allows.
 */
#include "ui/listbox.h"

#include <algorithm>

namespace ui {

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
  items_.OnChange = [this](int index) { ItemsChanged(index); };
}

void TListBox::ItemsChanged(int) {
  // A change to the items drops a multiple selection; only the current row, if its index is still
  // in range, is marked again.
  selected_.assign(static_cast<std::size_t>(items_.Count()), false);
  if (itemIndex_ >= items_.Count() || items_.Count() == 0) itemIndex_ = -1;
  if (itemIndex_ >= 0) selected_[static_cast<std::size_t>(itemIndex_)] = true;
  Invalidate();
}

void TListBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  itemIndex_ = index;
  if (!multiSelect_) std::fill(selected_.begin(), selected_.end(), false);
  if (index >= 0) selected_[static_cast<std::size_t>(index)] = true;
  Invalidate();
}

bool TListBox::Selected(int index) const {
  if (index < 0 || index >= items_.Count()) throw std::out_of_range("Индекс списка вне диапазона");
  return selected_[static_cast<std::size_t>(index)];
}

void TListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= items_.Count()) throw std::out_of_range("Индекс списка вне диапазона");
  if (!multiSelect_) {
    SetItemIndex(selected ? index : -1);
    return;
  }
  selected_[static_cast<std::size_t>(index)] = selected;
  Invalidate();
}

int TListBox::SelCount() const {
  if (!multiSelect_) return -1;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void TListBox::SelectByUser(int index) {
  if (index < 0 || index >= items_.Count()) return;
  // SetItemIndex keeps the other marks in a multi-select list, so a plain pick clears them first.
  std::fill(selected_.begin(), selected_.end(), false);
  SetItemIndex(index);
  Click();
}

void TListBox::AddSelectionByUser(int index) {
  if (!multiSelect_) return SelectByUser(index);
  if (index < 0 || index >= items_.Count()) return;
  SetItemIndex(index);
  Click();
}

void TListBox::DefaultKeyDown(WORD key, TShiftState) {
  if (items_.Count() == 0) return;
  int index = itemIndex_;
  // With no current row (-1), Down and Up both lead to row 0.
  if (key == VK_DOWN) index = std::min(items_.Count() - 1, index + 1);
  else if (key == VK_UP) index = std::max(0, index - 1);
  else if (key == VK_HOME) index = 0;
  else if (key == VK_END) index = items_.Count() - 1;
  else return;
  // At either end the index stays the same and no Click follows.
  if (index != itemIndex_) SelectByUser(index);
}

void TListBox::SetHorizontalExtent(int pixels) {
  horizontalExtent_ = std::max(0, pixels);
  // A smaller extent may leave the old offset past the new end, so it is clamped again.
  SetScrollLeft(scrollLeft_);
  Invalidate();
}

int TListBox::MaxScrollLeft() const {
  // At the far end the widest text still shows whole, its margin kept inside the frame.
  return HorizontalScrollBarShown() ? horizontalExtent_ + 2 * kTextMargin - ClientWidth() : 0;
}

void TListBox::SetScrollLeft(int pixels) {
  scrollLeft_ = std::clamp(pixels, 0, MaxScrollLeft());
  Invalidate();
}

std::string TListBox::DisplayValue() const { return itemIndex_ >= 0 ? items_[itemIndex_] : std::string(); }

}  // namespace ui
