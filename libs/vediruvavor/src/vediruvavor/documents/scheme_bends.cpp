#include "vediruvavor/documents/scheme_bends.h"

#include <algorithm>
#include <cmath>

#include "vediruvavor/elements/element.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"

namespace vent {
namespace {

constexpr double kBendNoLength = 1e-9;
constexpr double kStraightPiece = 0.01;  // shorter straight rests are not drawn

struct Rounding {
  dt::MathPoint a, b, centre, middle;
  double radius = 0;
  int direction = 1;
};

double BendDist(dt::MathPoint p, dt::MathPoint q) { return dt::DistancePntPnt(p.x, p.y, q.x, q.y); }

// Whether the direction `angle` lies on the arc from a1 counter-clockwise to a2.
bool OnCounterClockwiseArc(double a1, double a2, double angle) {
  auto norm = [](double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
  };
  return norm(angle - a1) <= norm(a2 - a1) + 1e-9;
}

// The rounding of the corner; false when a leg has no direction or the legs are in line.
bool RoundCorner(dt::MathPoint p1, dt::MathPoint c, dt::MathPoint p2, Rounding& out) {
  const double r = std::min(BendDist(c, p1), BendDist(c, p2));
  if (r < kBendNoLength) return false;
  const double d1 = dt::AngleOf(c.x, c.y, p1.x, p1.y), d2 = dt::AngleOf(c.x, c.y, p2.x, p2.y);
  out.a = dt::MovePoint(c.x, c.y, d1, r);
  out.b = dt::MovePoint(c.x, c.y, d2, r);
  if (!dt::IntersectLinLin(out.a.x, out.a.y, d1 + 90, out.b.x, out.b.y, d2 + 90, out.centre)) return false;
  out.radius = BendDist(out.a, out.centre);
  if (out.radius < kBendNoLength) return false;
  // The middle of the rounding lies where the line from the corner to the centre meets the circle.
  const double toCorner = dt::AngleOf(out.centre.x, out.centre.y, c.x, c.y);
  out.middle = dt::MovePoint(out.centre.x, out.centre.y, toCorner, out.radius);
  const double fromA = dt::AngleOf(out.centre.x, out.centre.y, out.a.x, out.a.y);
  const double fromB = dt::AngleOf(out.centre.x, out.centre.y, out.b.x, out.b.y);
  out.direction = OnCounterClockwiseArc(fromA, fromB, toCorner) ? 1 : -1;
  return true;
}

void StraightPiece(dt::MathPoint p, dt::MathPoint q, int style) {
  if (BendDist(p, q) > kStraightPiece) dt::LineSeg(p.x, p.y, q.x, q.y, style);
}

}  // namespace

dt::MathPoint ProjectScheme(P3 p) {
  dt::MathPoint out{};
  Project3D(out.x, out.y, p.x, p.y, p.z);
  return out;
}

dt::reference DrawSchemeLine(P3 p, P3 q, int style) {
  const dt::MathPoint a = ProjectScheme(p), b = ProjectScheme(q);
  return dt::LineSeg(a.x, a.y, b.x, b.y, style);
}

void DrawBendAxis(dt::MathPoint p1, dt::MathPoint c, dt::MathPoint p2, int style) {
  Rounding r;
  if (!RoundCorner(p1, c, p2, r)) {
    StraightPiece(p1, c, style);
    StraightPiece(c, p2, style);
    return;
  }
  const double fromA = dt::AngleOf(r.centre.x, r.centre.y, r.a.x, r.a.y);
  const double fromB = dt::AngleOf(r.centre.x, r.centre.y, r.b.x, r.b.y);
  dt::ArcByAngle(r.centre.x, r.centre.y, r.radius, fromA, fromB, r.direction, style);
  StraightPiece(p1, r.a, style);
  StraightPiece(p2, r.b, style);
}

void DrawBendArc(dt::MathPoint p1, dt::MathPoint c, dt::MathPoint p2, int style) {
  Rounding r;
  if (!RoundCorner(p1, c, p2, r)) return;
  dt::ArcBy3Points(p1.x, p1.y, r.middle.x, r.middle.y, p2.x, p2.y, style);
}

void DrawBendAxis3D(P3 p1, P3 c, P3 p2, int style) {
  DrawBendAxis(ProjectScheme(p1), ProjectScheme(c), ProjectScheme(p2), style);
}

void DrawBendOfElement(const CElemData& r, int style) { DrawBendAxis3D(Conn1(r), Conn3(r), Conn2(r), style); }

P3 Conn1(const CElemData& r) { return {r.conn1.x, r.conn1.y, r.conn1.z}; }
P3 Conn2(const CElemData& r) { return {r.conn2.x, r.conn2.y, r.conn2.z}; }
P3 Conn3(const CElemData& r) { return {r.conn3.x, r.conn3.y, r.conn3.z}; }
P3 AxisPoint(const CElemData& r) { return {r.axisX, r.axisY, r.axisZ}; }
void SetAxisPoint(CElemData& r, P3 p) {
  r.axisX = p.x;
  r.axisY = p.y;
  r.axisZ = p.z;
}

}  // namespace vent
