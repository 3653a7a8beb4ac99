#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/records.h"

// Queries between curve objects (segments, arcs, circles, curves, polylines) and of circles. Points
// come and go in the coordinates the objects are kept in (the view's), as IntersectCurvLin's do.

namespace dt {

// Points where two curve objects meet, ordered along the first; a point where pieces join counts
// once.
DT_API int IntersectCurvCurv(reference first, reference second, std::vector<MathPoint>& points);

// Direction (degrees in [0, 360)) in which a curve object runs at its point nearest (x, y); false
// for no curve object.
DT_API bool CurveTangentAngle(reference curve, double x, double y, double& angle);

// A polyline at a distance beside a curve object: side 0 on the left of its running direction
// (inside a counter-clockwise closed curve), 1 on the right. A smooth curve is followed within
// 0.01 mm. Closed when the curve is. The new polyline lies where the curve lies, whatever local
// system is in force. 0 when the curve is none or the distance not above 0.
DT_API reference OffsetCurve(reference curve, double distance, int side, int style);

// The outer common tangents of two circles (both circles on one side): 0, 1 (one circle touches the
// other inside) or 2, in the order: first the one touching the first circle on the right of the line
// from the first centre to the second, then the one on the left.
DT_API int OuterTangentsCirCir(double x1, double y1, double r1, double x2, double y2, double r2, MathPoint onFirst[2],
                               MathPoint onSecond[2]);

}  // namespace dt
