#pragma once

#include <vector>

#include "manway/base/hatch_log.h"

// Parts that meet in a section are hatched apart: in another direction or at another step.

namespace manway {

// The hatches one part drew (in the assembly's frame) with its hatch angle: those of its section, which
// the assembly may draw again with the angle negated, or those its view drew itself (fixed).
struct PartSection {
  int part = 0;  // the child's place in the drawing order: hatches of one part never clash
  double angle = 0;
  bool fixed = false;
  std::vector<LoggedHatch> hatches;
};

// For each entry whether to draw it with its hatch angle negated (never a fixed one). Entries whose
// hatches share a stretch of boundary are neighbours; the choice leaves the least boundary between
// hatches of neighbours that run alike (one direction, one step), then negates the fewest. Where
// three parts meet each other, the shortest meeting stays alike.
std::vector<bool> HatchesApart(const std::vector<PartSection>& parts);

}  // namespace manway
