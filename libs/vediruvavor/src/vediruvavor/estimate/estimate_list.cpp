/*
 * Gathers estimate items by group and writes them as numbered text lines. Accumulate merges and
 * sums, Lines formats the result and FileBytes encodes it. Numbers are given out while writing, so
 * items may arrive in any order of groups.
 */
#include "vediruvavor/estimate/estimate_list.h"

#include <algorithm>
#include <cmath>

#include "vediruvavor/base/format_amount.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace vent::estimate {
namespace {

constexpr const char* kFirstLine = "1#0#0#Проект#  #0#0#Tarvolix#*";
constexpr const char* kRowKind = "5";
constexpr const char* kNonTypicalRowKind = "6";

}  // namespace

// Each separator becomes one blank, so the length is kept, and "A#1" and "A 1" end up as the same
// key.
std::string WithoutSeparators(std::string text) {
  std::replace(text.begin(), text.end(), '#', ' ');
  std::replace(text.begin(), text.end(), '*', ' ');
  return text;
}

void EstimateList::Accumulate(int group, const std::string& key, double quantity, bool whole,
                              const std::string& value, const std::string& prefix) {
  auto& rows = groups_.at(static_cast<std::size_t>(group));
  const std::string written = WithoutSeparators(key);
  const std::string full = prefix + written;
  // A linear search keeps the rows in the order of their first item.
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.key == full; });
  if (it == rows.end()) {
    rows.push_back(Row{full, written, quantity, whole, 1, value});
    return;
  }
  it->quantity += quantity;
  // One item that is not whole marks the row for good; the value text of later items is dropped.
  it->whole = it->whole && whole;
  ++it->items;
}

void EstimateList::Clear() {
  for (auto& rows : groups_) rows.clear();
}

bool EstimateList::Empty() const {
  return std::all_of(groups_.begin(), groups_.end(), [](const auto& rows) { return rows.empty(); });
}

std::string QuantityText(const Row& row) {
  // One item of 2 pieces gives "2"; two merged items take the three-decimal form even when both
  // are whole.
  if (row.items == 1 && row.whole) return platform::Sprintf("%.0f", row.quantity);
  return FormatAmount(row.quantity, 3);
}

std::vector<std::string> EstimateList::Lines() const {
  std::vector<std::string> lines{kFirstLine};
  int heading = 0;
  int headingGroup = -1;
  for (int g = 0; g < kGroupCount; ++g) {
    const auto& rows = groups_[static_cast<std::size_t>(g)];
    if (rows.empty()) continue;
    const Group& group = GroupOf(g);
    // Empty groups are already skipped, so the first round group with rows writes the shared
    // heading, whichever it is.
    if (HeadingGroup(g) != headingGroup) {
      headingGroup = HeadingGroup(g);
      // Taken before the heading is added: after the opening line the first heading is number 2,
      // and its rows refer back to 2.
      heading = static_cast<int>(lines.size()) + 1;
      lines.push_back(std::to_string(heading) + "#1#0#" + group.heading);
    }
    const char* kind = HasMaterialPrefix(g) ? kNonTypicalRowKind : kRowKind;
    for (const Row& row : rows) {
      lines.push_back(std::to_string(lines.size() + 1) + "#" + std::to_string(heading) + "#" + kind + "#" +
                      group.code + "#" + group.unit + "#" + QuantityText(row) + "#" + row.value + "#" + row.written +
                      "#" + group.extra + "*");
    }
  }
  return lines;
}

std::string EstimateList::FileBytes() const {
  std::string text;
  // The last line gets its line break too.
  for (const std::string& line : Lines()) text += line + "\r\n";
  return platform::ToCp1251(text);
}

}  // namespace vent::estimate
