#pragma once

#include "hostapi/export.h"

// The zoom of the active document's window: the point of the current view at the window's centre
// and the display scale. The host keeps them for the run (a test reads them back); a new run starts
// at the current view's origin and scale 1.

namespace dt {

// False when no document is active.
DT_API bool GetZoomScale(double& x, double& y, double& scale);
DT_API bool ZoomScale(double x, double y, double scale);
// A point of the current view in the sheet's coordinates (the view's origin, turn and scale).
DT_API void ViewToSheet(double& x, double& y);

}  // namespace dt
