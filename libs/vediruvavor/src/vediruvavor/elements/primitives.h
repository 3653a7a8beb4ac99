#pragma once

#include "hostapi/geometry.h"

namespace vent {

// The outlines the element classes share, drawn in the element's own coordinates.

// A segment unless it is 0.05 long or shorter (0 then).
int DrawGuardedLine(double x1, double y1, double x2, double y2, int style);
// The chosen sides of the rectangle from x to x + length centred on y, style 1: bottom, right, top,
// left; the end sides in two halves.
void DrawRectSides(double x, double y, double length, double height, bool left, bool right, bool bottom, bool top);
void DrawRectCentred(double cx, double cy, double length, double height);
// The outline of a straight piece of the width around P1-P2: right side, end at P2, left side, end
// at P1, each by its flag.
void DrawSegmentOutline(double x1, double y1, double x2, double y2, double width, bool startEnd, bool endEnd,
                        bool rightSide, bool leftSide, int style);
// A rectangle with a break symbol in its middle, across its length or along it.
void DrawBrokenDuct(double x, double y, double length, double height, bool acrossLength);
// True when P1 and P2 lie on the line through P3 towards P4 (or coincide).
bool PointsOnLine(dt::MathPoint p1, dt::MathPoint p2, dt::MathPoint p3, dt::MathPoint p4);

}  // namespace vent
