#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/records.h"
#include "hostapi/types.h"

// The extent of what is drawn, and rectangles drawn by their corner.

namespace dt {

// The smallest axis-aligned rectangle around an object (a macro with its parts) or a group's
// objects, in sheet coordinates; false for an unknown reference or nothing with an extent.
DT_API bool GetObjGabaritRect(reference objectOrGroup, double& xmin, double& ymin, double& xmax, double& ymax);
// A sheet point in the current local system.
DT_API MathPoint SheetToView(double x, double y);
// The rectangle with its corner at (x, y), `width` along the direction `angle` and `height` across
// it, as four segments; the style array holds one style for all sides or one for each. False
// without a document.
DT_API bool Rectangle(double x, double y, double angle, double height, double width, const std::vector<int>& styles);

}  // namespace dt
