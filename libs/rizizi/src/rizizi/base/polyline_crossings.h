#pragma once

#include <vector>

#include "hostapi/records.h"

// Crossings of a polyline, given by its points in the local system the caller draws in, with an
// axis-parallel line. The views of the tee find their seam and axis ends with them: the host's curve
// calls speak the view's coordinates, these the caller's own.

namespace rizizi {

// x of the crossings with the line y = c, ascending.
std::vector<double> CrossingsAtHeight(const std::vector<dt::MathPoint>& polyline, double c, bool closed = false);
// y of the crossings with the line x = c, ascending.
std::vector<double> CrossingsAtAbscissa(const std::vector<dt::MathPoint>& polyline, double c, bool closed = false);

// Draws a polyline through the points; 0 when it has fewer than two.
dt::reference DrawPolylineOf(const std::vector<dt::MathPoint>& points, bool closed, int style);

}  // namespace rizizi
