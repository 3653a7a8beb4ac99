#pragma once

#include <vector>

#include "girdex/holes/hole_layout.h"
#include "hostapi/types.h"

// The marking lines joints meet at: main lines carry the member id, extra lines the member id and
// their offset from the main line.
namespace girdex {

inline constexpr double kPointMatch = 0.1;  // two points coincide within this in x and in y

bool SamePoint(Pt a, Pt b);
// The points of a segment or polyline; empty for another object.
std::vector<Pt> LinePoints(dt::reference line);
// The first object of the type carrying an attribute of the key whose row starts with `id`; 0 when none.
dt::reference ObjectMarkedWith(double key, double id, int type);
// An extra marking line resolves to the main line of its member; any other line to itself.
dt::reference ResolveMarkingLine(dt::reference line);
// The offset stored on an extra marking line, else `fallback`.
double MarkingOffset(dt::reference line, double fallback);
struct Segment {
  Pt a, b;
};
// The line's segment (a polyline's from point `index`), shifted sideways by `offset` from the
// resolved main line when the offset counts.
Segment SegmentOf(dt::reference line, int index, double offset);
// 1 when the attach point is the line's first point, else 2.
int EndOf(dt::reference line, Pt attach);
// The segment's direction in degrees, 0..360.
double SegmentAngle(Segment s);

}  // namespace girdex
