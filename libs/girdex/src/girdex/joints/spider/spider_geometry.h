#pragma once

#include "girdex/base/records.h"

// The spider's plate in the joint's frame: origin at the joint point, x along the middle marking
// line, y to its left.
namespace girdex {

// The quadrant of an end member's far end: 0 upper left, 1 upper right, 2 lower left, 3 lower right.
int SpiderQuadrant(double x, double y);
// The direction of an end marking line from its first to its second point, turned to point away
// from the joint for its quadrant (upper ones below 180, lower ones from 180).
double SpiderMarkAngle(int quadrant, double angle);

struct SpiderSizes {
  double size2;           // edge distance of profiles 2 and 3
  double size3;           // of profiles 4 and 5
  double markAngle[4];    // per quadrant, as SpiderMarkAngle gives it
};
// The plate rectangle around the four bolt fields (from the stored cut points) and the middle
// member's hole field; stored in the record.
void SpiderPlate(SpiderStruct& s, const SpiderSizes& sizes);

}  // namespace girdex
