#include <cmath>

#include "host/api_model.h"
#include "host/ellipse_boundary.h"
#include "hostapi/draw.h"

namespace dt {
namespace {

constexpr double kDrawPi = 3.14159265358979323846;

host::Pt ToView(double x, double y) { return api::Current().Apply({x, y}); }

host::OpenObject* OpenHatch() {
  host::DrawingContext* context = api::Context();
  return context ? context->Innermost(HATCH_OBJ) : nullptr;
}

host::OpenObject* OpenCurve() {
  host::DrawingContext* context = api::Context();
  if (!context) return nullptr;
  if (host::OpenObject* bezier = context->Innermost(BEZIER_OBJ)) return bezier;
  return context->Innermost(POLYLINE_OBJ);
}

// Starts an object made of the calls that follow, up to EndObj, in the active document.
bool OpenObject(host::OpenObject object) {
  host::DrawingContext* context = api::Context();
  if (!context) return false;
  context->openObjects.push_back(std::move(object));
  return true;
}

reference AddObject(int type, int style, host::Payload data) {
  host::Object o;
  o.type = type;
  o.style = style;
  o.data = std::move(data);
  return api::Docs().Add(std::move(o)).value();
}

// In a mirrored local system an arc keeps its ends and turns the other way.
host::ArcData ArcToView(double xc, double yc, double r, double a1, double a2, int dir) {
  const host::Transform t = api::Current();
  return {t.Apply({xc, yc}), t.ApplyLength(r), t.ApplyAngle(a1), t.ApplyAngle(a2), t.ApplyTurn(dir)};
}

double AngleDeg(double cx, double cy, double x, double y) {
  double a = std::atan2(y - cy, x - cx) * 180.0 / kDrawPi;
  if (a < 0) a += 360;
  return a;
}

reference AddArc(host::ArcData arc, int style) {
  if (!(arc.r > 0)) return 0;
  if (host::OpenObject* h = OpenHatch()) {
    host::BoundaryPiece piece;
    piece.kind = host::BoundaryPiece::kArc;
    piece.arc = arc;
    h->hatch.boundary.push_back(piece);
    return 1;
  }
  return AddObject(ARC_OBJ, style, arc);
}

}  // namespace

reference LineSeg(double x1, double y1, double x2, double y2, int style) {
  const host::SegmentData seg{ToView(x1, y1), ToView(x2, y2)};
  if (host::OpenObject* h = OpenHatch()) {
    host::BoundaryPiece piece;
    piece.segment = seg;
    h->hatch.boundary.push_back(piece);
    return 1;
  }
  return AddObject(LINESEG_OBJ, style, seg);
}

reference Circle(double xc, double yc, double radius, int style) {
  const host::Transform t = api::Current();
  const host::CircleData c{t.Apply({xc, yc}), t.ApplyLength(radius)};
  if (!(c.r > 0)) return 0;
  if (host::OpenObject* h = OpenHatch()) {
    host::BoundaryPiece piece;
    piece.kind = host::BoundaryPiece::kCircle;
    piece.circle = c;
    h->hatch.boundary.push_back(piece);
    return 1;
  }
  return AddObject(CIRCLE_OBJ, style, c);
}

reference ArcByAngle(double xc, double yc, double radius, double angle1, double angle2, int direction, int style) {
  return AddArc(ArcToView(xc, yc, radius, angle1, angle2, direction), style);
}

reference ArcByPoint(double xc, double yc, double radius, double x1, double y1, double x2, double y2, int direction,
                     int style) {
  return AddArc(ArcToView(xc, yc, radius, AngleDeg(xc, yc, x1, y1), AngleDeg(xc, yc, x2, y2), direction), style);
}

reference ArcBy3Points(double x1, double y1, double x2, double y2, double x3, double y3, int style) {
  // Centre from the perpendicular bisectors; collinear points make no arc.
  const double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
  if (std::fabs(d) < 1e-12) return 0;
  const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  const double cx = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d;
  const double cy = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d;
  const double r = std::hypot(x1 - cx, y1 - cy);
  // The arc runs from the first point through the second: counter-clockwise when they turn left.
  const double cross = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
  const int dir = cross > 0 ? 1 : -1;
  return AddArc(ArcToView(cx, cy, r, AngleDeg(cx, cy, x1, y1), AngleDeg(cx, cy, x3, y3), dir), style);
}

reference Ellipse(double xc, double yc, double a, double b, double angle, int style) {
  const host::Transform t = api::Current();
  if (!(a > 0 && b > 0)) return 0;
  return AddObject(ELLIPSE_OBJ, style, host::EllipseData{t.Apply({xc, yc}), t.ApplyLength(a), t.ApplyLength(b),
                                                          t.ApplyAngle(angle)});
}

reference EllipseArc(const EllipseArcRecord& r) {
  const host::Transform t = api::Current();
  if (!(r.a > 0 && r.b > 0)) return 0;
  if (host::OpenObject* h = OpenHatch()) {
    // A hatch boundary follows the arc by its chords.
    for (const host::SegmentData& chord : host::EllipseArcChords(r, t)) {
      host::BoundaryPiece piece;
      piece.segment = chord;
      h->hatch.boundary.push_back(piece);
    }
    return 1;
  }
  return AddObject(ELLIPSE_ARC_OBJ, r.style,
                   host::EllipseArcData{t.Apply({r.xc, r.yc}), t.ApplyLength(r.a), t.ApplyLength(r.b),
                                        t.ApplyAngle(r.angle), t.mirror ? -r.angle1 : r.angle1,
                                        t.mirror ? -r.angle2 : r.angle2, t.ApplyTurn(r.direction)});
}

reference Point(double x, double y, int style) {
  if (host::OpenObject* c = OpenCurve()) {
    c->curve.points.push_back(ToView(x, y));
    return 1;
  }
  return AddObject(POINT_OBJ, style, host::PointData{ToView(x, y)});
}

reference ConnectionMark(double x, double y, int style) {
  return AddObject(CONNECTION_MARK_OBJ, style, host::PointData{ToView(x, y)});
}

reference Line(double x, double y, double angle) {
  const host::Transform t = api::Current();
  return AddObject(AUXLINE_OBJ, 2, host::AuxLineData{t.Apply({x, y}), t.ApplyAngle(angle)});
}

bool Bezier(int closed, int style) {
  host::OpenObject o;
  o.type = BEZIER_OBJ;
  o.style = style;
  o.curve.closed = closed != 0;
  o.curve.smooth = true;
  return OpenObject(std::move(o));
}

bool Polyline(int closed, int style) {
  host::OpenObject o;
  o.type = POLYLINE_OBJ;
  o.style = style;
  o.curve.closed = closed != 0;
  o.curve.smooth = false;
  return OpenObject(std::move(o));
}

reference Text(double x, double y, double angle, double height, double widthFactor, int flags,
               const std::string& text) {
  const host::Transform t = api::Current();
  host::TextData d;
  d.p = t.Apply({x, y});
  d.angle = t.ApplyAngle(angle);
  d.height = height > 0 ? height : 3.5;
  d.widthFactor = widthFactor > 0 ? widthFactor : 1;
  host::Line line;
  line.items.push_back({text, 0, 0});
  line.flags = flags;
  d.lines.push_back(std::move(line));
  return AddObject(TEXT_OBJ, 1, std::move(d));
}

reference Paragraph(const ParagraphParam& param) {
  const host::Transform t = api::Current();
  host::TextData d;
  d.p = t.Apply({param.x, param.y});
  d.angle = t.ApplyAngle(param.angle);
  d.boxWidth = param.width;
  d.boxHeight = param.height;
  for (const auto& l : param.lines) {
    host::Line line;
    line.flags = l.flags;
    for (const auto& item : l.items) {
      line.items.push_back({item.text, item.symbol, item.font.height100 / 100.0});
    }
    d.lines.push_back(std::move(line));
  }
  return AddObject(PARAGRAPH_OBJ, 1, std::move(d));
}

bool Hatch(int style, double angle, double step, double width, double x0, double y0) {
  if (!(step > 0)) return false;
  host::OpenObject o;
  o.type = HATCH_OBJ;
  o.hatch.style = style;
  o.hatch.angle = angle;
  o.hatch.step = step;
  o.hatch.width = width;
  o.hatch.origin = ToView(x0, y0);
  return OpenObject(std::move(o));
}

bool ColourFill(std::int32_t rgb) {
  if (rgb < 0 && rgb != kPaperColour) return false;
  host::OpenObject o;
  o.type = HATCH_OBJ;
  if (rgb == kPaperColour) {
    o.hatch.paper = true;
  } else {
    o.hatch.fill = rgb;
  }
  return OpenObject(std::move(o));
}

bool IsColourFill(reference object) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(object));
  const auto* hatch = o ? std::get_if<host::HatchData>(&o->data) : nullptr;
  return hatch && (hatch->fill >= 0 || hatch->paper);
}

}  // namespace dt
