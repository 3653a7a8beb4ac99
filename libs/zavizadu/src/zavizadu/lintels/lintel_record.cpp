#include "zavizadu/lintels/lintel_record.h"

#include <cctype>

#include "appbase/text/str_lists.h"

namespace zavizadu {
namespace {

// Values a position and a group's head take in the block, and a lintel.
constexpr std::int64_t kLintelPositionValues = 3;
constexpr std::int64_t kLintelGroupValues = 4;
constexpr std::int64_t kLintelValues = 4;
// A count text field no schedule needs more digits for.
constexpr std::size_t kLintelCountDigits = 9;

// The counts text as numbers; false for a field that is no whole number.
bool ParseLintelCounts(const std::string& text, std::vector<std::int32_t>& out) {
  out.clear();
  if (text.empty()) return true;
  std::vector<std::string> fields;
  appbase::SplitToArray(text, fields, '|');
  for (const std::string& field : fields) {
    if (field.empty() || field.size() > kLintelCountDigits) return false;
    for (const char c : field)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out.push_back(std::stoi(field));
  }
  return true;
}

}  // namespace

std::string LintelCountsText(const std::vector<CLintelGroup>& groups) {
  std::string text;
  for (const CLintelGroup& g : groups) text += std::to_string(g.lintels.size()) + "|";
  return text;
}

void CLintelScheduleHeader::Exchange() {
  ExchangeInt(positionCount);
  ExchangeInt(groupCount);
  ExchangeText(counts);
}

bool CLintelScheduleData::CheckHead(std::vector<std::int32_t>& perGroup) {
  if (positionCount < 0 || groupCount < 0 || !ParseLintelCounts(counts, perGroup)) return false;
  if (static_cast<std::int64_t>(perGroup.size()) != groupCount) return false;
  std::int64_t needed = kLintelPositionValues * positionCount;
  for (const std::int32_t n : perGroup)
    if (n > 0) needed += kLintelGroupValues + kLintelValues * n;
  return needed <= ValuesLeft();
}

void CLintelScheduleData::Exchange() {
  const bool write = IsWriting();
  std::vector<std::int32_t> perGroup;
  if (write) {
    positionCount = static_cast<std::int32_t>(schedule_.positions.size());
    groupCount = static_cast<std::int32_t>(schedule_.groups.size());
    counts = LintelCountsText(schedule_.groups);
    for (const CLintelGroup& g : schedule_.groups) perGroup.push_back(static_cast<std::int32_t>(g.lintels.size()));
  }
  CLintelScheduleHeader::Exchange();
  if (!write) {
    // The head sizes nothing until the block is known to hold what it announces.
    readable_ = CheckHead(perGroup);
    if (!readable_) return;
    schedule_.positions.assign(static_cast<std::size_t>(positionCount), {});
    schedule_.groups.assign(perGroup.size(), {});
  }
  for (CLintelPosition& p : schedule_.positions) {
    ExchangeInt(p.number);
    ExchangeText(p.path);
    ExchangeText(p.itemTexts);
  }
  for (std::size_t g = 0; g < schedule_.groups.size(); ++g) {
    CLintelGroup& group = schedule_.groups[g];
    const std::int32_t n = perGroup[g];
    if (n <= 0) continue;
    ExchangeText(group.mark);
    ExchangeInt(group.thickness);
    ExchangeInt(group.offsetFirst);
    ExchangeInt(group.specification);
    if (!write) group.lintels.assign(static_cast<std::size_t>(n), {});
    for (CLintel& l : group.lintels) {
      ExchangeInt(l.position);
      ExchangeInt(l.width);
      ExchangeInt(l.height);
      ExchangeReal(l.level);
    }
  }
  if (!write) schedule_.RemoveEmptyGroups();
}

}  // namespace zavizadu
