#pragma once

#include <vector>

#include "hostapi/object_reads.h"

// A plate's own axes as it lies in the drawing now: the host may have turned or mirrored it, and its
// rows run along its own level axis whatever that does.

namespace sheetgrid {

struct Point {
  double x = 0, y = 0;
};

struct PlateAxes {
  Point level{1, 0}, upright{0, 1};      // unit directions of the plate's x and y in the document
  dt::reference levelArm = 0, uprightArm = 0;  // the centre cross's segments, 0 when it has none

  // An offset from the plate's centre in the document, in the plate's own axes, and back.
  Point ToPlate(double dx, double dy) const {
    return {dx * level.x + dy * level.y, dx * upright.x + dy * upright.y};
  }
  Point ToDocument(double u, double v) const { return {u * level.x + v * upright.x, u * level.y + v * upright.y}; }
};

// The axes of the plate centred at (cx, cy) from its centre cross: the first two segments with their
// middles at the centre, of one length and square to each other, drawn upright then level. The
// document's axes when the plate has no such cross.
PlateAxes FindPlateAxes(const std::vector<dt::SegmentOf>& segments, double cx, double cy);

}  // namespace sheetgrid
