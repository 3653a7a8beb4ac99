/*
 * Measures an element in plan and moves or turns its three connection points and its axis point as
 * one set. The moves and turns go through one helper that visits the four points, so they keep
 * their places relative to each other. Turns are made about the origin, so the coordinates must
 * already be relative to the pivot. The last method works out the element's height in a plan or
 * section view.
 */
#include <cmath>

#include "vediruvavor/elements/element.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/view_records.h"
#include "hostapi/geometry.h"
#include "hostapi/local_points.h"
#include "hostapi/objects.h"

namespace vent {
namespace {

struct MovedPoint {
  double x, y, z;
};

// The four points are packed fields: they are copied out, changed and copied back.
template <class F>
void ForFourPoints(CElemData& d, F change) {
  for (CElemConn* c : {&d.conn1, &d.conn2, &d.conn3}) {
    MovedPoint p{c->x, c->y, c->z};
    change(p);
    c->x = p.x, c->y = p.y, c->z = p.z;
  }
  MovedPoint p{d.axisX, d.axisY, d.axisZ};
  change(p);
  d.axisX = p.x, d.axisY = p.y, d.axisZ = p.z;
}

// Turns the pair about the origin by delta degrees, keeping its distance.
void TurnPair(double& u, double& v, double delta) {
  // Goes through polar form: (100, 0) with delta 90 has r = 100 and a = 0, and becomes (0, 100).
  const double r = Hypot(u, v);
  const double a = dt::AngleOf(0, 0, u, v);
  const dt::MathPoint p = dt::MovePoint(0, 0, a + delta, r);
  u = p.x;
  v = p.y;
}

// The pair converted out of a local system turned by angle at the origin.
void TurnPairByTransform(double& u, double& v) {
  const dt::MathPoint p = dt::PointToSheet(u, v);
  u = p.x;
  v = p.y;
}

constexpr double kAngleMatch = 0.01;

}  // namespace

double Hypot(double x, double y) { return dt::DistancePntPnt(0, 0, x, y); }

// The lengths and angles here ignore z, so a vertical run from (0, 0, 0) to (0, 0, 500) has length
// 0.
double CElement::Length12() const { return dt::DistancePntPnt(data.conn1.x, data.conn1.y, data.conn2.x, data.conn2.y); }
double CElement::Length13() const { return dt::DistancePntPnt(data.conn1.x, data.conn1.y, data.conn3.x, data.conn3.y); }
double CElement::Length23() const { return dt::DistancePntPnt(data.conn2.x, data.conn2.y, data.conn3.x, data.conn3.y); }
double CElement::Length2Axis() const { return dt::DistancePntPnt(data.conn2.x, data.conn2.y, data.axisX, data.axisY); }
double CElement::Angle12() const { return dt::AngleOf(data.conn1.x, data.conn1.y, data.conn2.x, data.conn2.y); }
double CElement::Angle13() const { return dt::AngleOf(data.conn1.x, data.conn1.y, data.conn3.x, data.conn3.y); }
double CElement::Angle23() const { return dt::AngleOf(data.conn2.x, data.conn2.y, data.conn3.x, data.conn3.y); }
double CElement::AngleAxis2() const { return dt::AngleOf(data.axisX, data.axisY, data.conn2.x, data.conn2.y); }

// The base point data.x, data.y, data.z is not moved along.
void CElement::TranslatePoints(double dx, double dy, double dz) {
  ForFourPoints(data, [&](MovedPoint& p) { p.x += dx, p.y += dy, p.z += dz; });
}

void CElement::AdjustPointsXY(double delta) {
  ForFourPoints(data, [&](MovedPoint& p) { TurnPair(p.x, p.y, delta); });
}

void CElement::AdjustPointsXZ(double delta) {
  ForFourPoints(data, [&](MovedPoint& p) { TurnPair(p.x, p.z, delta); });
}

void CElement::AdjustPointsYZ(double delta) {
  ForFourPoints(data, [&](MovedPoint& p) { TurnPair(p.y, p.z, delta); });
}

void CElement::TurnPointsXZ(double angle) {
  // The helper reads the host's current local system, so that must be opened before the points are
  // visited and removed after the last one, or later drawing would stay turned.
  dt::Mtr(0, 0, angle, 1.0);
  ForFourPoints(data, [](MovedPoint& p) { TurnPairByTransform(p.x, p.z); });
  dt::DeleteMtr();
}

void CElement::TurnPointsYZ(double angle) {
  dt::Mtr(0, 0, angle, 1.0);
  ForFourPoints(data, [](MovedPoint& p) { TurnPairByTransform(p.y, p.z); });
  dt::DeleteMtr();
}

double CElement::InstallationHeight(ViewRecord& view) const {
  if (view.sectionFlag == 0) return data.z;
  const double angle = view.firstValue, c = view.secondValue;
  // A section across the plan's y, at whatever turn its angle was stored.
  for (double a : {90.0, 270.0}) {
    if (AngleGap(angle, a) < kAngleMatch) {
      // Writes to the caller's view: a sign still at 0 becomes 1, as the product would otherwise
      // be 0.
      if (view.sectionValue == 0) view.sectionValue = 1;
      return view.sectionValue * static_cast<double>(view.sectionA);
    }
  }
  dt::MathPoint p = dt::MovePoint(0, 0, angle + 90, std::fabs(c));
  const double dir = dt::AngleOf(0, 0, p.x, p.y);
  // The offset must lie on the side its sign tells: directions from 0 up to 180 for a positive c,
  // the rest for a negative one. With angle 0 and c = -500 the first try gives (0, 500), direction
  // 90, so the point is taken again at (0, -500).
  if ((c > 0 && dir >= 180) || (c < 0 && dir < 180)) p = dt::MovePoint(0, 0, angle - 90, std::fabs(c));
  const double r = SectionXReversed(angle, view.sectionValue) ? angle : angle + 180;
  dt::Mtr(0, 0, r, 1.0);
  const dt::MathPoint local = dt::PointToLocal(p.x, p.y);
  dt::DeleteMtr();
  return local.y;
}

}  // namespace vent
