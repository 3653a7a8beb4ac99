/*
 * Turns the outline shapes of the supports into Line and CircArc calls on the Canvas passed in,
 * which can be a ShiftedCanvas for a part drawn in a local frame. Nothing is kept between calls.
 * OnRay and LowerCut compute points without drawing, and ArcOf takes its two ends from OnRay.
 */
#include "ziru/supports/support_drawing.h"

#include <cmath>
#include <numbers>

#include "ziru/draw/angles.h"

namespace ziru::supports {

Pt OnRay(Pt c, double rho, double angle) { return {c.x + rho * std::cos(DegToRad(angle)), c.y + rho * std::sin(DegToRad(angle))}; }

std::optional<Pt> LowerCut(Pt c, double rho, double xv) {
  // Square of half the chord on the vertical: rho 5 and xv 3 from the centre give 16, so the cut
  // lies 4 below c. At a tangent d is 0 and the point is level with c.
  const double d = rho * rho - (xv - c.x) * (xv - c.x);
  if (d < 0) return std::nullopt;
  return Pt{xv, c.y - std::sqrt(d)};
}

void ArcOf(Canvas& canvas, Pt c, double rho, double a1, double a2, int style) {
  CircularArc arc;
  arc.centre = c;
  arc.r = rho;
  arc.from = OnRay(c, rho, a1);
  arc.to = OnRay(c, rho, a2);
  arc.style = style;
  canvas.CircArc(arc);
}

void Box(Canvas& canvas, double x1, double y1, double x2, double y2, int style) {
  canvas.Line({x1, y1}, {x2, y1}, style);
  canvas.Line({x2, y1}, {x2, y2}, style);
  canvas.Line({x2, y2}, {x1, y2}, style);
  canvas.Line({x1, y2}, {x1, y1}, style);
}

void Slot(Canvas& canvas, Pt c, double w, double len) {
  // The half circles take w / 2 off either end: w 20 and len 50 give half 10 and straight 15, and
  // 15 + 10 is again len / 2.
  const double half = w / 2, straight = len / 2 - w / 2;
  canvas.Line({c.x + half, c.y - straight}, {c.x + half, c.y + straight}, kStyleMain);
  canvas.Line({c.x - half, c.y - straight}, {c.x - half, c.y + straight}, kStyleMain);
  CircularArc top;
  top.centre = {c.x, c.y + straight};
  top.r = half;
  // Right to left over the top, while the bottom arc goes left to right: both run
  // counter-clockwise, as in ArcOf. Swapped ends would bulge into the slot.
  top.from = {c.x + half, top.centre.y};
  top.to = {c.x - half, top.centre.y};
  canvas.CircArc(top);
  CircularArc bottom;
  bottom.centre = {c.x, c.y - straight};
  bottom.r = half;
  bottom.from = {c.x - half, bottom.centre.y};
  bottom.to = {c.x + half, bottom.centre.y};
  canvas.CircArc(bottom);
}

void BendArcs(Canvas& canvas, double halfWidth, double t, double r) {
  // One centre for both arcs keeps the sheet t thick round the bend. With halfWidth 100, t 8 and r
  // 12 it is (-80, 20): the inner arc runs from (-92, 20) to (-80, 8), the outer from (-100, 20)
  // to (-80, 0).
  const Pt bend{-(halfWidth - t - r), t + r};
  CircularArc inner;
  inner.centre = bend;
  inner.r = r;
  inner.from = {t - halfWidth, t + r};
  inner.to = {bend.x, t};
  canvas.CircArc(inner);
  CircularArc outer;
  outer.centre = bend;
  outer.r = t + r;
  outer.from = {-halfWidth, t + r};
  outer.to = {bend.x, 0};
  canvas.CircArc(outer);
}

void Cross(Canvas& canvas, Pt c, double reach) {
  canvas.Line({c.x - reach, c.y}, {c.x + reach, c.y}, kStyleAxis);
  canvas.Line({c.x, c.y - reach}, {c.x, c.y + reach}, kStyleAxis);
}

}  // namespace ziru::supports
