/*
 * Passes canvas calls on to the host's drawing functions. Elliptic arcs change form: between
 * BeginHatch and EndHatch, which share the inHatch_ flag with Arc, they are broken into Line
 * calls. BeginHatch opens a host object that EndHatch closes, so the two must come in pairs, while
 * Polyline opens and closes its own. The dimension methods build a record along with a list of
 * temporary arrays, hand the record over and then delete the arrays.
 */
#include "ziru/draw/host_canvas.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "ziru/draw/dim_records.h"
#include "hostapi/arrays.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace ziru {

void HostCanvas::Line(Pt a, Pt b, int style) { dt::LineSeg(a.x, a.y, b.x, b.y, style); }

void HostCanvas::Arc(const EllipticArc& arc) {
  if (!inHatch_) {
    dt::EllipseArcRecord r{};
    r.xc = arc.xc;
    r.yc = arc.yc;
    r.a = arc.a;
    r.b = arc.b;
    r.angle = arc.rotation;
    r.angle1 = arc.angle1;
    r.angle2 = arc.angle2;
    r.direction = static_cast<std::int16_t>(arc.direction < 0 ? -1 : 1);
    r.style = static_cast<std::int16_t>(arc.style);
    dt::EllipseArc(r);
    return;
  }
  const double rad = std::numbers::pi / 180.0;
  // The record's angles are directions seen from the centre; the chords walk the parameter.
  const auto parameter = [&](double direction) {
    // With a = 20 and b = 10, direction 45 gives atan2(2, 1), about 63.4 degrees of parameter. On
    // a circle the two angles are equal.
    const double t = std::atan2(arc.a * std::sin(direction * rad), arc.b * std::cos(direction * rad)) / rad;
    return t < 0 ? t + 360.0 : t;
  };
  const double t1 = parameter(arc.angle1);
  double t2 = parameter(arc.angle2);
  // A forward arc may cross zero: from 350 to 10 the end becomes 370 and the sweep 20. Equal ends
  // give a full turn of 360.
  if (t2 <= t1 && arc.direction >= 0) t2 += 360.0;
  double sweep = t2 - t1;
  // A backward arc needs a negative sweep: from 10 to 350 the difference 340 becomes -20. Equal
  // ends give -360.
  if (arc.direction < 0) sweep = sweep >= 0 ? -(360.0 - sweep) : sweep;
  const double c = std::cos(arc.rotation * rad), s = std::sin(arc.rotation * rad);
  auto at = [&](double t) {
    const double u = arc.a * std::cos(t * rad), v = arc.b * std::sin(t * rad);
    return Pt{arc.xc + u * c - v * s, arc.yc + u * s + v * c};
  };
  Pt prev = at(t1);
  for (int i = 1; i <= kArcChords; ++i) {
    const Pt next = at(t1 + sweep * i / kArcChords);
    Line(prev, next, arc.style);
    prev = next;
  }
}

void HostCanvas::CircArc(const CircularArc& arc) {
  dt::ArcByPoint(arc.centre.x, arc.centre.y, arc.r, arc.from.x, arc.from.y, arc.to.x, arc.to.y, arc.direction,
                 arc.style);
}

void HostCanvas::Circle(Pt centre, double r, int style) { dt::Circle(centre.x, centre.y, r, style); }

void HostCanvas::Radius(const RadiusDim& dim) {
  std::vector<dt::reference> arrays;
  const dt::DiamDimRecord record = RadiusDimRecord(dim, arrays);
  if (dim.diameter) dt::DiamDimension(record);
  else dt::RadDimension(record);
  for (dt::reference array : arrays) dt::DeleteArray(array);
}

void HostCanvas::Angle(const AngleDim& dim) {
  std::vector<dt::reference> arrays;
  dt::AngDimension(AngleDimRecord(dim, arrays));
  for (dt::reference array : arrays) dt::DeleteArray(array);
}

void HostCanvas::PointMark(Pt p, int style) { dt::Point(p.x, p.y, style); }

void HostCanvas::Text(Pt p, double height, const std::string& text) { dt::Text(p.x, p.y, 0, height, 1, 0, text); }

void HostCanvas::Polyline(const std::vector<Pt>& points, int style) {
  dt::Polyline(0, style);
  // The points sent before EndObj are the vertices. The line style went with the opening call, so
  // each of them passes 0.
  for (const Pt& p : points) dt::Point(p.x, p.y, 0);
  dt::EndObj();
}

void HostCanvas::BeginHatch(double angle, double step) {
  inHatch_ = true;
  dt::Hatch(0, angle, step, 0, 0, 0);
}

void HostCanvas::EndHatch() {
  inHatch_ = false;
  dt::EndObj();
}

void HostCanvas::Dimension(const LinearDim& dim) {
  std::vector<dt::reference> arrays;
  dt::LinDimension(LinearDimRecord(dim, arrays));
  // The host keeps its own copy of the texts.
  for (dt::reference array : arrays) dt::DeleteArray(array);
}

}  // namespace ziru

namespace ziru {

void HostCanvas::Leader(const Callout& callout) {
  std::vector<dt::reference> arrays;
  dt::DiamDimension(CalloutRecord(callout, arrays));
  for (dt::reference array : arrays) dt::DeleteArray(array);
}

}  // namespace ziru
