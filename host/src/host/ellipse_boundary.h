#pragma once

#include <vector>

#include "host/model/object.h"
#include "hostapi/records.h"
#include "host/model/transform.h"

namespace host {

// An elliptic arc as a hatch boundary: chords along it in its own direction (from its first angle to its
// second), in view coordinates. The angles are directions seen from the centre, from the first axis.
std::vector<SegmentData> EllipseArcChords(const dt::EllipseArcRecord& arc, const Transform& t);

}  // namespace host
