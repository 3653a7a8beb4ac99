#include "automation/text_levels.h"

#include <algorithm>

namespace host {
namespace {
constexpr int kTlKindBits = 0x3F;
}  // namespace

int TextLevels::KindOfFlags(int flags) {
  const int kind = flags & kTlKindBits;
  return kind >= kLevelItemOpen && kind <= kLevelItemClose ? kind : kLevelItemLiteral;
}

void TextLevels::Add(int kind, const std::string& text) {
  if (kind == kLevelItemOpen) {
    lower_.push_back(false);
  } else if (kind == kLevelItemLower) {
    if (!lower_.empty()) lower_.back() = true;
  } else if (kind == kLevelItemClose) {
    if (!lower_.empty()) lower_.pop_back();
  } else if (!text.empty()) {
    const auto row = static_cast<std::size_t>(std::count(lower_.begin(), lower_.end(), true));
    if (rows_.size() <= row) rows_.resize(row + 1);
    rows_[row] += text;
  }
}

std::vector<std::string> TextLevels::Take() {
  std::vector<std::string> rows = std::move(rows_);
  rows_.clear();
  lower_.clear();
  return rows;
}

}  // namespace host
