#pragma once

#include <vector>

#include "hostapi/types.h"

// Clearance tests of the joints: a construction segment, given in the caller's local frame (whose x
// axis runs along it), against the drawing held by a group or macro object.
namespace girdex {

// Whether the segment meets a segment, circle, arc or polyline of the group.
bool SegmentHitsGroup(double x1, double y1, double x2, double y2, dt::reference group);
// The local x of the first crossing with each segment and polyline of the group, in the group's
// order; circles and arcs are skipped.
std::vector<double> SegmentCrossings(double x1, double y1, double x2, double y2, dt::reference group);

}  // namespace girdex
