#pragma once

#include "appbase/binding/host_binding.h"
#include "zavizadu/base/setup_records.h"

// The sizes and corners of a formwork's three views: 0 top (length by width), 1 front (length by
// height), 2 side (width by height).
namespace zavizadu {

void GetViewSize(const CFormworkRecord& record, int view, double& width, double& height);
// The third size: the top view's height, the front view's width, the side view's length.
double GetViewDepth(const CFormworkRecord& record, int view);
// How far a flat formwork's narrower elevation is shifted so that the views line up: only with a
// preview and a height below both plan sizes; otherwise dx and dy keep what the caller gave.
void GetSideViewOffset(const CFormworkRecord& record, int view, bool hasPreview, double& dx, double& dy);
// (x1, y1) = (0, 0) and (x2, y2) the corner's point of the view's rectangle: 1 (width, 0), 2 (width,
// height), 3 (0, height), any other (0, 0). Answers the corner.
int GetViewCorner(const CFormworkRecord& record, int view, int corner, double& x1, double& y1, double& x2, double& y2);

// Angles at or below this are no turn: a view placed so is only moved.
inline constexpr double kMinPlacementAngle = 0.001;

// Puts a view object with the lower-left corner of its extent at (x, y), turned about that point by the
// angle (the host turns the macros inside with their placement angle). False when the object is gone.
bool PlaceViewObject(const appbase::DocumentDriver& document, dt::reference object, double x, double y, double angle);

}  // namespace zavizadu
