#pragma once

#include "binding/host_binding.h"
#include "geometry/plane_geometry.h"

namespace appbase {

// (x, y) moved `along` the angle and then `across` it (angle + 90) through the document's 153; a
// negative amount goes the other way and one of magnitude 0.001 or less is skipped.
void OffsetPoint(const DocumentDriver& document, double x, double y, double angle, double along, double across,
                 double& outX, double& outY);
// Whether the angles differ by less than 0.1; one within 0.1 of a full turn becomes 0 first.
bool SameAngle(double& angle1, double& angle2);

// The points round a measured frame (its corner (x, y), angle, width and height): 0 the corner, 1-8 the
// side midpoints and corners round it (8 = 0), 9 the centre; with more than 10 points the outer frame
// with the margins, 10 its corner, 11-18 round it (18 = 10). Relative margins are fractions of the half
// sizes; square margins that differ by more than 0.1 both become the smaller. Frames not yet measured are
// not measured here: false.
bool ComputeGabaritPoints(double marginX, double marginY, double multiplier, bool relative, bool square, double x,
                          double y, double angle, double width, double height, double& outerX, double& outerY,
                          double& outerWidth, double& outerHeight, PointRec* points, int count, bool measured);

}  // namespace appbase
