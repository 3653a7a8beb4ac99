#pragma once

#include <vector>

#include "holes/hole_layout.h"
#include "records/records.h"

// The outline of a member bent along a polyline marking line.
namespace girdex {

// Draws the flange edge, the back, the end faces and the thickness line as offsets of the points
// (the working ends in place of the polyline's); sizes across are multiplied by `acrossScale`.
void DrawBentOutline(const ProfileStruct& block, const std::vector<Pt>& points, double acrossScale = 1);

}  // namespace girdex
