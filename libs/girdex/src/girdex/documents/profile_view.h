#pragma once

#include <cstdint>
#include <vector>

#include "girdex/holes/hole_layout.h"
#include "girdex/holes/hole_symbol.h"

// The dimensions of a member's detail view: its holes in two series, one from each end, the
// groups' gauges, and the hole symbols beside them.
namespace girdex {

// A hole as the view dimensions it: its true position along the member, its drawn offset across.
struct ViewHole {
  double position = 0;
  double offset = 0;
  float diameter = 0;      // the bolt's
  int group = 0;           // the mark that laid it out
  bool startsGroup = false;
  float gauge1 = 0, gauge2 = 0;  // the group's two layout distances across
};

std::vector<ViewHole> ViewHoles(const std::vector<SizeCircle>& holes, double acrossScale);

// Sorts the holes along the member and returns the number of near holes: those up to half the
// length and the following ones of the last one's group. The others, the far series, are counted
// from the other end; offsets are negated when mirrored.
std::size_t MirrorHolesForView(std::vector<ViewHole>& holes, double length, bool mirror);

// Where a series of hole dimensions stands.
struct SeriesState {
  double previousPosition = 0;  // drawn (position x ratio) of the last hole
  double previousOffset = 0;
  double previousDrawn = 0;     // x the last new position was drawn at
  double previousTrue = 0;
  int lastGroup = -1;
  std::vector<double> drawn;    // every new position's drawn x (the other flange's obstacles)
};

// The dimensioning of one view: drawn length L, ratio of drawn to true length, scaled marking
// offset m; the symbols go through `symbol`, their diameters (bolt + 1) into `diameters`.
class ViewDimensions {
 public:
  ViewDimensions(double L, double ratio, double markOffset, HoleSymbol& symbol, std::vector<float>& diameters)
      : L_(L), ratio_(ratio), m_(markOffset), symbol_(symbol), diameters_(diameters) {}

  // Hole i of the series: its dimension from the one before (at least 9 mm on in the drawing, moved
  // 4 mm off an obstacle of the other flange), its group's gauges, its symbol. `side` 1 puts the
  // texts under the holes, 0 above; x is measured from L when `fromEnd`.
  // `previous` is the hole before it in the series; `gaugeHole`: the flange's second hole from
  // either end, where a group's gauges are shown.
  void Row(const ViewHole& hole, const ViewHole* previous, bool gaugeHole, bool fromEnd, SeriesState& state,
           int placement, int side, const std::vector<double>* obstacles);
  // The group's two gauges: from the member's edge line to the lower hole, then to the upper one.
  void Group(double x, double xa, double xb, double ylow, double yhigh, double first, double second);
  // Both series of a flange's holes (already mirrored, k near ones) and the dimension joining them.
  // `trueLength` is the rounded length; returns the two series' states.
  std::pair<SeriesState, SeriesState> Series(const std::vector<ViewHole>& holes, std::size_t k, double trueLength,
                                             bool reversed, int side, int placement, const char* joinFormat,
                                             double joinOffsetBase, const SeriesState* obstacles1,
                                             const SeriesState* obstacles2);
  double X(double drawn, bool fromEnd) const { return fromEnd ? L_ - drawn : drawn; }

 private:
  void Register(float diameter);

  double L_, ratio_, m_;
  HoleSymbol& symbol_;
  std::vector<float>& diameters_;
};

inline constexpr double kViewHoleGap = 9;        // least drawn distance of two hole positions
inline constexpr double kViewObstacleReach = 4;  // a hole keeps this far from the other flange's

}  // namespace girdex
