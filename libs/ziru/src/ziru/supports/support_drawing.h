#pragma once

#include <optional>

#include "ziru/draw/canvas.h"

// Drawing helpers the supports share: angles, points on circles, arcs, rectangles, slots and axis
// crosses.

namespace ziru::supports {

// The point of the circle about c of radius rho on the ray from c at `angle` degrees.
Pt OnRay(Pt c, double rho, double angle);
// The lower point where the vertical x = xv cuts the circle about c of radius rho; none where it
// misses the circle.
std::optional<Pt> LowerCut(Pt c, double rho, double xv);
// The arc of radius rho about c, counter-clockwise from a1 to a2 degrees.
void ArcOf(Canvas& canvas, Pt c, double rho, double a1, double a2, int style = kStyleMain);
// The four sides of the rectangle from (x1, y1) to (x2, y2).
void Box(Canvas& canvas, double x1, double y1, double x2, double y2, int style = kStyleMain);
// A slot of width w and length len along y centred on c: two sides and two half circles.
void Slot(Canvas& canvas, Pt c, double w, double len);
// The bend of a sheet of thickness t turned up at x = -halfWidth with the inner radius r: its inner
// and outer arc about (-(halfWidth - t - r), t + r), from the upright leg to the flat one.
void BendArcs(Canvas& canvas, double halfWidth, double t, double r);
// Axis lines through c reaching `reach` either side.
void Cross(Canvas& canvas, Pt c, double reach);

}  // namespace ziru::supports
