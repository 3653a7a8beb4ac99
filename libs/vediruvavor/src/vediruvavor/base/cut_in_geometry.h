#pragma once

#include <array>

namespace vent {

// Lengths of a cut-in on a round duct of diameter B for a branch of width C at distance D along
// direction A, measured along x: r0..r2 from the lines at 0, 0.35 C and 0.5 C across to the
// circle (the intersection nearer each line's start), r3 = B * sqrt(2) / 2, r4 and r5 the x
// offsets of the second and third line. A line that misses the circle measures 0.
std::array<double, 6> CalcCutInLengths(double angle, double diameter, double width, double distance);

// The height of the segment a chord c cuts off a circle of diameter D (c limited to D).
double SegmentHeight(double diameter, double chord);

}  // namespace vent
