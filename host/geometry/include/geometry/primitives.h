#pragma once

#include <optional>

#include "geometry/point.h"

namespace geom {

// A straight piece between two points.
struct Segment {
  Point a;
  Point b;
};

// An infinite line through a point at a direction angle (degrees); the angle also gives the
// line its direction, which orders what is found along it.
struct Line {
  Point p;
  double angle = 0;
};

struct Circle {
  Point centre;
  double radius = 0;
};

// An arc from its start angle to its end angle about the centre, counter-clockwise for
// direction +1 and clockwise for -1. Equal start and end angles make a full circle.
struct Arc {
  Point centre;
  double radius = 0;
  double start = 0;
  double end = 0;
  int direction = 1;
};

// An ellipse or elliptic arc as the host records it: semi-axis a along the rotation angle,
// semi-axis b across it, start and end as parametric angles (degrees) on the unrotated ellipse,
// direction +1 counter-clockwise or -1 clockwise. Equal start and end make the whole ellipse.
struct Ellipse {
  Point centre;
  double a = 0;
  double b = 0;
  double rotation = 0;
  double start = 0;
  double end = 360;
  int direction = 1;
};

// Line helpers.
Point Direction(const Line& line);            // unit vector
Line LineThrough(Point a, Point b);           // direction from a to b
Line LineOf(const Segment& s);

// Arc helpers.
double Sweep(const Arc& arc);                 // angle covered, in (0, 360]
Point PointAtAngle(Point centre, double radius, double deg);
Point StartPoint(const Arc& arc);
Point EndPoint(const Arc& arc);
Point MidPoint(const Arc& arc);
double ArcLength(const Arc& arc);
// Point of the arc at a fraction 0..1 of its sweep from the start.
Point PointAtFraction(const Arc& arc, double f);
// True when the direction angle lies on the arc (ends included within tol degrees).
bool ArcContainsAngle(const Arc& arc, double deg, double tolDeg);
// Fraction 0..1 of the sweep at which the angle lies, measured from the start in the arc's
// direction; an angle off the arc gives a value above 1.
double ArcFractionOf(const Arc& arc, double deg);
// The same arc run the other way.
Arc Reversed(const Arc& arc);
Circle CircleOf(const Arc& arc);
// A full circle as an arc starting at angle 0, counter-clockwise.
Arc FullArc(const Circle& c);

// The arc from a through m to b; none when the points are collinear or two coincide.
std::optional<Arc> ArcThrough(Point a, Point m, Point b);
// The arc about a centre from the start point to the direction of the end point; the radius is
// the start point's distance. None when the start point is the centre.
std::optional<Arc> ArcByCentre(Point centre, Point start, Point end, int direction);

// Ellipse helpers.
Point PointAtParameter(const Ellipse& e, double deg);
double ParameterSweep(const Ellipse& e);      // in (0, 360]

}  // namespace geom
