#pragma once

#include <array>
#include <vector>

#include "manway/base/hatch_log.h"

// Parts that meet in a section are hatched apart: in another direction or at another spacing.

namespace manway {

// How a part's section is hatched: as its hatch angle and step say, with the angle negated, or with
// the angle kept and the lines at a finer spacing (where three parts meet each other and two
// directions cannot part them all).
enum class HatchChoice { kAsGiven, kNegated, kFiner };

// The finer spacing: the part's hatch step times this.
inline constexpr double kFinerSpacing = 0.5;

// The hatches one part drew (in the assembly's frame) with its hatch angle, its view's and its section's.
struct PartSection {
  int part = 0;  // hatches of one part never clash
  double angle = 0;
  std::vector<LoggedHatch> hatches;
  std::vector<LoggedHatch> finer;  // the same section drawn at the finer spacing; empty: no such choice
};

// The length two segments (x1, y1, x2, y2) share lying on one line.
double SharedLength(const std::array<double, 4>& s, const std::array<double, 4>& t);

// The choice for each entry. Entries whose hatches share a stretch
// of boundary are neighbours; the choice leaves the least boundary between hatches of neighbours that
// run alike (one direction, one step), then changes the fewest (a negated angle before a finer
// spacing).
std::vector<HatchChoice> HatchesApart(const std::vector<PartSection>& parts);

}  // namespace manway
