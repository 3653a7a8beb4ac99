#include "zavizadu/lintels/lintel_data.h"

#include <algorithm>

#include "platform/codepage.h"

namespace zavizadu {

std::int32_t OccupiedWidth(const CLintelGroup& group) {
  std::int32_t sum = 0;
  for (const CLintel& l : group.lintels) sum += l.width;
  if (group.lintels.size() > 1) sum += kLintelGap * static_cast<std::int32_t>(group.lintels.size() - 1);
  return sum;
}

bool FitsWall(const CLintelGroup& group, std::int32_t width) {
  return width + OccupiedWidth(group) < group.thickness + kLintelWallAllowance;
}

std::int32_t MinimumThickness(const CLintelGroup& group) {
  // The setter allows what occupies up to the wall plus the allowance: a group of 60 goes down to 10.
  return std::max(OccupiedWidth(group) - kLintelWallAllowance, kLintelMinThickness);
}

bool ThicknessAllowed(const CLintelGroup& group, std::int32_t thickness) {
  return OccupiedWidth(group) <= thickness + kLintelWallAllowance;
}

std::string NextGroupMark(const std::vector<CLintelGroup>& groups, const std::string& prefix) {
  for (int n = 1;; ++n) {
    const std::string mark = prefix + std::to_string(n);
    if (std::none_of(groups.begin(), groups.end(), [&](const CLintelGroup& g) { return g.mark == mark; }))
      return mark;
  }
}

bool SwapLintels(CLintelGroup& group, int index, int step) {
  const int other = index + step;
  const int size = static_cast<int>(group.lintels.size());
  if (index < 0 || other < 0 || index >= size || other >= size) return false;
  std::swap(group.lintels[static_cast<std::size_t>(index)], group.lintels[static_cast<std::size_t>(other)]);
  return true;
}

std::string LintelField(const std::string& text, int n, char separator) {
  std::size_t from = 0;
  for (int i = 0; i < n; ++i) {
    const auto at = text.find(separator, from);
    if (at == std::string::npos) return {};
    from = at + 1;
  }
  const auto end = text.find(separator, from);
  return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

bool IsLintelCode(const std::string& code) {
  return LintelField(code, 0, '#') == "КЖ" && LintelField(code, 1, '#') == "007";
}

CLintelPosition* CLintelSchedule::FindOrAddPosition(CLintel& lintel, bool add) {
  lintel.path = platform::ToLowerUtf8(lintel.path);
  for (CLintelPosition& p : positions) {
    if (p.code == lintel.code && p.path == lintel.path) {
      lintel.position = p.number;
      return &p;
    }
  }
  if (!add) return nullptr;
  std::int32_t highest = 0;
  for (const CLintelPosition& p : positions) highest = std::max(highest, p.number);
  CLintelPosition made;
  made.number = highest + 1;
  made.code = lintel.code;
  made.mark = lintel.mark;
  made.path = lintel.path;
  positions.push_back(std::move(made));
  lintel.position = positions.back().number;
  return &positions.back();
}

CLintelPosition* CLintelSchedule::FindPositionByNumber(CLintel& lintel) {
  for (CLintelPosition& p : positions) {
    if (p.number != lintel.position) continue;
    lintel.code = p.code;
    lintel.mark = p.mark;
    lintel.path = p.path;
    return &p;
  }
  return nullptr;
}

void CLintelSchedule::RemoveEmptyGroups() {
  std::erase_if(groups, [](const CLintelGroup& g) { return g.lintels.empty(); });
}

}  // namespace zavizadu
