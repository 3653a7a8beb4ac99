#include <cmath>

#include "vediruvavor/elements/bends.h"
#include "hostapi/geometry.h"

namespace vent {
namespace {

void SetPoint(CElemConn& c, double x, double y, double z) { c.x = x, c.y = y, c.z = z; }

void ExchangePoints(CElemConn& a, CElemConn& b) {
  const double x = a.x, y = a.y, z = a.z;
  SetPoint(a, b.x, b.y, b.z);
  SetPoint(b, x, y, z);
}

}  // namespace

void CTurn::PlaneGeometry90(double a, double b, bool vertical) {
  CElemData& d = data;
  const double r = d.dimension2;
  d.conn1.direction = -180;
  d.conn2.direction = vertical ? 0 : d.direction == 1 ? 90 : -90;
  if (!vertical) {
    const double R = a / 2 + r, s = d.direction == 1 ? 1 : -1;
    SetPoint(d.conn1, 0, 0, 0);
    SetPoint(d.conn2, R, s * R, 0);
    SetPoint(d.conn3, R, 0, 0);
    d.axisX = 0, d.axisY = s * R, d.axisZ = 0;
    return;
  }
  const double R = b / 2 + r, s = d.direction == 0 ? 1 : -1;
  if (d.anchor == 2) {
    SetPoint(d.conn1, -R, 0, -s * R);
    SetPoint(d.conn2, 0, 0, 0);
    SetPoint(d.conn3, 0, 0, -s * R);
    d.axisZ = 0;
  } else {
    SetPoint(d.conn1, 0, 0, 0);
    SetPoint(d.conn2, R, 0, s * R);
    SetPoint(d.conn3, R, 0, 0);
    d.axisZ = s * R;  // the arc's centre, as in the other forms
  }
  d.axisX = d.conn1.x, d.axisY = d.conn1.y;
}

double CTurn::DiagonalLeg(double a, double b) {
  CElemData& d = data;
  const std::int16_t anchor = d.anchor;
  d.anchor = 1;
  PlaneGeometry90(a, b, BendOrientation(d) != 0);
  const double l = dt::DistancePntPnt(d.conn1.x, d.conn1.y, d.conn3.x, d.conn3.y) * dt::SinD(45);
  d.anchor = anchor;
  if (anchor == 2) {
    ExchangePoints(d.conn1, d.conn2);
  }
  return l;
}

void CTurn::TiltedGeometry90(double a, double b) {
  CElemData& d = data;
  const double l = DiagonalLeg(a, b);
  const double t = (d.orientation == 0 && d.direction == 0) || (d.orientation == 1 && d.direction == 1) ? 1 : -1;
  CElemConn& c = d.anchor == 1 ? d.conn2 : d.conn1;
  c.y = t * l;
  c.z = c.z * dt::CosD(45);
}

void CTurn::EdgeGeometry90(double a, double b) {
  CElemData& d = data;
  const std::int16_t direction = d.direction;
  d.direction = BendOrientation(d);
  const double l = DiagonalLeg(a, b);
  d.direction = direction;
  const double t = (d.orientation == 0 && d.direction == 0) || (d.orientation == 1 && d.direction == 1) ? -1 : 1;
  if (d.direction == 0 && (d.orientation == 0 || d.orientation == 1)) {
    d.conn2.x = 2 * l, d.conn2.z = 0;
  } else {
    d.conn2.x = 0, d.conn2.z = 2 * t * l;
  }
  d.conn3.x = l, d.conn3.z = t * l;
  const double rw = d.conn1.width / 2 + d.dimension2;
  d.axisX = -rw * dt::SinD(45) * 0.78;
  d.axisZ = t * rw * dt::SinD(45);
}

void CTurn::CalcGeometry90(double a, double b) {
  switch (data.axis) {
    case 0:
      PlaneGeometry90(a, b, BendOrientation(data) != 0);
      break;
    case 1:
      TiltedGeometry90(a, b);
      break;
    case 2:
      EdgeGeometry90(a, b);
      break;
    default:
      break;  // a form that computes no new points
  }
}

void CTurn::CalcGeometry45(double a, double b) {
  CElemData& d = data;
  const bool vertical = BendOrientation(d) != 0;
  d.conn1.direction = -180;
  d.conn2.direction = vertical ? 0 : d.direction == 1 ? 45 : -45;
  if (b < 1 && a > 1) b = a;
  const double R = (vertical ? b : a) / 2 + d.dimension2;
  const double S = R * dt::CosD(45), C = R * (1 - dt::SinD(45));
  dt::MathPoint corner{};
  const double X = dt::IntersectLinLin(0, 0, 0, S, -C, -45, corner) ? corner.x : R * dt::TanD(22.5);
  const double s = d.direction == 0 ? 1 : -1;
  if (d.axis == 1) {
    SetPoint(d.conn1, 0, 0, 0);
    SetPoint(d.conn2, C, 0, -s * S);
    SetPoint(d.conn3, 0, 0, -s * X);
  } else if (!vertical) {
    SetPoint(d.conn1, 0, 0, 0);
    SetPoint(d.conn2, S, -s * C, 0);
    SetPoint(d.conn3, X, 0, 0);
  } else if (d.anchor != 2) {
    SetPoint(d.conn1, 0, 0, 0);
    SetPoint(d.conn2, S, 0, s * C);
    SetPoint(d.conn3, X, 0, 0);
  } else {
    SetPoint(d.conn1, -S, 0, -s * C);
    SetPoint(d.conn2, 0, 0, 0);
    SetPoint(d.conn3, X - S, 0, -s * C);
  }
}

}  // namespace vent
