#include "ui/combobox.h"

#include <algorithm>

#include "ui/application.h"
#include "utf8.h"

namespace ui {

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 145, 21);
  items_.OnChange = [this](int index) { ItemsChanged(index); };
}

void TComboBox::SetBounds(int left, int top, int width, int height) {
  if (style_ != csSimple) height = std::min(height, kMaxClosedHeight);
  TWinControl::SetBounds(left, top, width, height);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  SetBounds(Left(), Top(), Width(), Height());
}

void TComboBox::ItemsChanged(int) {
  if (itemIndex_ >= items_.Count() || items_.Count() == 0) {
    itemIndex_ = -1;
    if (IsList()) SetTextSilently(std::string());
  }
  Invalidate();
}

void TComboBox::Clear() {
  items_.Clear();
  itemIndex_ = -1;
  SetTextSilently(std::string());
  Invalidate();
}

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  itemIndex_ = index;
  // Selecting nothing empties the text, as the window does.
  SetTextSilently(index >= 0 ? items_[index] : std::string());
  Invalidate();
}

void TComboBox::SetText(const std::string& text) {
  const int index = items_.IndexOf(text);
  if (IsList()) {
    if (index >= 0) SetItemIndex(index);
    return;
  }
  itemIndex_ = index;
  SetTextSilently(text);
  Invalidate();
}

void TComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TComboBox::Paint() {
  canvas_.Clear();
  if (style_ != csOwnerDrawFixed || !OnDrawItem || itemIndex_ < 0) return;
  OnDrawItem(this, itemIndex_, {0, 0, Width(), Height()}, odComboBoxEdit | odSelected | (Focused() ? odFocused : 0u));
}

void TComboBox::PaintList() {
  listCanvas_.Clear();
  if (style_ != csOwnerDrawFixed || !OnDrawItem) return;
  const int shown = std::min(items_.Count(), dropDownCount_);
  for (int i = 0; i < shown; ++i) OnDrawItem(this, i, ListItemRect(i), i == itemIndex_ ? odSelected : 0u);
}

void TComboBox::SelectByUser(int index) {
  if (OnDropDown) OnDropDown(this);
  PaintList();
  if (index >= 0 && index < items_.Count()) {
    itemIndex_ = index;
    SetTextSilently(items_[index]);
    Invalidate();
    Click();
    if (OnSelect) OnSelect(this);
    else Change();
  }
  if (OnCloseUp) OnCloseUp(this);
}

void TComboBox::DefaultKeyDown(WORD key, TShiftState) {
  // The arrows step through the items without opening the list.
  int index = itemIndex_;
  if (key == VK_DOWN) index = std::min(items_.Count() - 1, index + 1);
  else if (key == VK_UP) index = std::max(0, index - 1);
  else return;
  if (index == itemIndex_ || index < 0) return;
  itemIndex_ = index;
  SetTextSilently(items_[index]);
  Invalidate();
  Click();
  if (OnSelect) OnSelect(this);
  else Change();
}

void TComboBox::DefaultChar(TChar key) {
  if (IsList()) {
    // A letter picks the next item that starts with it.
    if (key < 32) return;
    const int count = items_.Count();
    for (int step = 1; step <= count; ++step) {
      const int i = (itemIndex_ + step + count) % count;
      const std::u32string item = detail::Decode(items_[i]);
      if (!item.empty() && detail::FoldCase(item[0]) == detail::FoldCase(key)) {
        if (i == itemIndex_) return;
        itemIndex_ = i;
        SetTextSilently(items_[i]);
        Invalidate();
        Click();
        if (OnSelect) OnSelect(this);
        else Change();
        return;
      }
    }
    return;
  }
  // The edit part: typing replaces a whole selection (the focus selects the text), else appends.
  std::u32string text = selectAll_ ? std::u32string() : detail::Decode(Text());
  if (key == 8) {
    if (!text.empty()) text.pop_back();
  } else if (key == 13 || key == 27) {
    return;
  } else if (key < 32) {
    return;
  } else {
    if (maxLength_ > 0 && static_cast<int>(text.size()) >= maxLength_) {
      MessageBeep(0);
      return;
    }
    text.push_back(key);
  }
  selectAll_ = false;
  const std::string after = detail::Encode(text);
  if (after == Text()) return;
  itemIndex_ = items_.IndexOf(after);
  SetTextSilently(after);
  Invalidate();
  Change();
}

void TComboBox::CMEnter() {
  selectAll_ = true;
  TWinControl::CMEnter();
}

}  // namespace ui
