/*
 * Turns a length and a laying step into a number of whole intervals plus a rest, and places that
 * rest. CountAlong settles the pair and SplitRuns shares it between the two ends. RowCentring
 * spreads the leftover evenly, while RowEndOffset measures it at the far end; RowOffsets picks one
 * of them for a cage view. It is plain arithmetic, but the layer, the start offset and the cage
 * record passed by reference may be changed.
 */
#include "zavizadu/drawing/bar_runs.h"

#include <cmath>
#include <cstdio>

namespace zavizadu {

BarCount CountAlong(int diameter, int step, double minShare, double length) {
  BarCount c;
  if (step < kMinLayingStep) {
    c.rest = length;
    return c;
  }
  c.count = static_cast<int>(length / step);
  c.rest = length - static_cast<double>(c.count) * step;
  // With diameter 12, step 200 and share 0.5, a length of 1050 gives 5 steps and 50 over. Since 50
  // is below 100, one step is given back and the result is 4 steps with a rest of 250.
  if (c.rest < diameter / 2.0) {
    c.rest = 0.0;
  } else if (std::fabs(step * minShare) > std::fabs(c.rest) && c.rest > 0.1) {
    c.count -= 1;
    c.rest += step;
    // Giving back the only step would leave none: a length of 250 at step 200 therefore stays at
    // one step and its rest of 50 is dropped.
    if (c.count < 1) {
      c.count = 1;
      c.rest = 0.0;
    }
  }
  return c;
}

BarRuns SplitRuns(bool fromStart, bool fromEnd, int diameter, int step, double minShare, double length) {
  BarRuns runs;
  if (step < kMinLayingStep) return runs;
  const double half = diameter / 2.0;
  if (length < half) {
    runs.first = 1;
    return runs;
  }
  const BarCount c = CountAlong(diameter, step, minShare, length);
  runs.rest = c.rest;
  // Without a diameter a rest of 0 would count as an interval and lay a second bar on the last one.
  const bool restShown = c.rest >= half && c.rest > 0.0;
  // An odd step goes to the first run: 5 steps become 3 and 2, with the rest between them. With no
  // visible rest or a single step nothing can be split, and the last branch gives the whole count
  // to the second run.
  if (fromStart && fromEnd && restShown && c.count > 1) {
    runs.first = (c.count + 1) / 2;
    runs.second = c.count - runs.first;
  } else if (fromStart && !fromEnd) {
    runs.first = c.count;
    runs.second = restShown ? 0 : -1;
  } else {
    runs.second = c.count;
    runs.first = restShown ? 0 : -1;
  }
  return runs;
}

double RowEndOffset(double length, int cover, std::int32_t& layer, int step, std::int32_t& startOffset) {
  // The layer is raised before the offset is derived, so the offset cannot come out negative.
  // Length 1000, cover 30, layer 50 and step 200 give an offset of 20, 4 steps and a return value
  // of 1000 - 60 - 20 - 800 = 120.
  if (startOffset == 0) {
    if (layer < cover) layer = cover;
    startOffset = layer - cover;
  }
  if (layer < cover) layer = cover;
  const int n = step >= kMinLayingStep
                    ? static_cast<int>((length - layer - (cover + startOffset)) / step + 0.1)
                    : 0;
  return length - 2.0 * cover - startOffset - static_cast<double>(step) * n;
}

int RowCentring(double w, int cover, int step) {
  const double f = w - 2.0 * cover;
  // The 0.1 accepts a last step that is up to a tenth short. For w 1000, cover 30 and step 200 the
  // inner width is 940, which holds 4 steps, and half of the remaining 140 gives 70.
  const int n = step >= kMinLayingStep ? static_cast<int>(f / step + 0.1) : 0;
  return static_cast<int>(f - static_cast<double>(n) * step) / 2;
}

RowFrame RowOffsets(double w, double h, CSkeletonParam& record, bool topView, const CArmStepItem* group,
                    bool keepPoints) {
  if (!group) group = topView ? &record.armA : &record.armB;
  const int c = record.dProtectDist;
  RowFrame frame{static_cast<double>(c), static_cast<double>(c), w - c, h - c, 0, 0};
  if (topView) {
    frame.startOffset = frame.endOffset = RowCentring(h, c, group->nStep);
  } else {
    if (record.dProtectLayer < c) record.dProtectLayer = c;
    std::int32_t start = record.dProtectLayer - c;
    frame.endOffset = static_cast<int>(RowEndOffset(h, c, record.dProtectLayer, group->nStep, start));
    frame.startOffset = start;
  }
  // With keepPoints the corners stay at the cover, yet both offsets are still returned for the
  // caller to apply.
  if (!keepPoints) {
    frame.y1 += frame.startOffset;
    frame.y2 -= frame.endOffset;
  }
  return frame;
}

std::string FormatRunText(int step, int intervals) {
  char text[64];
  if (intervals == 1)
    std::snprintf(text, sizeof text, "%i", step);
  else
    std::snprintf(text, sizeof text, "%i x %i = %i", step, intervals, step * intervals);
  return text;
}

std::string FormatOpeningRun(int step, int diameter, int runA, int runB, double rest) {
  // A run of -1 marks a side without a rest, so it must not lower the sum. A sum of 0 prints like
  // a single step.
  const int n = (runA > 0 ? runA : 0) + (runB > 0 ? runB : 0);
  char text[96];
  if (rest > diameter / 2.0) {
    if (n < 2)
      std::snprintf(text, sizeof text, "%i+%.0f=%.0f", step, rest, rest + step);
    else
      std::snprintf(text, sizeof text, "%ix%i+%.0f=%.0f", n, step, rest, rest + static_cast<double>(n) * step);
  } else if (n < 2) {
    std::snprintf(text, sizeof text, "%i", step);
  } else {
    std::snprintf(text, sizeof text, "%ix%i=%.0f", n, step, static_cast<double>(n) * step);
  }
  return text;
}

}  // namespace zavizadu
