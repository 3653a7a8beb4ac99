#include "ui/checklistbox.h"

#include <deque>
#include <map>
#include <stdexcept>

namespace ui {

constexpr int kCheckBoxWidth = 16;

TCheckListBox::TCheckListBox(TComponent* AOwner) : TListBox(AOwner) {
  auto base = Items().OnChange;
  Items().OnChange = [this, base](int index) {
    if (base) base(index);
    Rebind(index);
  };
}

void TCheckListBox::Rebind(int) {
  // The strings tell only that they changed: each item takes the mark of an item of the same text
  // as it was, in order, so marks follow their items through inserts, deletes and sorting.
  std::map<std::string, std::deque<bool>> old;
  for (const auto& [text, mark] : marks_) old[text].push_back(mark);
  std::vector<std::pair<std::string, bool>> next;
  next.reserve(static_cast<std::size_t>(Items().Count()));
  for (int i = 0; i < Items().Count(); ++i) {
    bool mark = false;
    auto it = old.find(Items()[i]);
    if (it != old.end() && !it->second.empty()) {
      mark = it->second.front();
      it->second.pop_front();
    }
    next.emplace_back(Items()[i], mark);
  }
  marks_ = std::move(next);
}

bool TCheckListBox::Checked(int index) const {
  if (index < 0 || index >= static_cast<int>(marks_.size())) throw std::out_of_range("Индекс списка вне диапазона");
  return marks_[static_cast<std::size_t>(index)].second;
}

void TCheckListBox::SetChecked(int index, bool checked) {
  if (index < 0 || index >= static_cast<int>(marks_.size())) throw std::out_of_range("Индекс списка вне диапазона");
  marks_[static_cast<std::size_t>(index)].second = checked;
  Invalidate();
}

void TCheckListBox::ClickCheck(int index) {
  if (index < 0 || index >= Items().Count()) return;
  // The click on an item's box selects the item too, so the handler finds it as ItemIndex.
  SetItemIndex(index);
  SetChecked(index, !Checked(index));
  if (OnClickCheck) OnClickCheck(this);
}

TRect TCheckListBox::ItemRect(int index) const {
  return {kCheckBoxWidth, index * itemHeight_, Width(), (index + 1) * itemHeight_};
}

void TCheckListBox::Paint() {
  canvas_.Clear();
  if (style_ != lbOwnerDrawFixed || !OnDrawItem) return;
  for (int i = 0; i < Items().Count(); ++i) {
    unsigned state = 0;
    if (i == ItemIndex()) state |= odSelected | (Focused() ? odFocused : 0u);
    OnDrawItem(this, i, ItemRect(i), state);
  }
}

std::string TCheckListBox::DisplayValue() const {
  std::string value;
  for (const auto& [text, mark] : marks_) value += std::string(value.empty() ? "" : ", ") + (mark ? "[x] " : "[ ] ") + text;
  return value;
}

}  // namespace ui
