#pragma once

#include <string>
#include <vector>

#include "hostapi/annotation.h"
#include "hostapi/types.h"

// Command 55: running-total dimensions over a chain of selected linear dimensions.
namespace girdex {

// One selected linear dimension, its points ordered by x.
struct ChainMember {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  dt::LinDimParam param;
  dt::reference view = 0;
};
// A member from a dimension's points: the one with the smaller x first (the second when x1 >= x2).
ChainMember MemberOf(const dt::LinDimParam& param);

// Chain order of the members: +1 from the left, -1 from the right; empty when two neighbours do not
// meet exactly.
std::vector<std::size_t> ChainOrder(const std::vector<ChainMember>& dims, int direction);

// The new dimension of chain member `i` (of `chain`), its line at the height of the first one.
dt::LinDimParam RunningDimension(const std::vector<ChainMember>& chain, std::size_t i, int direction,
                                 double offset, bool below);
// Adds the value of the new dimension (its measured value, or the typed number) to the total and
// writes the total as its text.
double RunningText(dt::LinDimParam& param, double measured, double total);

void ChainDimensionCommand();

}  // namespace girdex
