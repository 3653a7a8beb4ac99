#pragma once

#include <cstdint>

#include "symdoc/base/shared_functions.h"
#include "hostapi/automation.h"

namespace symdoc {

// Fills the text lines of a leader while DrawLeaderBlock builds it.
class IDrawLeader {
 public:
  virtual ~IDrawLeader() = default;
  virtual void FillLeaderTexts(dt::automation::IParamStruct& leader, dt::automation::IParamStruct& line,
                               dt::automation::IParamStruct& item) = 0;
};

// A host leader of structure 61 into the macro under way: one branch from `origin` (the shelf's start)
// to `branchEnd`, values 5 and 6 the shelf's directions, value 4 its mode; the lines come from the
// callback. 0 (nothing drawn) when the host refuses a structure.
std::int32_t DrawLeaderBlock(IDrawLeader& callback, Vec2 origin, Vec2 branchEnd, std::int32_t value5,
                             std::int32_t value6, std::int16_t value4);

}  // namespace symdoc
