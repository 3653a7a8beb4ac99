#pragma once

// The butt joint's detail documents: its plate and, for angles, its joint angle with the section.
namespace girdex {

// A joint angle's sizes: its flanges B and b, thickness, fillet and flange-tip radii.
struct AngleSizes {
  double height = 0, width = 0, thickness = 0, radius = 0, radius2 = 0;
};

// The section of a joint angle with its heel cut off, in view 3 of the current sheet at
// (300, 235 - |y| s); `memberRadius` is the fillet radius of the member it lies in.
void DrawAngleSection(double s, double y, double memberRadius, const AngleSizes& angle);

}  // namespace girdex
