#pragma once

#include <cstdint>
#include <vector>

#include "hostapi/records.h"

namespace vent {

// What building a run through points puts into the drawing, in order: straight pieces, bends at
// the corners and the S-bends, worked out before anything is drawn.
struct RunStep {
  enum Kind { kStraight, kBend, kOffset };
  Kind kind = kStraight;
  dt::MathPoint from{}, to{};  // a straight piece's ends; a bend's first end in `from`
  double angle = 0;            // a bend's direction at its first end
  int code = 0;                // a bend's angle code (45, 90, 225 or 270)
  std::int16_t direction = 0;  // a bend turning counter-clockwise: 1
  int piece = 0;               // an S-bend's segment
  bool build = true;           // false for a straight piece of 2.1 or less: it is not drawn
};

struct RunBends {
  double width = 0;        // the run's width
  double r45 = 0, r90 = 0; // the bends' radii; 0 when the catalogue has no row
  int c45 = 45, c90 = 90;  // their angle codes
};

struct RunPlan {
  bool ok = false;           // false: a corner's segments are shorter than its bend takes
  bool bendMissing = false;  // a corner got no bend: its radius is 0
  std::vector<RunStep> steps;
};

// The plan of a run whose segment k runs from points[2k] to points[2k + 1] and is straight or an
// S-bend as offsets[k] says.
RunPlan PlanRun(const std::vector<dt::MathPoint>& points, const std::vector<bool>& offsets, const RunBends& bends);

// The turn at a corner, counter-clockwise from the first segment's direction a1 to the second's
// (0..360), and whether it takes a 45-degree bend (else a 90-degree one).
bool TakesBend45(double turn);

}  // namespace vent
