#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/records.h"

// Reading many objects at once: the records of every segment or circle among the parts of a macro
// object (owner 0: the active document's top-level objects), in creation order, in one pass. The
// coordinates are the document's, as GetObjParam gives them.

namespace dt {

struct SegmentOf {
  reference object = 0;
  LineSegParam param{};
};

struct CircleOf {
  reference object = 0;
  CircleParam param{};
};

DT_API std::vector<SegmentOf> SegmentsOf(reference owner);
DT_API std::vector<CircleOf> CirclesOf(reference owner);

// The place of a text or paragraph: its first line's base point and its angle; false for another
// object.
DT_API bool TextPlace(reference text, double& x, double& y, double& angle);

}  // namespace dt
