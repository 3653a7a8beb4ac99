#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zavizadu/lintels/lintel_data.h"
#include "appbase/host/macro_param.h"

namespace zavizadu {

// The head of a stored lintel schedule: the position count P, the group count G and the lintel count
// of every stored group, each as "%d|".
class CLintelScheduleHeader : public appbase::CMacroParam {
 public:
  void Exchange() override;

  std::int32_t positionCount = 0;
  std::int32_t groupCount = 0;
  std::string counts;
};

// The whole schedule stored with its macro object: the head, then per position its number, path and
// item texts, then per group its mark, thickness, two flags and per lintel its position, width, height
// and level. A block whose head announces more than it holds is unreadable and fills nothing.
class CLintelScheduleData : public CLintelScheduleHeader {
 public:
  explicit CLintelScheduleData(CLintelSchedule& schedule) : schedule_(schedule) {}
  void Exchange() override;

  // Whether the last read found a block that agrees with its head.
  bool Readable() const { return readable_; }

 private:
  bool CheckHead(std::vector<std::int32_t>& perGroup);
  CLintelSchedule& schedule_;
  bool readable_ = true;
};

// The lintel counts text of the groups ("%d|" per group).
std::string LintelCountsText(const std::vector<CLintelGroup>& groups);

}  // namespace zavizadu
