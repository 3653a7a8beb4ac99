/*
 * A list of texts, each with an integer of user data, that can keep itself sorted by CompareText.
 * Changes to the texts end in Changed, which passes OnChange the index of the item concerned, or
 * -1 when the whole list may differ. Single adds find their sorted place by binary search, while
 * bulk adds share one sort and one notice through Append.
 */
#include "ui/strings.h"

#include <algorithm>
#include <stdexcept>

#include "ui/component.h"

namespace ui {

void TStrings::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("Индекс списка вне диапазона (" + std::to_string(index) + ")");
}

void TStrings::Changed(int index) {
  if (OnChange) OnChange(index);
}

const std::string& TStrings::Strings(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)].text;
}

void TStrings::SetStrings(int index, const std::string& text) {
  CheckIndex(index);
  items_[static_cast<std::size_t>(index)].text = text;
  Changed(index);
}

std::intptr_t TStrings::Objects(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)].data;
}

// Sets the data without raising OnChange, unlike SetStrings.
void TStrings::SetObjects(int index, std::intptr_t data) {
  CheckIndex(index);
  items_[static_cast<std::size_t>(index)].data = data;
}

int TStrings::Add(const std::string& text) { return AddObject(text, 0); }

int TStrings::AddObject(const std::string& text, std::intptr_t data) {
  std::size_t at = items_.size();
  if (sorted_) {
    // After equal items, as the VCL's sorted lists insert.
    auto it = std::upper_bound(items_.begin(), items_.end(), text,
                               [](const std::string& t, const Item& item) { return CompareText(t, item.text) < 0; });
    at = static_cast<std::size_t>(it - items_.begin());
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Item{text, data});
  Changed(static_cast<int>(at));
  // On a sorted list this is where the item landed, not necessarily the end.
  return static_cast<int>(at);
}

void TStrings::Insert(int index, const std::string& text) {
  // A sorted list picks the place itself, so the index is neither used nor checked.
  if (sorted_) {
    Add(text);
    return;
  }
  // An index equal to the count is allowed and appends.
  if (index < 0 || index > Count())
    throw std::out_of_range("Индекс списка вне диапазона (" + std::to_string(index) + ")");
  items_.insert(items_.begin() + index, Item{text, 0});
  Changed(index);
}

void TStrings::Delete(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
  // The index is that of the item just removed, so it may now equal the count.
  Changed(index);
}

void TStrings::Clear() {
  // Clearing an empty list raises no change.
  if (items_.empty()) return;
  items_.clear();
  Changed(-1);
}

// Finds the first exact match with a linear search; it does not use CompareText as the sorting
// does.
int TStrings::IndexOf(std::string_view text) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].text == text) return static_cast<int>(i);
  return -1;
}

void TStrings::Assign(const TStrings& other) {
  // Texts and data are copied, but this list keeps its own sorted setting and orders the copy by
  // it.
  items_ = other.items_;
  if (sorted_)
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return CompareText(a.text, b.text) < 0; });
  Changed(-1);
}

void TStrings::AddStrings(const std::vector<std::string>& texts) {
  std::vector<Item> added;
  added.reserve(texts.size());
  for (const auto& t : texts) added.push_back(Item{t, 0});
  Append(std::move(added));
}

void TStrings::AddObjects(const std::vector<std::pair<std::string, std::intptr_t>>& items) {
  std::vector<Item> added;
  added.reserve(items.size());
  for (const auto& [text, data] : items) added.push_back(Item{text, data});
  Append(std::move(added));
}

void TStrings::Append(std::vector<Item> added) {
  if (added.empty()) return;
  // One sort and one change for the lot: adding one by one moves the items behind each new one and
  // tells every change, which grows with the square of a long list. The order is the one the adds would
  // give, each after the items equal to it.
  const auto middle = static_cast<std::ptrdiff_t>(items_.size());
  items_.insert(items_.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  if (sorted_) {
    const auto less = [](const Item& a, const Item& b) { return CompareText(a.text, b.text) < 0; };
    // Only the new part is sorted, since the old part already is. Adding d, a to b, c gives b, c,
    // a, d and the merge makes a, b, c, d; on equal items the merge puts the old ones first.
    std::stable_sort(items_.begin() + middle, items_.end(), less);
    std::inplace_merge(items_.begin(), items_.begin() + middle, items_.end(), less);
  }
  Changed(-1);
}

void TStrings::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  // Turning sorting off leaves the order as it is and raises no change.
  if (sorted_) {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return CompareText(a.text, b.text) < 0; });
    Changed(-1);
  }
}

std::string TStrings::Text() const {
  std::string out;
  // The last item gets a line break too, which SetText reads back without adding an empty item.
  for (const auto& item : items_) out += item.text + "\r\n";
  return out;
}

// Replaces the whole list, with data 0 for each new item. Empty lines are kept, so "a\r\n\r\nb"
// gives "a", "" and "b".
void TStrings::SetText(std::string_view text) {
  items_.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    items_.push_back(Item{std::string(text.substr(start, end - start)), 0});
    // A CR followed by LF is one break; either of them alone also ends a line.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  if (sorted_)
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return CompareText(a.text, b.text) < 0; });
  // The change is raised even when the text is empty, unlike in Clear.
  Changed(-1);
}

}  // namespace ui
