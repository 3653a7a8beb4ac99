#pragma once

#include <cstdint>

#include "girdex1/parray.h"
#include "hostapi/types.h"
#include "girdex1/lattice/segment.h"

namespace girdex1 {

// The geometric scheme of one lattice command: a symmetric trapezoid whose legs carry a stack of
// segments, bottom first, drawn as plain line geometry.
class Grid {
 public:
  Grid() = default;
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

  // The command: anchor pick, command window, keep or erase.
  void Build();
  int AddSegment(int command);
  void EditParameters();
  void RemoveSegment(int index);
  void Assign(const Grid& other);
  // The sum of the first n lengths (all for -1).
  double LegLength(int n) const;
  double LengthBelow(const Segment* segment) const;
  // The leg angle for a leg of that length (the scheme's own for a length of -1 or less).
  double LegAngle(double length) const;
  // The width between the legs at the segment's bottom; a negative angle becomes the scheme's.
  double WidthAt(const Segment* segment, double& angle) const;
  bool NeighbourHasHorizontal(const Segment* segment, bool below) const;
  void Erase(int mode);
  void Redraw();
  void SaveDefaults();
  void LoadWidths();

  float topWidth = 100;
  float bottomWidth = 200;
  float anchorX = 0, anchorY = 0;
  std::int32_t current = 0;
  std::uint8_t modified = 0;
  girdex1::PArray<Segment> segments{0, 1, true};
  dt::reference group = 0;
  dt::reference rightLeg = 0, leftLeg = 0;
};

// The grid of the running command, and how its command window ended.
extern Grid* activeGrid;
extern int commandResult;

}  // namespace girdex1
