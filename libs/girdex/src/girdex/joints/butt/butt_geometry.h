#pragma once

#include "girdex/base/records.h"
#include "girdex/joints/butt/butt_block.h"

// The butt joint's formed geometry in its local frame (origin at the attach point, x along the
// axis) and the checks that need no document.
namespace girdex {

struct ButtRows {
  double k;  // pitches along the axis beyond the first hole
  double f;  // half the hole band across the axis
};

// The rows and the joint's extents for its hole count and arrangement (left, right).
ButtRows ButtLengths(const UnitBaseStruct& base, ButtRecord& joint);
// The formed values from the thicker member's block: the extents, the hole band, the mark offset,
// the joint angle's edges; left and right exchange when the joint angle's bit 0 is set.
void ComputeButtGeometry(const UnitBaseStruct& base, ButtRecord& joint, const ProfileStruct& thicker);
// The angle between two marking segments (degrees) is within 0.1 of 0 or 180.
bool SegmentsCollinear(double angle1, double angle2);
// The joint angle's least flange for its bolt rows; a smaller flange gives 10027.
double RequiredAngleFlange(const UnitBaseStruct& base, const ButtRecord& joint);

}  // namespace girdex
