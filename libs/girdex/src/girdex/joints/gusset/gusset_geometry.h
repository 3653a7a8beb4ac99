#pragma once

#include "girdex/base/records.h"

// The pure geometry of the gusset joints: a member's hole zone, the connecting angle's needs.
namespace girdex {

// From the member's end to the far edge of its hole group: the end distance, 1.5 d plus the cut
// size, and the pitches the arrangement spans.
double HoleZoneLength(const FashionStruct& member);
// The flange width a member's holes take on the connecting angle.
double AngleFlangeNeed(const FashionStruct& member);
// The angle between two directions (degrees), 0..180.
double DirectionGap(double a, double b);

}  // namespace girdex
