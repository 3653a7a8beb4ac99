/*
 * Defines the basic behaviour of lines, arcs, circles and ellipses. Angles are in degrees, and an
 * arc runs from start to end in its direction, where zero or a positive value means
 * counter-clockwise. Most arc functions rest on the sweep, which is above 0 and at most 360, so
 * direction and wrap-around are resolved in one place.
 */
#include "geometry/primitives.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/tolerance.h"

namespace geom {

Point Direction(const Line& line) { return UnitVector(line.angle); }

Line LineThrough(Point a, Point b) { return {a, DirectionAngle(a, b)}; }

Line LineOf(const Segment& s) { return LineThrough(s.a, s.b); }

double Sweep(const Arc& arc) {
  const double d = arc.direction >= 0 ? arc.end - arc.start : arc.start - arc.end;
  // Counter-clockwise from 350 to 10 gives -340, which normalises to 20. Equal angles mean a full
  // turn, not an empty arc.
  const double s = NormalizeAngle(d);
  return s == 0 ? 360.0 : s;
}

Point PointAtAngle(Point centre, double radius, double deg) { return centre + UnitVector(deg) * radius; }

Point StartPoint(const Arc& arc) { return PointAtAngle(arc.centre, arc.radius, arc.start); }

Point EndPoint(const Arc& arc) { return PointAtAngle(arc.centre, arc.radius, arc.end); }

Point PointAtFraction(const Arc& arc, double f) {
  const double sign = arc.direction >= 0 ? 1.0 : -1.0;
  return PointAtAngle(arc.centre, arc.radius, arc.start + sign * Sweep(arc) * f);
}

Point MidPoint(const Arc& arc) { return PointAtFraction(arc, 0.5); }

double ArcLength(const Arc& arc) { return std::abs(arc.radius) * DegToRad(Sweep(arc)); }

// Position along the sweep, 0 at the start and 1 at the end. Angles off the arc give more than 1:
// with a sweep of 90, an angle 180 past the start gives 2. Callers use this to reject or correct
// them.
double ArcFractionOf(const Arc& arc, double deg) {
  const double d = arc.direction >= 0 ? deg - arc.start : arc.start - deg;
  return NormalizeAngle(d) / Sweep(arc);
}

bool ArcContainsAngle(const Arc& arc, double deg, double tolDeg) {
  const double sweep = Sweep(arc);
  if (sweep >= 360.0) return true;
  const double d = NormalizeAngle(arc.direction >= 0 ? deg - arc.start : arc.start - deg);
  // Just before the start wraps round to nearly 360.
  return d <= sweep + tolDeg || d >= 360.0 - tolDeg;
}

Arc Reversed(const Arc& arc) { return {arc.centre, arc.radius, arc.end, arc.start, arc.direction >= 0 ? -1 : 1}; }

Circle CircleOf(const Arc& arc) { return {arc.centre, arc.radius}; }

Arc FullArc(const Circle& c) { return {c.centre, c.radius, 0, 0, 1}; }

std::optional<Arc> ArcThrough(Point a, Point m, Point b) {
  const Point ab = b - a;
  const Point am = m - a;
  const double cross = Cross(am, ab);
  const double size = Scale(Length(ab), Length(am));
  // The cross product is an area, so it is compared with a squared length. Collinear or coinciding
  // points have no circle.
  if (std::abs(cross) <= kEps * size * size) return std::nullopt;
  // Centre from the two perpendicular bisectors.
  const double am2 = Dot(am, am);
  const double ab2 = Dot(ab, ab);
  const double d = 2 * cross;
  const Point centre{a.x + (ab.y * am2 - am.y * ab2) / d, a.y + (am.x * ab2 - ab.x * am2) / d};
  Arc arc;
  arc.centre = centre;
  arc.radius = Distance(centre, a);
  arc.start = DirectionAngle(centre, a);
  arc.end = DirectionAngle(centre, b);
  // m on the right of a->b: the arc bulges to the right, which is counter-clockwise.
  arc.direction = cross > 0 ? 1 : -1;
  return arc;
}

std::optional<Arc> ArcByCentre(Point centre, Point start, Point end, int direction) {
  const double r = Distance(centre, start);
  if (r <= kEps * Scale(centre.x, centre.y, start.x, start.y)) return std::nullopt;
  Arc arc;
  arc.centre = centre;
  arc.radius = r;
  arc.start = DirectionAngle(centre, start);
  // The radius comes from start alone; end supplies just an angle. An end on the centre has no
  // angle, and reusing the start's gives a full circle.
  arc.end = end == centre ? arc.start : DirectionAngle(centre, end);
  arc.direction = direction >= 0 ? 1 : -1;
  return arc;
}

Point PointAtParameter(const Ellipse& e, double deg) {
  // The parameter is not the polar angle: it is applied to the axes first, and the result is then
  // rotated.
  const Point local{e.a * CosD(deg), e.b * SinD(deg)};
  return e.centre + Rotate(local, {}, e.rotation);
}

double ParameterSweep(const Ellipse& e) {
  const double d = e.direction >= 0 ? e.end - e.start : e.start - e.end;
  // As with arcs, equal start and end mean the whole ellipse.
  const double s = NormalizeAngle(d);
  return s == 0 ? 360.0 : s;
}

}  // namespace geom
