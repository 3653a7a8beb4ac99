/*
 * Searches list boxes by whole text or by prefix, and remembers which control has captured the
 * mouse. The capture is one pointer shared by the whole program and is not owned here.
 */
#include "ui/mfc/list_box.h"

#include "ui/component.h"

namespace ui::mfc {

namespace {

// Starts behind startAfter, wraps round and tests that item last: with 3 items and startAfter 1
// the order is 2, 0, 1. An empty list skips the loop.
template <class Match>
int Search(const TListBox& list, int startAfter, Match match) {
  const int count = list.Items().Count();
  for (int k = 1; k <= count; ++k) {
    const int i = ((startAfter < 0 ? -1 : startAfter) + k) % count;
    if (match(list.Items()[i])) return i;
  }
  return -1;
}

TControl*& Captured() {
  static TControl* captured = nullptr;
  return captured;
}

}  // namespace

int FindStringExact(const TListBox& list, int startAfter, const std::string& text) {
  return Search(list, startAfter, [&](const std::string& item) { return SameText(item, text); });
}

int SelectString(TListBox& list, int startAfter, const std::string& prefix) {
  const std::size_t length = prefix.size();
  const int found = Search(list, startAfter, [&](const std::string& item) {
    return item.size() >= length && SameText(item.substr(0, length), prefix);
  });
  if (found >= 0) list.SetItemIndex(found);
  return found;
}

void SetCapture(TControl* control) { Captured() = control; }
void ReleaseCapture() { Captured() = nullptr; }
TControl* GetCapture() { return Captured(); }

}  // namespace ui::mfc
