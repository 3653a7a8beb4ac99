#pragma once

// The butt joint's detail documents: its plate and, for angles, its joint angle with the section.
namespace girdex {

class JointUnit;
struct ButtRecord;

// The section of the joint angle with its heel cut off, in view 3 of the current sheet at
// (300, 235 - |y| s); `memberRadius` is the fillet radius of the member it lies in.
void DrawAngleSection(double s, double y, double memberRadius, const ButtRecord& angle);

}  // namespace girdex
