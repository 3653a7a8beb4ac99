/*
 * Keeps menus as trees of items linked both ways, parent to children and child to parent; Insert,
 * Remove and the destructor change both links together. Each main or popup menu has a root item of
 * its own, and the main menu searches below its root by shortcut, name or caption.
 */
#include "ui/menu.h"

#include <algorithm>

#include "ui/input.h"

namespace ui {

// A single "&" is dropped and a double one becomes a literal "&": "&Save && E&xit" gives "Save &
// Exit".
std::string StripHotkey(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out.push_back('&');
        ++i;
      }
      continue;
    }
    out.push_back(caption[i]);
  }
  return out;
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  // Both links are cut, so no parent or child keeps a pointer to a destroyed item.
  if (parent_ != nullptr) parent_->Remove(this);
  for (TMenuItem* child : items_) child->parent_ = nullptr;
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("Индекс пункта меню вне диапазона");
  return items_[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  // The item leaves its old parent before the index is clamped, since that parent may be this one.
  // Adding A again to A, B, C passes 3, but only two items remain, so the index becomes 2.
  if (item->parent_ != nullptr) item->parent_->Remove(item);
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  item->parent_ = nullptr;
}

TMenuItem* TMenuItem::Find(const std::string& caption) const {
  const std::string wanted = StripHotkey(caption);
  for (TMenuItem* item : items_)
    if (SameText(StripHotkey(item->caption_), wanted)) return item;
  return nullptr;
}

void TMenuItem::Click() {
  // The mark flips before OnClick, so the handler sees the new state.
  if (autoCheck_) checked_ = !checked_;
  if (OnClick) OnClick(this);
}

bool TMenuItem::Reachable() const {
  // One hidden or disabled ancestor, the root included, blocks the whole branch.
  for (const TMenuItem* i = this; i != nullptr; i = i->parent_)
    if (!i->visible_ || !i->enabled_) return false;
  return true;
}

TShortCut TextToShortCut(const std::string& text) {
  TShortCut shortCut;
  TChar character = 0;
  if (!input::ParseKey(text, shortCut.key, shortCut.shift, character)) return {};
  return shortCut;
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(this)) {}

TMainMenu::~TMainMenu() = default;

namespace {

template <class Test>
TMenuItem* FindIn(TMenuItem& root, const Test& test) {
  // An item is tested before its children, and the root itself is not tested.
  for (int i = 0; i < root.Count(); ++i) {
    TMenuItem* item = root.Items(i);
    if (test(*item)) return item;
    if (TMenuItem* found = FindIn(*item, test)) return found;
  }
  return nullptr;
}

}  // namespace

TMenuItem* TMainMenu::FindShortCut(TShortCut shortCut) {
  // Key 0 stands for no shortcut and must not match the items that have none.
  if (shortCut.key == 0) return nullptr;
  return FindIn(*items_, [&](const TMenuItem& item) { return item.ShortCut() == shortCut && item.Reachable(); });
}

TMenuItem* TMainMenu::FindItem(const std::string& nameOrCaption) {
  return FindIn(*items_, [&](const TMenuItem& item) {
    return SameText(item.Name(), nameOrCaption) || SameText(StripHotkey(item.Caption()), StripHotkey(nameOrCaption));
  });
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(this)) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int, int) {
  if (OnPopup) OnPopup(this);
}

}  // namespace ui
