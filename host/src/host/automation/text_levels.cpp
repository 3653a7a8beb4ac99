#include "host/automation/text_levels.h"

#include "hostapi/automation_params.h"

namespace host {

namespace param = dt::automation::param;
static_assert(param::kItemOpenLevels == kStackOpen && param::kItemLowerLevel == kStackLower &&
              param::kItemCloseLevels == kStackClose);

int TextLevels::KindOfFlags(int flags) {
  const int kind = flags & param::kItemKindMask;
  return kind >= kStackOpen && kind <= kStackClose ? kind : kStackNone;
}

void TextLevels::Add(int kind, const std::string& text) {
  if (kind == kStackOpen) {
    ++open_;
  } else if (kind == kStackLower || kind == kStackClose) {
    if (open_ == 0) return;  // closes nothing
    if (kind == kStackClose) --open_;
  } else if (text.empty()) {
    return;
  }
  Item item;
  item.stack = kind;
  if (kind == kStackNone) item.text = text;
  items_.push_back(std::move(item));
}

std::vector<Item> TextLevels::Take() {
  for (; open_ > 0; --open_) items_.push_back(Item{{}, 0, 0, kStackClose});
  std::vector<Item> items = std::move(items_);
  items_.clear();
  return items;
}

}  // namespace host
