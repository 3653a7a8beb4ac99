#pragma once

#include <cstdint>
#include <string>

#include "zavizadu/base/element_records.h"

// The counting rules of bars laid at a step along a length: how many steps fit, where the rest goes
// and the texts of the dimension chains. The single source of these rules: the row engine, the
// dimension chains and the bar tables all call them.
namespace zavizadu {

// A step below this lays no bar: steps come from the settings (a non-number reads 0), stored objects
// or computations (a cage piece's step may be 0).
inline constexpr int kMinLayingStep = 1;

struct BarCount {
  int count = 0;
  double rest = 0.0;
};

// Whole steps along the length and the rest; a rest below half the diameter is dropped, one shorter
// than the minimum share of a step (and above 0.1) is merged with the last step.
BarCount CountAlong(int diameter, int step, double minShare, double length);

// A run of -1 has no rest interval on its side; 0 means the rest lies there.
struct BarRuns {
  int first = -1;
  int second = -1;
  double rest = 0.0;
};

// The steps shared between the run from the start and the run from the end.
BarRuns SplitRuns(bool fromStart, bool fromEnd, int diameter, int step, double minShare, double length);

// What is left at the far end of bars laid from the layer at the step; raises the layer to the cover
// and sets the start offset when it is 0.
double RowEndOffset(double length, int cover, std::int32_t& layer, int step, std::int32_t& startOffset);

// The centring offset of a row at the step across w inside the covers: half what is left over.
int RowCentring(double w, int cover, int step);

struct RowFrame {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int startOffset = 0;
  int endOffset = 0;
};

// The corners of a cage view inside the cover and the offsets of its first and last row; the group
// defaults to bar A in the top view and bar B otherwise. Raises the record's layer to its cover.
RowFrame RowOffsets(double w, double h, CSkeletonParam& record, bool topView, const CArmStepItem* group,
                    bool keepPoints);

// "200" for one interval, else "200 x 5 = 1000".
std::string FormatRunText(int step, int intervals);
// The opening's texts: "3x200+50=650", "3x200=600", "200+50=250", "200".
std::string FormatOpeningRun(int step, int diameter, int runA, int runB, double rest);

}  // namespace zavizadu
