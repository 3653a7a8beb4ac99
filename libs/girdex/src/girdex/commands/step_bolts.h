#pragma once

#include <vector>

#include "hostapi/types.h"

// Command 56's records: the step bolts on a member's marking line.
namespace girdex {

inline constexpr double kStepBoltKey = 169231398845.0;

#pragma pack(push, 1)
// On every step-bolt circle: the member it belongs to and the bolt's diameter.
struct StepBoltRow {
  double memberId;
  float diameter;
};
#pragma pack(pop)
static_assert(sizeof(StepBoltRow) == 12);

// The bolt positions along a line of the length: offset, offset + step, ... below the length; none
// for a step that is not above 0 (it would never leave the line).
std::vector<double> StepBoltPositions(double offset, double step, double length);

// Deletes the group's objects with their attributes, then the group.
void DeletePreviewGroup(dt::reference group);

}  // namespace girdex
