#pragma once

#include <string>
#include <utility>
#include <vector>

#include "hostapi/types.h"

namespace dadezuvo {

// A calculated cable: a stored host group of its segments tagged with the cable attribute
// (144755512462) holding the cable's mark.
struct CCableGroup {
  std::string mark;
  dt::reference group = 0;
};
// Every cable group of the drawing, in drawing order, one per mark (the first found).
std::vector<CCableGroup> FindCableGroups();
// Forgets the cable groups left without a segment, mark and all.
void DropEmptyCableGroups();
dt::reference CableGroupOf(const std::string& mark);
bool WriteCableMark(dt::reference group, const std::string& mark);
std::string ReadCableMark(dt::reference group);

// The segment length attribute (161064730633, mm).
void SetSegmentLength(dt::reference object, double mm);
double SegmentLength(dt::reference object);

}  // namespace dadezuvo
