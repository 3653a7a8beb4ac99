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
  std::string board;  // the board number of a group made meanwhile, before any segment joins it
};
// Every cable group of the drawing holding a segment, in drawing order: a board's cable of one mark
// each (two boards, a plan and its copy among them, lay cables of a mark of their own).
std::vector<CCableGroup> FindCableGroups();
// Whether the cable is the board's: one of its segments carries the board link of that number.
bool CableOfBoard(dt::reference group, const std::string& boardNumber);
// Forgets the cable groups left without a segment, mark and all.
void DropEmptyCableGroups();
bool WriteCableMark(dt::reference group, const std::string& mark);
std::string ReadCableMark(dt::reference group);

// The segment length attribute (161064730633, mm).
void SetSegmentLength(dt::reference object, double mm);
double SegmentLength(dt::reference object);

}  // namespace dadezuvo
