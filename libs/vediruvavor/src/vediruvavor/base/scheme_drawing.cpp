#include "vediruvavor/base/scheme_drawing.h"

#include <cmath>
#include <cstdlib>

#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/records.h"

namespace vent {
namespace {

constexpr int kOutline = dt::kStyleMain;
constexpr int kAxis = dt::kStyleAxis;
constexpr double kRoundSectionBelow = 0.1;
constexpr double kSchemeAngle = 45.0;
constexpr int kGroupInDocument = 0;  // the group and its objects stay in the document

struct FlatPt {
  double x = 0, y = 0;
};

FlatPt Polar(FlatPt p, double angle, double length) {
  const dt::MathPoint m = dt::MovePoint(p.x, p.y, angle, length);
  return {m.x, m.y};
}

dt::reference Line(FlatPt a, FlatPt b, int style) { return dt::LineSeg(a.x, a.y, b.x, b.y, style); }

// The end with the smaller z first; with equal z, B.
void Order(const Point3& a, const Point3& b, FlatPt& p0, FlatPt& p1, bool& swapped) {
  swapped = !(a.z < b.z);
  const Point3& lo = swapped ? b : a;
  const Point3& hi = swapped ? a : b;
  p0 = {lo.x, lo.y};
  p1 = {hi.x, hi.y};
}

// The outline of a piece between two sections (a duct when both are alike), in its own group.
struct AxonPoints {
  FlatPt p0, p1, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p14;
  double a = 0;
};

dt::reference DrawAxon(const AxonPoints& q, double dA, double eA, double dB, double eB, bool endFlag) {
  if (eA < kRoundSectionBelow) {
    Line(q.p3, q.p4, kOutline);
    Line(q.p6, q.p5, kOutline);
    DrawHalfEllipseMain(q.p0.x, q.p0.y, q.a, kSchemeAngle, -dA);
    if (!endFlag) DrawHalfEllipse(q.p1.x, q.p1.y, q.a, kSchemeAngle, -dB, kOutline);
    DrawHalfEllipse(q.p1.x, q.p1.y, q.a, kSchemeAngle, dB, kOutline);
    if (!endFlag) {
      Line(q.p4, q.p5, kAxis);
      Line(q.p8, q.p9, kAxis);
      Line(q.p7, q.p8, kAxis);
    }
  } else {
    Line(q.p12, q.p10, kOutline);
    Line(q.p14, q.p11, kOutline);
    DrawRectEnd(q.p0.x, q.p0.y, q.a, kSchemeAngle, dA, eA, -1, false, kOutline);
    if (!endFlag) DrawRectEnd(q.p1.x, q.p1.y, q.a, kSchemeAngle, dB, eB, -1, true, kOutline);
    DrawRectEnd(q.p1.x, q.p1.y, q.a, kSchemeAngle, dB, eB, 1, endFlag, kOutline);
  }
  return dt::EndGroup();
}

double HalfDepth(double d, double e) { return dt::CosD(kSchemeAngle) * (e < kRoundSectionBelow ? d : e) / 2; }

}  // namespace

dt::reference DrawCircleAxes(double x, double y, double d) {
  dt::Circle(x, y, d / 2, kOutline);
  dt::LineSeg(x + 0.55 * d, y, x - 0.55 * d, y, kAxis);
  return dt::LineSeg(x, y + 0.55 * d, x, y - 0.55 * d, kAxis);
}

dt::reference DrawHalfEllipse(double x, double y, double rotation, double viewAngle, double d, std::int16_t style) {
  const auto n = static_cast<std::int16_t>(std::fabs(d));
  const int s = d != 0 ? static_cast<int>(n / d) : 0;
  dt::EllipseArcRecord r;
  dt::ZeroRecord(r);
  r.a = dt::SinD(viewAngle) * std::fabs(d) / 2;
  r.b = std::fabs(d) / 2;
  r.angle1 = 90;
  r.angle2 = -90;
  r.direction = static_cast<std::int16_t>(-s);
  r.style = style;
  dt::Mtr(x, y, rotation, 1.0);
  dt::EllipseArc(r);
  return dt::DeleteMtr() ? 1 : 0;
}

dt::reference DrawHalfEllipseMain(double x, double y, double rotation, double viewAngle, double d) {
  return DrawHalfEllipse(x, y, rotation, viewAngle, d, kOutline);
}

dt::reference DrawEllipse(double x, double y, double rotation, double viewAngle, double d) {
  return dt::Ellipse(x, y, dt::SinD(viewAngle) * d / 2, d / 2, rotation, kOutline);
}

void DrawRectEnd(double x, double y, double rotation, double viewAngle, double w, double h, std::int16_t side,
                 bool full, int style) {
  const double t = std::fabs(w) / 2;
  const double r = dt::SinD(viewAngle) * std::fabs(h) * side / 2;
  dt::Mtr(x, y, rotation, 1.0);
  if (full) {
    dt::LineSeg(-r, t, r, t, style);
    dt::LineSeg(-r, -t, r, -t, style);
  }
  dt::LineSeg(r, t, r, -t, style);
  dt::DeleteMtr();
}

void DrawDuctView(Point3 a, Point3 b, double d, double e, double viewAngle, bool fullFarEnd, bool noAxis, int style) {
  if (noAxis) fullFarEnd = false;
  FlatPt p0, p1;
  bool swapped = false;
  Order(a, b, p0, p1, swapped);
  const double dir = dt::AngleOf(p0.x, p0.y, p1.x, p1.y);
  const double len = dt::DistancePntPnt(p0.x, p0.y, p1.x, p1.y);
  const double k = dt::SinD(viewAngle);
  const FlatPt p3 = Polar(p0, dir + 90, d / 2), p6 = Polar(p0, dir - 90, d / 2);
  const FlatPt p4 = Polar(p3, dir, len), p5 = Polar(p6, dir, len);
  const FlatPt p7 = Polar(p0, dir - 180, k * d / 2), p8 = Polar(p7, dir, len), p9 = Polar(p8, dir, k * d);
  Line(p3, p4, style);
  Line(p6, p5, style);
  if (e < kRoundSectionBelow) {
    DrawHalfEllipseMain(p0.x, p0.y, dir, viewAngle, -d);
    DrawHalfEllipse(p1.x, p1.y, dir, viewAngle, -d, static_cast<std::int16_t>(style));
  } else {
    DrawRectEnd(p0.x, p0.y, dir, viewAngle, d, e, -1, true, style);
    DrawRectEnd(p1.x, p1.y, dir, viewAngle, d, e, -1, true, style);
  }
  if (e > 0) {
    if (fullFarEnd) DrawRectEnd(p1.x, p1.y, dir, viewAngle, d, e, 1, false, style);
    return;
  }
  if (fullFarEnd) {
    DrawHalfEllipse(p1.x, p1.y, dir, viewAngle, d, static_cast<std::int16_t>(style));
    Line(p4, p5, kAxis);
    Line(p8, p9, kAxis);
  }
  if (!noAxis) Line(p7, p8, kAxis);
}

void DrawDuctViewD(Point3 a, Point3 b, double d, double viewAngle, bool fullFarEnd, bool noAxis, int style) {
  DrawDuctView(a, b, d, 0, viewAngle, fullFarEnd, noAxis, style);
}

void DrawDuctViewDH(Point3 a, Point3 b, double d, double e, double viewAngle, bool fullFarEnd, bool noAxis,
                    int style) {
  DrawDuctView(a, b, d, e, viewAngle, fullFarEnd, noAxis, style);
}

dt::reference DrawReducerAxon(Point3 a, Point3 b, double dA, double eA, double dB, double eB, bool endFlag) {
  dt::NewGroup(kGroupInDocument);
  AxonPoints q;
  bool swapped = false;
  Order(a, b, q.p0, q.p1, swapped);
  if (swapped) {
    std::swap(dA, dB);
    std::swap(eA, eB);
  }
  const double hA = HalfDepth(dA, eA), hB = HalfDepth(dB, eB);
  q.a = dt::AngleOf(q.p0.x, q.p0.y, q.p1.x, q.p1.y);
  q.p3 = Polar(q.p0, q.a + 90, dA / 2);
  q.p6 = Polar(q.p0, q.a - 90, dA / 2);
  q.p4 = Polar(q.p1, q.a + 90, dB / 2);
  q.p5 = Polar(q.p1, q.a - 90, dB / 2);
  q.p12 = Polar(q.p3, q.a - 180, hA);
  q.p14 = Polar(q.p6, q.a - 180, hA);
  q.p7 = Polar(q.p0, q.a - 180, hA);
  q.p8 = Polar(q.p1, q.a - 180, hB);
  q.p9 = Polar(q.p1, q.a, hB);
  q.p10 = Polar(q.p8, q.a + 90, dB / 2);
  q.p11 = Polar(q.p8, q.a - 90, dB / 2);
  return DrawAxon(q, dA, eA, dB, eB, endFlag);
}

dt::reference DrawReducerAxonPts(const Point3* a, const Point3* b, double dA, double eA, double dB, double eB,
                                 bool endFlag) {
  return DrawReducerAxon(a ? *a : Point3{}, b ? *b : Point3{}, dA, eA, dB, eB, endFlag);
}

dt::reference DrawDuctAxon(Point3 a, Point3 b, double d, double e, bool endFlag) {
  dt::NewGroup(kGroupInDocument);
  AxonPoints q;
  bool swapped = false;
  Order(a, b, q.p0, q.p1, swapped);
  const double h = HalfDepth(d, e);
  const double len = dt::DistancePntPnt(q.p0.x, q.p0.y, q.p1.x, q.p1.y);
  q.a = dt::AngleOf(q.p0.x, q.p0.y, q.p1.x, q.p1.y);
  q.p3 = Polar(q.p0, q.a + 90, d / 2);
  q.p6 = Polar(q.p0, q.a - 90, d / 2);
  q.p4 = Polar(q.p3, q.a, len);
  q.p5 = Polar(q.p6, q.a, len);
  q.p10 = Polar(q.p3, q.a, len - h);
  q.p11 = Polar(q.p6, q.a, len - h);
  q.p12 = Polar(q.p3, q.a - 180, h);
  q.p14 = Polar(q.p6, q.a - 180, h);
  q.p7 = Polar(q.p0, q.a - 180, h);
  q.p8 = Polar(q.p7, q.a, len);
  q.p9 = Polar(q.p1, q.a, h);
  return DrawAxon(q, d, e, d, e, endFlag);
}

}  // namespace vent
