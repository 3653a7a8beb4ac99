/*
 * Turns the canvas calls of an element's drawing into host drawing calls. Simple shapes pass
 * straight through, while dimensions are first gathered into the host's parameter records. Hatches
 * and polylines are opened, filled by further calls and closed with EndObj, so their calls must
 * stay paired. The one piece of state is the hatch flag, which makes Arc send chords instead of an
 * ellipse arc.
 */
#include "draw/host_canvas.h"

#include <cmath>
#include <cstdint>
#include <numbers>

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
    // An angle seen from the centre differs from the ellipse parameter unless a equals b. With a =
    // 200, b = 100 and a direction of 45 degrees the parameter is atan(2), about 63.4 degrees.
    // Using atan2 keeps the right quadrant, and the next line brings the result into 0 to 360.
    const double t = std::atan2(arc.a * std::sin(direction * rad), arc.b * std::cos(direction * rad)) / rad;
    return t < 0 ? t + 360.0 : t;
  };
  const double t1 = parameter(arc.angle1);
  double t2 = parameter(arc.angle2);
  // A counter-clockwise arc must end past its start: parameters 270 and 90 become 270 and 450, a
  // sweep of 180. Equal angles give a full turn.
  if (t2 <= t1 && arc.direction >= 0) t2 += 360.0;
  double sweep = t2 - t1;
  // A clockwise sweep must not be positive: 0 to 90 becomes -270, while 90 to 0 is already -90.
  // Equal angles give -360.
  if (arc.direction < 0) sweep = sweep >= 0 ? -(360.0 - sweep) : sweep;
  const double c = std::cos(arc.rotation * rad), s = std::sin(arc.rotation * rad);
  auto at = [&](double t) {
    const double u = arc.a * std::cos(t * rad), v = arc.b * std::sin(t * rad);
    return Pt{arc.xc + u * c - v * s, arc.yc + u * s + v * c};
  };
  Pt prev = at(t1);
  for (int i = 1; i <= kArcChords; ++i) {
    // Taking each point from t1 rather than from the previous point stops rounding errors from
    // adding up along the arc.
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
  dt::RadDimParam param;
  param.centre = {dim.centre.x, dim.centre.y};
  param.radius = dim.r;
  param.angle = dim.angle;
  // Fixed text replaces the measured value through userText. A measured dimension leaves that flag
  // off and passes its prefix, if there is one.
  if (!dim.measured) {
    param.text.userText = true;
    dt::TextItem item;
    item.text = dim.text;
    item.font.height100 = 500;
    item.font.widthFactor100 = 100;
    param.text.items.push_back(item);
  } else if (!dim.prefix.empty()) {
    dt::TextItem item;
    item.text = dim.prefix;
    item.font.height100 = 500;
    item.font.widthFactor100 = 100;
    param.text.items.push_back(item);
  }
  if (dim.diameter) dt::DiamDimension(param);
  else dt::RadDimension(param);
}

void HostCanvas::Angle(const AngleDim& dim) {
  const double rad = std::numbers::pi / 180.0;
  dt::AngDimParam param;
  param.centre = {dim.centre.x, dim.centre.y};
  // The two points lie on the dimension's own arc at a1 and a2, which are in degrees and so are
  // converted for cos and sin.
  param.p1 = {dim.centre.x + dim.radius * std::cos(dim.a1 * rad), dim.centre.y + dim.radius * std::sin(dim.a1 * rad)};
  param.p2 = {dim.centre.x + dim.radius * std::cos(dim.a2 * rad), dim.centre.y + dim.radius * std::sin(dim.a2 * rad)};
  param.ang1 = dim.a1;
  param.ang2 = dim.a2;
  param.radius = dim.radius;
  param.direction = 1;
  if (!dim.measured) {
    param.text.userText = true;
    dt::TextItem item;
    item.text = dim.text;
    item.font.height100 = 500;
    item.font.widthFactor100 = 100;
    param.text.items.push_back(item);
  }
  dt::AngDimension(param);
}

void HostCanvas::PointMark(Pt p, int style) { dt::Point(p.x, p.y, style); }

void HostCanvas::Text(Pt p, double height, const std::string& text) { dt::Text(p.x, p.y, 0, height, 1, 0, text); }

void HostCanvas::Polyline(const std::vector<Pt>& points, int style) {
  // The points sent between Polyline and EndObj are its vertices, although PointMark uses the same
  // call for a mark.
  dt::Polyline(0, style);
  for (const Pt& p : points) dt::Point(p.x, p.y, 0);
  dt::EndObj();
}

void HostCanvas::BeginHatch(double angle, double step) {
  // Must stay set until EndHatch, so that arcs on the hatch's outline go out as line segments.
  inHatch_ = true;
  dt::Hatch(0, angle, step, 0, 0, 0);
}

void HostCanvas::EndHatch() {
  inHatch_ = false;
  dt::EndObj();
}

void HostCanvas::Dimension(const LinearDim& dim) {
  dt::LinDimParam param;
  param.p1 = {dim.p1.x, dim.p1.y};
  param.p2 = {dim.p2.x, dim.p2.y};
  // Aligned wins over vertical here, but the offset below still follows the vertical flag alone.
  param.orientation = dim.aligned ? 2 : dim.vertical ? 1 : 0;
  if (dim.vertical) param.dx = dim.offset;
  else param.dy = dim.offset;
  param.arrows.first = param.arrows.second = dim.arrows;
  param.arrows.outside = dim.arrows == 2;
  param.text.diameterSign = dim.textArgument == 1;
  if (!dim.measured) {
    param.text.userText = true;
    dt::TextItem item;
    item.text = dim.text;
    // The host takes the height in hundredths: 3.5 becomes 350. Rounding keeps a product just
    // below a whole number from losing a unit.
    item.font.height100 = static_cast<std::int32_t>(std::lround(dim.height * 100));
    item.font.widthFactor100 = 100;
    param.text.items.push_back(item);
  } else if (!dim.prefix.empty()) {
    dt::TextItem item;
    item.text = dim.prefix;
    item.font.height100 = static_cast<std::int32_t>(std::lround(dim.height * 100));
    item.font.widthFactor100 = 100;
    param.text.items.push_back(item);
  }
  dt::LinDimension(param);
}

}  // namespace ziru
