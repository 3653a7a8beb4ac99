#pragma once

#include <memory>

#include "girdex/joints/base/base_unit.h"

namespace girdex {

inline constexpr int kUnitSimple = 1;
inline constexpr int kUnitButt = 2;
inline constexpr int kUnitSpider = 3;
inline constexpr int kUnitCross = 4;
inline constexpr int kUnitShoe = 5;
inline constexpr int kUnitGusset = 6;
inline constexpr int kUnitButtGusset = 7;

// An empty joint of a stored unit type; none for a type no kind is built for.
std::unique_ptr<BaseUnit> CreateUnitOfType(int unitType);
// The joint command of a unit type (the new joint or the host's edit of its macro).
void RunJointCommand(int unitType);

}  // namespace girdex
