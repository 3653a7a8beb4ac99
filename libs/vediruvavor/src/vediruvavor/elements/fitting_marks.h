#pragma once

#include "hostapi/types.h"

namespace vent {

// Marks the fittings' dialog sketches share, drawn into whatever is open.

// A rectangle outline with its corners cut by 0.15 of the smaller size, centred on the point and
// turned by the angle.
void DrawConnectionMarker(double x, double y, double width, double height, double angle);
// Its round counterpart: four arcs between the cut corners, as one macro object.
void DrawRoundConnectionMarker(double x, double y, double diameter, double angle);
// A radius dimension from the centre along the angle, labelled "R".
dt::reference DrawRadialDim(double x, double y, double angle, double radius);

}  // namespace vent
