#pragma once

#include <vector>

#include "host/model/object.h"

namespace host::render {

// A line of items with two-level groups, laid out in the line's own frame: x along the base line from
// its start, y up from it. Each group sets its upper level above a bar and its lower level below it,
// both centred over the wider of the two, between the items before and after the group.
struct StackedRun {
  std::vector<Item> items;  // plain items only
  double x = 0, y = 0;      // the run's base line start
};
struct StackedBar {
  double x0 = 0, x1 = 0, y = 0;
};
struct StackedLine {
  std::vector<StackedRun> runs;
  std::vector<StackedBar> bars;
  double width = 0;
  double above = 0, below = 0;  // the reach above and below the base line
};

// Whether the items hold a mark of a two-level group.
bool HasStack(const std::vector<Item>& items);
// Marks that close nothing are passed over; a group left open ends with the line.
StackedLine LayStacked(const std::vector<Item>& items, double height, double widthFactor);

}  // namespace host::render
